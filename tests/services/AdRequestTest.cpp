// The ad-request layer over an ad service that does only what each test tells it to.
#include <gmock/gmock.h>

#include "engine/platform/Preferences.h"
#include "services/Register.h"
#include "services/ads/AdsRequestHelper.h"
#include "services/ads/request/CallbackRelay.h"
#include "services/sdk/MediationSdk.h"
#include "services/sdk/Properties.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Ads;
using enum AdReport::Type;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

// It has only rewarded units, whose ids are their slots' codes.
struct ScriptedSdk : MediationSdk {
    void Initialize(const std::string&) override {
        if (refusesToStart) throw std::runtime_error("no network library");
    }
    bool IsInitialized() const override { return isUp; }
    void SetHasUserConsent(bool) override {}
    void ShowDebugger() override {}
    // Nothing answers a load by itself: it is only timed, and a test decides with Send whether and
    // how it ends. The differences between entries are what the interval tests measure.
    void Load(AdKind, const std::string&) override { loadTimes.push_back(Time::RealNow()); }
    // Units are appended, so after many shows the string can be counted letter by letter.
    void Show(AdKind, const std::string& unit) override { shown += unit; }

    // A unit is ready while its code occurs in `ready`. Because && stops at the first false, an
    // answer is used up only for a unit found there. With readyAnswersLeft at 1, the first
    // question gets a yes (1 > 0, then 0 is stored) and the next one a no.
    bool IsReady(AdKind, const std::string& unit) const override {
        return ready.find(unit) != std::string::npos && readyAnswersLeft-- > 0;
    }

    void ComeUp() {
        // The flag is set before the signal goes out, so a listener that asks IsInitialized from
        // its handler already gets true.
        isUp = true;
        initialized.Send({});
    }

    // Only the type and the unit vary. The network, the revenue of 0.25 and the error text are the
    // same for each report, so tests can compare against fixed values.
    void Send(AdReport::Type type, const std::string& unit = "R") const {
        adReports.Send({type, AdKind::Rewarded, {.adUnitId = unit, .networkName = "Net", .revenue = 0.25}, "broken"});
    }

    bool refusesToStart = false;
    bool isUp = false;
    std::string ready;
    // Mutable because IsReady is const. Starting at the largest int, the budget does not run out
    // unless a test lowers it.
    mutable int readyAnswersLeft = std::numeric_limits<int>::max();
    std::string shown;
    std::vector<double> loadTimes;
};

struct Recorder : CallbackRelay {
    void Relay(Report report, AdsDriver*, const std::string& text) override {
        // The report's number is the index into this table, so the names have to stay in the order
        // of the Report enumerators.
        static constexpr const char* kNames[] = {"request", "load", "fail", "open", "close", "click", "reward"};
        heard.push_back(report == Report::Fail ? "fail " + text : kNames[static_cast<int>(report)]);
    }

    // Empties the list as it returns it, so that each check sees only what was heard since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

class AdRequestTest : public EngineTest {
protected:
    AdRequestTest() { RegisterServices(registry); }

    void SetUp() override {
        StartEngine();
        // The engine's system list receives the object through the unique_ptr, and `sdk` is only a
        // borrowed pointer to it. The cast holds because the object was created as a ScriptedSdk
        // on this same line.
        sdk = &static_cast<ScriptedSdk&>(AddSystem<MediationSdk>(std::make_unique<ScriptedSdk>()));
    }

    // Each string becomes one rewarded placement, in order, so the first belongs to
    // getRewardedAdapter(0). The three slots are there whatever the placements name, which lets a
    // test switch to V or U later through UpdateConfig.
    static AdsConfiguration Slots(const std::vector<std::string>& placements,
                                  RequestStrategy strategy = RequestStrategy::FIXED) {
        AdsConfiguration config;
        config.rewardedSlots = {{'R', AdsMediationType::ALMAX, "R", strategy},
                                {'V', AdsMediationType::ALMAX, "V", strategy},
                                {'U', AdsMediationType::UNION, "U", strategy}};
        for (const std::string& slots : placements) config.rewarded.push_back({.slots = slots});
        return config;
    }

