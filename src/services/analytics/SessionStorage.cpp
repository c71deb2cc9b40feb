/*
 * Reads and writes the play counters as engine preferences, with the value's type choosing the
 * preference call at compile time. Nothing is cached, so each Get asks the preferences again.
 */
#include "services/analytics/SessionStorage.h"

#include <concepts>

#include "engine/platform/Preferences.h"

using engine::Preferences;

template <class T>
T StoredValue<T>::Get() const {
    if constexpr (std::same_as<T, int>) return Preferences::GetInt(_key);
    if constexpr (std::same_as<T, float>) return Preferences::GetFloat(_key);
    if constexpr (std::same_as<T, std::string>) return Preferences::GetString(_key);
}

template <class T>
void StoredValue<T>::Set(const T& value) {
    if constexpr (std::same_as<T, int>) Preferences::SetInt(_key, value);
    if constexpr (std::same_as<T, float>) Preferences::SetFloat(_key, value);
    if constexpr (std::same_as<T, std::string>) Preferences::SetString(_key, value);
}

// The member bodies are in this file, so other files can link only against the types named here. A
// further type needs a branch in Get and Set too.
template class StoredValue<int>;
template class StoredValue<float>;
template class StoredValue<std::string>;

// Leaves iapTotal and iapCurrency alone.
void SessionStorage::clearAll() {
    for (StoredValue<int>* counter : {&timePlayed, &usedSmasher, &usedCharger, &usedCollector, &boughtSmasher,
                                      &boughtCharger, &boughtCollector, &revivalTimes}) {
        counter->Set(0);
    }
    iapIgTotal.Set(0.0f);
    iapIgCurrency.Set({});
    for (const char* product : kGemProducts) setIap(product, 0);
    for (const char* product : kOtherProducts) setIap(product, 0);
}
