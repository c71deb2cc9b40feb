// The one place that says which services the game talks to. Whoever adds a system of one of these kinds before the
// game starts replaces the local one.
#include "services/local/LocalAttribution.h"
#include "services/local/LocalJavaBridge.h"
#include "services/local/LocalMediation.h"
#include "services/local/LocalSocial.h"

namespace {

template <class Sdk, class Local>
Sdk& CurrentOrLocal() {
    Sdk* sdk = engine::FindSystem<Sdk>();
    return sdk ? *sdk : engine::AddSystem<Sdk>(std::make_unique<Local>());
}

}  // namespace

MediationSdk& MediationSdk::Current() {
    return CurrentOrLocal<MediationSdk, LocalMediation>();
}

AttributionSdk& AttributionSdk::Current() {
    return CurrentOrLocal<AttributionSdk, LocalAttribution>();
}

SocialSdk& SocialSdk::Current() {
    return CurrentOrLocal<SocialSdk, LocalSocial>();
}

JavaBridge& JavaBridge::Current() {
    return CurrentOrLocal<JavaBridge, LocalJavaBridge>();
}
