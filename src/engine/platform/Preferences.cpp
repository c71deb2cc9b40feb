/*
 * Keeps the settings in memory as one flat JSON object, read when the store is constructed and
 * always written back whole. The static accessors all go through that one store. Setters change
 * only memory and mark it as changed; the file is written at the end of the frame, on request, or
 * when the store is destroyed.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/System.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class PreferenceStore : public System {
public:
    PreferenceStore() {
        const std::optional<std::string> text = files::Read(_path);
        if (!text) return;
        // With exceptions off, bad text gives a discarded value, which is not an object and so
        // fails the next test.
        Json values = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) {
            _values = std::move(values);
        } else {
            Log::Warning("The preferences are damaged; kept as {}", files::SetAside(_path).value_or(_path));
        }
    }

    ~PreferenceStore() override { Save(); }

    void Run(Phase phase) override {
        if (phase == Phase::FrameEnd && _hasNewChange) Save();
    }

    const Json& Get(const std::string& key) const {
        static const Json kMissing;
        const auto found = _values.find(key);
        return found == _values.end() ? kMissing : *found;
    }

    // Null removes the key.
    void Set(const std::string& key, Json value) {
        // JSON equality treats 1 and 1.0 as the same. Without the second test, storing 1.0 over 1
        // would be skipped, and GetFloat would go on giving its fallback.
        if (Get(key) == value && Get(key).is_number_float() == value.is_number_float()) return;
        if (value.is_null()) {
            _values.erase(key);
        } else {
            _values[key] = std::move(value);
        }
        _hasNewChange = _isUnsaved = true;
    }

    bool Save() {
        if (!_isUnsaved) return true;
        // Cleared before the write, whatever its outcome. After a failure _isUnsaved stays set, so
        // an explicit Save or the destructor still tries again.
        _hasNewChange = false;
        // Invalid UTF-8 in a string is replaced; by default dump would throw.
        _isUnsaved = !files::WriteAtomically(_path, _values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        if (_isUnsaved) Log::Warning("Could not write the preferences to {}", _path);
        return !_isUnsaved;
    }

private:
    std::string _path = Platform::Current().Info().dataFolder + "/preferences.json";
    Json _values = Json::object();
    bool _isUnsaved = false;
    bool _hasNewChange = false;  // A full disk is tried again at the next change, not every frame.
};

PreferenceStore& Store() {
    return GetSystem<PreferenceStore>();
}

}  // namespace

bool Preferences::Has(const std::string& key) {
    return !Store().Get(key).is_null();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = Store().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json& value = Store().Get(key);
    // Integers are not converted: after SetInt with 3, this gives the fallback.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json& value = Store().Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store().Set(key, value);
}

void Preferences::Remove(const std::string& key) {
    Store().Set(key, nullptr);
}

bool Preferences::Save() {
    return Store().Save();
}

}  // namespace engine
