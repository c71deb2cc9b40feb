#pragma once

#include <string>

namespace engine {

// Small settings that outlive a run, kept in "preferences.json". A change reaches the disk, atomically, at the end
// of its frame. Reading a key that is missing or holds another kind of value gives the fallback.
class Preferences {
public:
    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);

    // Writes pending changes now. False when the disk refused them.
    static bool Save();
};

}  // namespace engine
