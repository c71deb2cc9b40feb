#include "services/ads/AdsRequestHelper.h"

#include <array>
#include <atomic>
#include <stdexcept>

#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "services/ServiceSettings.h"
#include "services/ads/request/AdInventory.h"
#include "services/sdk/Properties.h"

using namespace engine;
using namespace Ads;

namespace {

// Counted in frames, so the real interval follows the frame rate: one second at 60 frames a
// second, two at 30.
constexpr int kFramesBetweenChecks = 60;

// One kind of ad: the stand-ins are there from the start, the rest from Init on.
struct Kind {
    // Callers keep references to these elements, so each id must stay with the same object
    // throughout.
    std::array<DummyAdapter, AdsRequestHelper::MAX_ADAPTER_COUNT> dummies;
    // Empty until the service has been started without an exception; Init reads the interstitial
    // one to tell whether it has already run.
    std::optional<AdInventory> inventory;
};

// The layer's state, which is needed before its component exists. Members go in reverse order, so the service's
// threads are shut out before what they use.
struct Layer : System {
    Ref<AdsRequestHelper> inst;
    bool hasFailedToStart = false;
    // Written on the service's thread and read by needShowGDPRConsent, hence atomic.
    std::atomic<bool> needGDPR = false;
    std::string adSource;
    // Both inventories hold references to this and to `adSource`, so the two must stay declared
    // above them.
    RequestContext context;
    Kind interstitial;
    Kind rewarded;
    std::optional<Reports<MediationStatus>::Subscription> onInitialized;
    std::optional<Reports<AdReport>::Subscription> onRevenue;
};

Layer& TheLayer() {
    return GetSystem<Layer>();
}

Properties DescribeImpression(const AdInfo& ad) {
    return {{"Placement", ad.placement},
            {"Revenue", ad.revenue},
            {"CreativeIdentifier", ad.creativeId},
            {"NetworkName", ad.networkName},
            {"NetworkPlacement", ad.networkPlacement},
            {"AdUnitIdentifier", ad.adUnitId}};
}

// Both subscriptions are made before Initialize, so a report that comes straight away is not
// missed.
void StartService(Layer& layer, AdsRequestHelper::OnComplete onComplete, AdsRequestHelper::OnImpression onImpression) {
    MediationSdk& sdk = MediationSdk::Current();
    layer.onInitialized.emplace(sdk.initialized, [&layer, onComplete](const MediationStatus& status) {
        // Stored before `onComplete` runs, so whoever that call wakes already finds the consent
        // answer in place.
        layer.needGDPR = status.consentDialogApplies;
        if (onComplete) onComplete({});
    });
    layer.onRevenue.emplace(sdk.adReports, [onImpression](const AdReport& report) {
        // Other kinds of report are dropped, and so is revenue when the caller of Init gave no
        // `onImpression`.
        if (report.type != AdReport::Type::RevenuePaid || !onImpression) return;
        onImpression(report.ad.adUnitId, DescribeImpression(report.ad));
    });
    sdk.Initialize(ServiceSettings::Get().adSdkKey);
}

Ref<AdsAdapter> GetAdapter(Kind& kind, int adapterId) {
    if (adapterId < 0 || adapterId >= AdsRequestHelper::MAX_ADAPTER_COUNT) return {};

    DummyAdapter& dummy = kind.dummies[adapterId];
    if (!AdsRequestHelper::isInitialized()) return dummy;
    try {
        AdsAdapter& adapter = kind.inventory->Adapter(adapterId);
        dummy.SetAdapter(adapter);
        return adapter;
    } catch (...) {
        Log::CurrentException("building an ad adapter");
        return dummy;
    }
}

// `inst` is set only after both inventories exist, so the first check also guards the dereference.
bool IsSlotLoaded(const Kind& kind, char slotCode) {
    return AdsRequestHelper::isInitialized() && kind.inventory->IsSlotLoaded(slotCode);
}

// Both answer whether the preference has changed.
bool Store(const char* key, int value) {
    if (value <= 0 || value == Preferences::GetInt(key)) return false;
    Preferences::SetInt(key, value);
    return true;
}

bool Store(const char* key, const std::string& value) {
    if (value.empty() || value == Preferences::GetString(key)) return false;
    Preferences::SetString(key, value);
    return true;
}

}  // namespace