    // Brings the layer up, with the recorder on adapter 0 and the first requests out of its way.
    void Start(const AdsConfiguration& config) {
        AdsRequestHelper::Init(config, {});
        // The adapter is fetched and given its recorder before the service comes up, so this
        // relies on both surviving the start. The first test checks that they do.
        adapter = AdsRequestHelper::getRewardedAdapter(0);
        adapter->AddCallback(recorder);
        sdk->ComeUp();
        RunFrames(4);
        recorder.Take();
    }

    // Fails every request, and returns the seconds between the next ones.
    std::vector<double> RetryGaps(int count) {
        std::vector<double> gaps;
        while (std::ssize(gaps) < count) {
            // A copy, because the list grows while the loop runs. Its last entry is read below, so
            // at least one load must have been made already; Start sees to that.
            const std::vector<double> before = sdk->loadTimes;
            // The failure comes five seconds after the request. Since gaps run from request to
            // request, an interval counted from the failure would measure 25 instead of 20.
            RunFor(5.0);
            sdk->Send(LoadFailed);
            // The limit is well above the longest expected gap of 150 seconds. If no request
            // comes, the list is returned short and the size mismatch fails the comparison.
            if (!RunUntil([&] { return sdk->loadTimes.size() > before.size(); }, 400.0)) break;
            gaps.push_back(sdk->loadTimes.back() - before.back());
        }
        return gaps;
    }

    // The loops are checked once a second.
    static auto Near(const std::vector<double>& seconds) { return Pointwise(DoubleNear(1.1), seconds); }

    ScriptedSdk* sdk = nullptr;
    Recorder recorder;
    Ref<AdsAdapter> adapter;
};

TEST_F(AdRequestTest, AStandInBecomesTheRealAdapterWhenTheServiceIsUp) {
    EXPECT_FALSE(AdsRequestHelper::getRewardedAdapter(-1));
    EXPECT_FALSE(AdsRequestHelper::getRewardedAdapter(5));

    // Everything set on the adapter from here to Init happens before there is a service, and the
    // same object has to honour it afterwards: the callback hears the request, and "V" decides
    // what is shown.
    const Ref<AdsAdapter> early = AdsRequestHelper::getRewardedAdapter(0);
    early->AddCallback(recorder);
    early->UpdateConfig("V");
    int completions = 0;
    Properties impression;
    AdsRequestHelper::Init(
        Slots({""}), [&](const std::string&) { ++completions; },
        [&](const std::string&, const Properties& paid) { impression = paid; });
    // Both calls raise the same counter, so a final count of 1 means that only one of the two
    // callbacks ran.
    AdsRequestHelper::Init(Slots({""}), [&](const std::string&) { ++completions; });
    sdk->ready = "RV";
    RunFor(2.0);
    // Both units claim to be ready, yet nothing may be shown or loaded while the service is still
    // starting. The consent question has no answer yet either, and throws.
    EXPECT_FALSE(early->Show());
    EXPECT_THROW(AdsRequestHelper::needShowGDPRConsent(), std::logic_error);
    EXPECT_THAT(sdk->loadTimes, IsEmpty());

    sdk->ready.clear();
    sdk->ComeUp();
    RunFrames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sdk->loadTimes.size(), 2u) << "an empty placement means every slot that has a driver";
    EXPECT_THAT(recorder.Take(), ElementsAre("request")) << "only V is still configured";

    sdk->ready = "RV";
    // R is asked for as a slot, independently of the adapter, which was narrowed to V. Both are
    // ready, so showing V proves that the early UpdateConfig was kept.
    EXPECT_TRUE(AdsRequestHelper::checkRewardedSlotAvailability('R'));
    EXPECT_TRUE(early->Show(recorder, "shop"));
    EXPECT_EQ(sdk->shown, "V");
    EXPECT_EQ(AdsRequestHelper::getAdSource(), "shop");

    sdk->Send(RevenuePaid, "V");
    ASSERT_TRUE(impression.Find("Revenue"));
    EXPECT_EQ(*impression.Find("Revenue"), Properties::Value(0.25));
}

