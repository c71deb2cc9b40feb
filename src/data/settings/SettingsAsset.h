#pragma once

#include "engine/content/Asset.h"

// The one asset of its class, loaded on first use, and again if it has gone with its engine.
template <class T>
const T& SettingsAsset(const char* name) {
    static engine::Ref<T> instance;
    if (!instance) instance = engine::LoadAsset<T>(name);
    return *instance;
}