void AdsRequestHelper::Init(const AdsConfiguration& config, OnComplete onComplete, OnImpression onImpression) {
    Layer& layer = TheLayer();
    // A failed start leaves the inventory empty, so a later Init gets past this line and tries
    // again.
    if (layer.interstitial.inventory) return;

    try {
        // `onComplete` is copied here, not moved, because the handler below may still need to call
        // it.
        StartService(layer, onComplete, std::move(onImpression));
    } catch (...) {
        Log::CurrentException("starting the ad service");
        // Drops the subscription, so that a late report cannot call `onComplete` a second time.
        layer.onInitialized.reset();
        layer.hasFailedToStart = true;
        if (onComplete) onComplete({});  // Boot is waiting for it.
        return;
    }

    layer.interstitial.inventory.emplace(AdKind::Interstitial, config.interstitialSlots, config.interstitial,
                                         layer.context, layer.adSource);
    layer.rewarded.inventory.emplace(AdKind::Rewarded, config.rewardedSlots, config.rewarded, layer.context,
                                     layer.adSource);

    const Ref<Object> object = CreateObject("AdsHelperObject");
    object->SetPersistent(true);
    // Setting `inst` opens the gate in isInitialized, so it has to come after both inventories are
    // built.
    layer.inst = object->AddComponent<AdsRequestHelper>();
    layer.inst->UpdateDummyAdapters();
}

bool AdsRequestHelper::isActive() {
    return MediationSdk::Current().IsInitialized();
}

// Stricter than isActive: the service can be up on its own thread before Init has built the
// inventories and the component.
bool AdsRequestHelper::isInitialized() {
    return TheLayer().inst && isActive();
}

Ref<AdsAdapter> AdsRequestHelper::getInterstitialAdapter(int adapterId) {
    return GetAdapter(TheLayer().interstitial, adapterId);
}

Ref<AdsAdapter> AdsRequestHelper::getRewardedAdapter(int adapterId) {
    return GetAdapter(TheLayer().rewarded, adapterId);
}

bool AdsRequestHelper::checkInterstitialSlotAvailability(char slotCode) {
    return IsSlotLoaded(TheLayer().interstitial, slotCode);
}

bool AdsRequestHelper::checkRewardedSlotAvailability(char slotCode) {
    return IsSlotLoaded(TheLayer().rewarded, slotCode);
}

std::string AdsRequestHelper::getAdSource() {
    return TheLayer().adSource;
}

// The stored answer counts only once the service is up. Before that, a failed start gives false,
// and a start still under way throws.
bool AdsRequestHelper::needShowGDPRConsent() {
    if (isActive()) return TheLayer().needGDPR;
    if (TheLayer().hasFailedToStart) return false;  // Without ads there is nothing to consent to.
    throw std::logic_error("needShowGDPRConsent() can only be called after init complete.");
}

void AdsRequestHelper::GrantGDPRConsent() {
    MediationSdk::Current().SetHasUserConsent(true);
}

// The `|=` does not short-circuit, so all four settings are stored even when the first has already
// changed. Values equal to the stored ones cause no reload.
void AdsRequestHelper::updateRequestConfig(int expNeed, const std::string& intervals, int interval, int intervalCN) {
    bool hasChanged = Store(RequestLoopConfigured::KEY_EXP_NEED, expNeed);
    hasChanged |= Store(RequestLoopConfigured::KEY_INTERVALS, intervals);
    hasChanged |= Store(RequestLoopFixed::KEY_INTERVAL, interval);
    hasChanged |= Store(RequestLoopFixedCN::KEY_INTERVAL, intervalCN);
    if (!hasChanged) return;
    for (RequestLoop* loop : TheLayer().context.loops) loop->ReloadConfig();
}

// The queue moves on every frame, while the loops are checked on each 60th frame counted since the
// service came up.
void AdsRequestHelper::OnFrame() {
    if (!isActive()) return;

    RequestContext& context = TheLayer().context;
    context.queue.Update();
    if (++_frame < kFramesBetweenChecks) return;
    _frame = 0;
    for (RequestLoop* loop : context.loops) loop->checkRequest();
}

Routine AdsRequestHelper::UpdateDummyAdaptersInternal() {
    co_await Until(&isInitialized);
    for (Kind* kind : {&TheLayer().interstitial, &TheLayer().rewarded}) {
        for (int id = 0; id < kind->inventory->PlacementCount(); ++id) GetAdapter(*kind, id);
    }
}
