// Ads as the player meets them: the real managers over the local ad service and its card.
#include <set>

#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/settings/GlobalData.h"
#include "engine/ui/Ui.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsRequestHelper.h"
#include "services/local/AdCard.h"
#include "services/local/AdMode.h"
#include "support/GameTest.h"
#include "support/Journal.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Vexa::App;

namespace {

constexpr auto kPlace = Vexa::AdsManager::RewardPlace::REWARD;

class AdsManagerTest : public GameTest {
protected:
    // Nothing is launched here, because the ad mode has to be chosen as part of the launch. Each
    // test calls Boot itself.
    void SetUp() override {}

    // Ends with the first loads answered.
    void Boot(AdMode mode = AdMode::Fill) {
        Launch([mode] { UseAdMode(mode); });
        OpenScene("Dev/Empty");
        RunFor(1.0);
    }

    // The action keeps a reference to the vector, so the vector has to outlive the last possible
    // answer. `results` is a fixture field and can take answers that come many frames later.
    static Action<bool> Record(std::vector<bool>& answers) {
        return Action<bool>::Unowned([&answers](bool answer) { answers.push_back(answer); });
    }

    bool ShowVideo() { return App::Ads().ShowRV(kPlace, Record(results), "Shop"); }

    // The answer has to arrive exactly once and before ShowVI returns, since `answers` ends with
    // this call. The close comes later, when the card is gone, and is therefore counted in a
    // field.
    bool OfferInterstitial() {
        std::vector<bool> answers;
        App::Ads().ShowVI("Break", Record(answers), Action<>::Unowned([this] { ++closes; }));
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    // Empty when no card is on screen, which the tests use as the sign that an ad has ended.
    static Ref<AdCard> Card() { return Scene::FindComponent<AdCard>(); }

    // Two frames let the card appear before it is tapped. The card must be gone by the time the
    // tap has been handled.
    void TapClose() {
        RunFrames(2);
        Tap(Card()->Owner().Name() + "/Close");
        EXPECT_FALSE(Card());
    }

    std::vector<std::string> Steps(const std::string& event) const {
        return JournalProperties(platformInfo.dataFolder, event);
    }

    // Doubled braces are fmt's escape for a single one: Step("Shop", "CLICK") gives
    // {"source":"Shop","step":"CLICK","network":"Local"}.
    static std::string Step(std::string_view source, std::string_view step) {
        return fmt::format(R"({{"source":"{}","step":"{}","network":"Local"}})", source, step);
    }

    std::vector<bool> results;
    int closes = 0;
};

TEST_F(AdsManagerTest, AVideoWatchedToItsEndPaysOnceShortlyAfterClosing) {
    Boot();
    // Starts above zero so that the reset made by an accepted show can be seen.
    App::Data().SetShowAdsNumber(2);
    ASSERT_TRUE(ShowVideo());
    EXPECT_EQ(App::Data().ShowAdsNumber(), 0);
    EXPECT_FALSE(App::Ads().IsLoaded(kPlace));

    // Measured in real time, because game time stands still under the card. The video runs for
    // three seconds and then closes without a tap.
    const double opened = Time::RealNow();
    ASSERT_TRUE(RunUntil([] { return !Card(); }));
    EXPECT_NEAR(Time::RealNow() - opened, 3.0, 0.05);
    ASSERT_TRUE(RunUntil([&] { return !Raised(EventNames::App::RewardedAd_Close).empty(); }, 0.1));
    const double closed = Time::RealNow();
    // The answer follows the close event by 0.3 seconds and not in the same frame, so code that
    // waits for the result must not expect it as soon as the card disappears.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
    EXPECT_NEAR(Time::RealNow() - closed, 0.3, 0.02);
    EXPECT_TRUE(App::UI().IsInteractable());

    // Long enough for a second payment to turn up, which would make the list longer than one. The
    // next video also loads in this time, as the last check needs.
    RunFor(5.0);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(Steps("reward_video"),
                ElementsAre(Step("Shop", "CLICK"), Step("Shop", "IMPRESSION"), Step("Shop", "GETADREWARD")));
    EXPECT_THAT(JournalEvents(platformInfo.dataFolder, "attribution"),
                ElementsAre(ServiceSettings::Get().attributionEventTokens.at("af_rewarded")));
    EXPECT_TRUE(App::Ads().IsLoaded(kPlace));
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothingEvenAfterALateReward) {
    Boot();
    // The second round shows that a late reward from the first video is not credited to the next
    // one.
    for (int video = 0; video < 2; ++video) {
        ASSERT_TRUE(ShowVideo());
        TapClose();
        RunFor(1.0);
        // Sent directly through the service's signal a second after the close, when the refusal
        // has already been given. The reward event is still raised, twice in all, but the answers
        // stay false.
        MediationSdk::Current().adReports.Send(
            {AdReport::Type::RewardReceived, AdKind::Rewarded, {.adUnitId = ServiceSettings::Get().rewardedAdUnit}});
        RunFor(1.0);
    }
    EXPECT_EQ(Raised(EventNames::App::RewardedAd_GetReward).size(), 2u);
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(AdsManagerTest, ADoubleTapDoesNotForfeitTheReward) {
    Boot();
    std::vector<bool> refused;
    ASSERT_TRUE(ShowVideo());
    // The second request is refused by its return value alone. Its callback is never called, and
    // it must not replace the first one, which is still owed the reward.
    EXPECT_FALSE(App::Ads().ShowRV(kPlace, Record(refused), "Shop"));
    RunFor(4.0);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(refused, IsEmpty());
}

TEST_F(AdsManagerTest, TheCardSuspendsTheGameAndTakesAllInput) {
    Boot();
    Ui::SetInputEnabled(false);  // Whatever state the game's own UI is in, the card can be closed.
    App::UI().SetInteractable(false);
    ASSERT_TRUE(ShowVideo());
    const double gameTime = Time::Now();
    RunFor(1.0);
    // Exact equality is meant: under the card the game clock must not advance at all, although a
    // second of real time has passed.
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(Steps("strength_expend").size(), 1u) << "the app has been told that it is paused";
    // The centre of a 540 by 960 screen and points next to two opposite corners. Whatever is hit
    // there has to belong to the card, so nothing beneath it can be reached.
    for (const Vec2 point : {Vec2(1, 1), Vec2(270, 480), Vec2(539, 959)}) {
        EXPECT_TRUE(Ui::HitTest(point)->IsInside(Card()->Owner()));
    }

    TapClose();
    RunFrames();
    EXPECT_GT(Time::Now(), gameTime);
}

TEST_F(AdsManagerTest, AVideoThatIsNeverHeardOfAgainDoesNotLockTheUi) {
    Boot();
    // The open event is raised by hand, with no driver and no card, so no close will follow. The
    // UI must free itself after three seconds: still locked at 2.9, usable at 3.1.
    App::Event().Call(EventNames::App::RewardedAd_OnOpen, nullptr, "Local");
    RunFor(2.9);
    EXPECT_FALSE(App::UI().IsInteractable());
    RunFor(0.2);
    EXPECT_TRUE(App::UI().IsInteractable());
}

TEST_F(AdsManagerTest, WithoutFillLoadsRepeatUntilAVideoCanPlay) {
    Boot(AdMode::None);
    EXPECT_FALSE(ShowVideo());
    EXPECT_FALSE(ShowVideo());
    EXPECT_EQ(Steps("reward_video").size(), 1u) << "asking twice is one click";

    std::vector<double> failures;
    App::Event().Add(EventNames::App::RewardedAd_Fail, &App::Ads(),
                     [&](Ads::AdsDriver*, const std::string&) { failures.push_back(Time::RealNow()); });
    ASSERT_TRUE(RunUntil([&] { return failures.size() == 2; }, 45.0));
    // Requests are 20 seconds apart and the check adds up to one more, so 19.9 to 21.1 is
    // accepted.
    EXPECT_NEAR(failures[1] - failures[0], 20.5, 0.6);  // The loops are checked once a second.
    EXPECT_EQ(Steps("interstitialAD").at(0), R"({"source":null,"step":"Fail","network":"NULL"})");

    // The mode changes while the game runs, and the next retry finds an ad without a restart. One
    // interval plus the check fits into the 22 seconds.
    UseAdMode(AdMode::Fill);
    ASSERT_TRUE(RunUntil([] { return App::Ads().IsLoaded(kPlace); }, 22.0));
    ASSERT_TRUE(ShowVideo());
    RunFor(4.0);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdsManagerTest, TheGameBootsInEveryModeAndEveryAcceptedVideoEnds) {
    // An empty list means that the video was refused at once. {false} means that it was accepted
    // and ended without a reward, so the caller still gets an answer.
    const struct {
        const char* mode;
        std::vector<bool> results;
        bool needsConsent;
    } cases[] = {{"fill", {true}, false},
                 {"none", {}, false},
                 {"silent", {}, false},
                 {"fail", {false}, false},
                 {"consent", {true}, true}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        // The fixture lives through all the modes, so the answers of the previous round have to
        // go. For the same reason the engine is stopped at the end of each round.
        results.clear();
        Boot(ParseAdMode(expected.mode).value());
        EXPECT_TRUE(App::Ads().isInitialized());
        EXPECT_EQ(AdsRequestHelper::needShowGDPRConsent(), expected.needsConsent);
        EXPECT_EQ(ShowVideo(), !expected.results.empty());
        RunFor(4.0);
        EXPECT_EQ(results, expected.results);
        StopEngine();
    }
}

TEST_F(AdsManagerTest, ABrokenCardIsAFailedDisplay) {
    // Written before the launch, the template names a component that does not exist, so the card
    // cannot be built. The show has been accepted by then, and the failure arrives as a false
    // answer.
    WriteContent("templates/Services/VideoAd.yaml", "NoSuchComponent: {}");
    Boot();
    ASSERT_TRUE(ShowVideo());
    RunFor(1.0);
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdsManagerTest, TheGameCanQuitUnderACard) {
    Boot();
    ASSERT_TRUE(ShowVideo());
    RunFrames(5);
    StopEngine();
    // The end is still recorded last although the card had suspended the game. Quitting gives the
    // waiting caller no answer, neither true nor false.
    EXPECT_EQ(JournalEvents(platformInfo.dataFolder).back(), "app_end");
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdsManagerTest, ReportsFromTheOtherThreadArriveInTheSameFramesEveryRun) {
    Boot();  // The installation has events of its own.
    // A set keeps equal lists once, so a size of 1 at the end means that all five runs raised
    // their events in the same frames.
    std::set<std::vector<std::int64_t>> runs;
    for (int run = 0; run < 5; ++run) {
        std::vector<std::int64_t> frames;
        Launch();
        App::Event().onRaised.Add(&App::Ads(), [&](auto&&...) { frames.push_back(Time::Frame()); });
        RunFor(3.0);
        ASSERT_TRUE(ShowVideo());
        RunFor(5.0);
        StopEngine();
        runs.insert(frames);
    }
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(AdsManagerTest, AnInterstitialWaitsForEitherCoolDownOfGameTime) {
    Boot();
    App::Ads().ClearInterstitia();
    // Refused after 34 seconds, because the five paused ones do not count: 29 of game time are too
    // few. Another 1.5 make 30.5, which is past the limit of 30.
    RunFor(29.0);
    App::Time().SetPause(true);
    RunFor(5.0);
    EXPECT_FALSE(OfferInterstitial());
    App::Time().SetPause(false);
    RunFor(1.5);

    ASSERT_TRUE(OfferInterstitial());
    // An interstitial does not close by itself as a video does, so ten seconds change nothing and
    // only the tap ends it.
    RunFor(10.0);
    EXPECT_EQ(closes, 0);
    TapClose();
    RunFor(1.0);
    EXPECT_EQ(closes, 1);
    // There is one EXPOSURE although two offers were made so far: an offer refused by the
    // cool-down leaves no trace.
    EXPECT_THAT(Steps("interstitialAD"), ElementsAre(Step("Break", "EXPOSURE"), Step("Break", "IMPRESSION")));
    EXPECT_THAT(JournalEvents(platformInfo.dataFolder, "attribution"),
                ElementsAre(ServiceSettings::Get().attributionEventTokens.at("af_interstitial")));
    // The ad just shown has started the cool-down again.
    EXPECT_FALSE(OfferInterstitial());
}

TEST_F(AdsManagerTest, FailedLoadsRestartOnlyOneOfTheCoolDowns) {
    Boot(AdMode::None);
    RunFor(31.0);
    // Refused for want of an ad, not because of the wait. EXPOSURE is recorded once the cool-down
    // allows an offer, even if there is nothing to show, so it tells the two cases apart.
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_THAT(Steps("interstitialAD").back(), testing::HasSubstr("EXPOSURE")) << "the gate was open";
    EXPECT_THAT(JournalEvents(platformInfo.dataFolder, "attribution"), IsEmpty());
}

TEST_F(AdsManagerTest, APlayerWhoHasRevivedOnceIsSparedTheInterstitial) {
    Boot();
    RunFor(31.0);
    // One below the threshold is refused and the threshold itself is accepted. Nothing runs
    // between the two offers, so the refusal has not restarted the wait.
    App::Battle().SetReviveCnt(GlobalData::UseGoldReviveCnt() - 1);
    EXPECT_FALSE(OfferInterstitial());
    App::Battle().SetReviveCnt(GlobalData::UseGoldReviveCnt());
    ASSERT_TRUE(OfferInterstitial());

    RunFrames(2);
    // The Escape key closes an interstitial just as its button does, and the close callback still
    // runs once.
    Play("key Escape");
    RunFor(1.0);
    EXPECT_EQ(closes, 1);
}

}  // namespace
