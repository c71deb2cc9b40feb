/*
 * Plays the Java analytics class by dispatching on method names, as OVAndroidAnalytics sends them.
 * Identity, super properties and running clocks live in the object's memory, so a new object
 * starts without them. Tracked events and profile changes go through Record to the journal, while
 * the other calls only change or read that memory. An unknown class or method name throws.
 */
#include "services/local/LocalJavaBridge.h"

#include <map>
#include <stdexcept>

#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "services/analytics/OVAUtils.h"
#include "services/analytics/OVAndroidAnalytics.h"
#include "services/local/EventJournal.h"

namespace {

// An object without methods.
class PlainObject : public JavaObject {
public:
    Result Call(const std::string& method, const Arguments&) override { throw NoSuchMethod(method); }
    Result CallStatic(const std::string& method, const Arguments&) override { throw NoSuchMethod(method); }

private:
    static std::invalid_argument NoSuchMethod(const std::string& method) {
        return std::invalid_argument("no such Java method: " + method);
    }
};

class AnalyticsLibrary : public PlainObject {
public:
    Result Call(const std::string& method, const Arguments& arguments) override {
        // Throws when the argument is missing or is not a string.
        const auto text = [&](std::size_t index) { return std::get<std::string>(arguments.at(index)); };
        // A missing argument gives empty properties, which lets track come without any and
        // user_delete without arguments.
        const auto object = [&](std::size_t index) {
            return index < arguments.size() ? OVAUtils::JsonToDictionary(text(index)) : Properties();
        };

        if (method == "getDeviceId") return DeviceId();
        // Until identify is called, and again after logout, the device's id serves as the
        // player's.
        if (method == "getDistinctId") return _identity.value_or(DeviceId());
        if (method == "getSuperProperties") return OVAUtils::DictionaryToJson(_superProperties);

        if (method == "track") {
            Track(text(0), object(1));
        } else if (method == "timeEvent") {
            _timedEvents[text(0)] = engine::Time::RealNow();
        } else if (method == "identify") {
            _identity = text(0);
        } else if (method == "logout") {
            _identity.reset();
        } else if (method == "user_add" && arguments.size() == 2) {
            // Must be tested before the general user_add below, which would try to read the key as
            // JSON.
            Record(method, {{text(0), std::get<double>(arguments[1])}});
        } else if (method == "user_set" || method == "user_setOnce" || method == "user_add" ||
                   method == "user_delete") {
            Record(method, object(0));
        } else if (method == "setSuperProperties") {
            // Merges key by key: super properties that are not named here stay as they were.
            for (const auto& [key, value] : object(0)) _superProperties.Set(key, value);
        } else if (method == "unsetSuperProperty") {
            _superProperties.Remove(text(0));
        } else if (method == "clearSuperProperties") {
            _superProperties = {};
        } else {
            return PlainObject::Call(method, arguments);
        }
        return {};
    }

    Result CallStatic(const std::string& method, const Arguments& arguments) override {
        // Accepts init whatever its arguments and keeps nothing of them.
        return method == "init" ? Result() : PlainObject::CallStatic(method, arguments);
    }

private:
    static std::string DeviceId() { return engine::Platform::Current().Info().deviceId; }

    static void Record(const std::string& event, const Properties& properties) {
        EventJournal::Append("analytics", event, properties);
    }

    void Track(const std::string& event, Properties properties) {
        // Taking the clock out makes it count for one event only: started at 10.0 and tracked at
        // 12.5, the event gets 2.5, and the next of that name gets no duration.
        if (const auto timed = _timedEvents.extract(event)) {
            properties.Set("timed_duration", engine::Time::RealNow() - timed.mapped());
        }
        for (const auto& [key, value] : _superProperties) {
            // The event's own value wins over a super property with the same key.
            if (!properties.Find(key)) properties.Add(key, value);
        }
        Record(event, properties);
    }

    std::optional<std::string> _identity;
    Properties _superProperties;
    std::map<std::string, double> _timedEvents;  // when each clock was started
};

}  // namespace

std::unique_ptr<JavaObject> LocalJavaBridge::New(const std::string& className) {
    if (className != Orvanta::OVAndroidAnalytics::kJavaClass) {
        throw std::invalid_argument("no such Java class: " + className);
    }
    return std::make_unique<AnalyticsLibrary>();
}

std::unique_ptr<JavaObject> LocalJavaBridge::CurrentActivity() {
    // Serves only as an argument to init, so it needs no methods.
    return std::make_unique<PlainObject>();
}