TEST_F(AdRequestTest, AFailedStartStillCompletesAndLeavesTheGameWithoutAds) {
    sdk->refusesToStart = true;
    bool isComplete = false;
    AdsRequestHelper::Init(Slots({"R"}), [&](const std::string&) { isComplete = true; });

    // No frame runs between Init and these checks: the exception is logged and the completion
    // called before Init returns. The consent question now answers false instead of throwing, so
    // callers need no special case after a failed start.
    EXPECT_TRUE(TakeError("no network library"));
    EXPECT_TRUE(isComplete);
    EXPECT_FALSE(AdsRequestHelper::needShowGDPRConsent());
    EXPECT_FALSE(AdsRequestHelper::getRewardedAdapter(0)->Show());
}

TEST_F(AdRequestTest, AnAdapterThatCannotBeBuiltStaysAStandIn) {
    // 9 is a strategy the loops do not support, so building the real adapter fails and the error
    // is logged. The caller keeps a usable object whose Show returns false.
    Start(Slots({"R"}, static_cast<RequestStrategy>(9)));
    EXPECT_TRUE(TakeError("Unsupported RequestLoop type"));
    sdk->ready = "R";
    EXPECT_FALSE(adapter->Show());

    // Index 1 is within range but has no placement here, since Slots was given one. It still
    // yields an adapter, not a null one, along with an error.
    EXPECT_FALSE(AdsRequestHelper::getRewardedAdapter(1)->isLoaded());
    EXPECT_TRUE(TakeError("no placement"));
}

TEST_F(AdRequestTest, ReportsArriveOneAFrameAndAShowConcernsOnlyWhoeverAskedForIt) {
    Start(Slots({"R", "R"}));
    Recorder bystander;
    Recorder otherPlacement;
    adapter->AddCallback(bystander);
    AdsRequestHelper::getRewardedAdapter(1)->AddCallback(otherPlacement);

    sdk->ready = "R";
    ASSERT_TRUE(adapter->Show(recorder));
    EXPECT_TRUE(adapter->isBusy());
    sdk->ready.clear();
    // The adapter's state follows each report at once, while the callbacks are queued. All four
    // reports are sent within one frame and then heard over the next frames. The Hidden for V does
    // not belong to this show, so it must not add a second "close".
    sdk->Send(Displayed);
    EXPECT_TRUE(adapter->isPlaying());
    sdk->Send(Hidden, "V");
    sdk->Send(RewardReceived);
    sdk->Send(Hidden);
    EXPECT_FALSE(adapter->isBusy());

    for (const char* report : {"open", "reward", "close", "request"}) {
        RunFrames();
        EXPECT_THAT(recorder.Take(), ElementsAre(report));
    }
    // Loading concerns everyone who uses slot R, including the other placement, so the new request
    // reaches both. Open, reward and close go only to the recorder passed to Show.
    EXPECT_THAT(bystander.heard, ElementsAre("request"));
    EXPECT_THAT(otherPlacement.heard, ElementsAre("request"));
}

TEST_F(AdRequestTest, APlacementChoosesAmongItsReadySlots) {
    Start(Slots({"R,V"}));
    // Without weights the first ready slot wins. With weights the choice is shared out: R3,V1
    // gives R 3 of 4 shows, or 750. Beside a weighted slot, one without a weight gets nothing,
    // even when it alone is ready, as the "R3,V" rows show. The last row holds no usable slot.
    const struct {
        std::string config, ready;
        int showsOfR, showsOfV;  // in 1000
    } cases[] = {
        {"R,V", "RV", 1000, 0}, {"R,V", "V", 0, 1000},    {"R3,V1", "RV", 750, 250}, {"R3,V", "RV", 1000, 0},
        {"R3,V", "V", 0, 0},    {"R0,V2", "RV", 0, 1000}, {"Rx,,Q,U", "RVU", 0, 0},
    };
    for (const auto& [config, ready, showsOfR, showsOfV] : cases) {
        SCOPED_TRACE(config + " with " + ready);
        adapter->UpdateConfig(config);
        sdk->ready = ready;
        sdk->shown.clear();
        int accepted = 0;
        for (int i = 0; i < 1000; ++i) accepted += adapter->Show();

        EXPECT_EQ(adapter->isLoaded(), showsOfR + showsOfV > 0);
        EXPECT_EQ(accepted, showsOfR + showsOfV);
        // Shares of 0 and 1000 must be exact. For 750, independent draws would have a standard
        // deviation of about 14, so 50 leaves room for chance. V needs no check of its own, as the
        // total is fixed above.
        EXPECT_NEAR(std::ranges::count(sdk->shown, 'R'), showsOfR, showsOfR % 1000 == 0 ? 0 : 50);
    }
}

TEST_F(AdRequestTest, AnAdThatExpiresAsItIsChosenIsNotReportedAsShown) {
    Start(Slots({"R"}));
    sdk->ready = "R";
    // The single yes is spent on choosing the slot, so the unit has to be asked again before the
    // show. The second answer is no, and Show must return false without reaching the service.
    sdk->readyAnswersLeft = 1;
    EXPECT_FALSE(adapter->Show());
    EXPECT_EQ(sdk->shown, "");
}

TEST_F(AdRequestTest, ALoopGivesUpOnWhatTakesTooLong) {
    Start(Slots({"R"}));
    // Checks a limit from both sides. For 600 the clock jumps by 595, three seconds pass in
    // silence up to 598, and four more lead to 602, by when the error and a new request must be
    // heard. The first two frames deliver reports still queued, which are then dropped.
    const auto expectError = [&](double after, const std::string& error) {
        RunFrames(2);
        recorder.Take();
        platform->Skip(after - 5.0);
        RunFor(3.0);
        EXPECT_THAT(recorder.Take(), IsEmpty()) << error;
        RunFor(4.0);
        EXPECT_THAT(recorder.Take(), ElementsAre("fail " + error, "request"));
    };
    expectError(600.0, "ADS Requesting Timeout");

    // A load starts a new wait of 600 seconds. `ready` is still empty, so the loaded ad counts as
    // gone when that time is over.
    sdk->Send(Loaded);
    expectError(600.0, "ADS Expired");

    sdk->ready = "R";
    sdk->Send(Loaded);
    RunFrames();
    platform->Skip(1000.0);
    RunFor(2.0);
    EXPECT_THAT(recorder.Take(), ElementsAre("load")) << "an ad that is still ready does not expire";

    adapter->Show();
    sdk->ready.clear();
    expectError(300.0, "ADS Showing too long");
}

TEST_F(AdRequestTest, AFixedLoopCountsItsIntervalFromTheRequest) {
    Start(Slots({"R"}));
    EXPECT_THAT(RetryGaps(2), Near({20, 20}));
    // The new interval reaches a loop that is already running, without another Init.
    AdsRequestHelper::updateRequestConfig(0, "", 45, 90);
    EXPECT_THAT(RetryGaps(1), Near({45}));
}

TEST_F(AdRequestTest, AConfiguredLoopBacksOffUntilAnAdLoads) {
    AdsRequestHelper::updateRequestConfig(2, "5,60", 0, 0);  // 5 is too short, so the ladder stays as it is.
    Start(Slots({"R"}, RequestStrategy::CONFIGURED));
    // Each step is used twice before the next: 30, 30, 60, 60, then 150 once. That is what the two
    // preferences hold after five failures: step 2, counted from 0, with one try used.
    EXPECT_THAT(RetryGaps(5), Near({30, 30, 60, 60, 150}));
    EXPECT_EQ(Preferences::GetInt("ad_rlc_level"), 2);
    EXPECT_EQ(Preferences::GetInt("ad_rlc_exp"), 1);

    // The new ladder has only steps 0 and 1, while the loop stands on step 2, so the last one, 25,
    // is used.
    AdsRequestHelper::updateRequestConfig(0, "10,25", 0, 0);
    EXPECT_THAT(RetryGaps(2), Near({25, 25})) << "a step beyond a shortened ladder is its last";

    // A successful load takes the loop back to the first step, now 10.
    sdk->Send(Loaded);
    EXPECT_THAT(RetryGaps(1), Near({10}));
}

}  // namespace
