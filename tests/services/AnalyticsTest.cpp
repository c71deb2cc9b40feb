// What the game reports, as it ends up in the local services' journal.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "data/archive/ArchiveManager.h"
#include "data/statistics/BigLevelStatistics.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "services/ServiceSettings.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/OVALog.h"
#include "services/analytics/OVAUtils.h"
#include "services/analytics/OVAnalytics.h"
#include "services/local/EventJournal.h"
#include "services/local/LocalJavaBridge.h"
#include "support/Journal.h"
#include "support/LevelTest.h"

using namespace engine;
using Orvanta::OVAnalytics;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Vexa::App;

namespace {

class AnalyticsTest : public LevelTest {
protected:
    std::vector<std::string> Events(const std::string& service = "analytics") const {
        return JournalEvents(platformInfo.dataFolder, service);
    }

    // The fallback text makes a missing event show up as a readable mismatch, and keeps back()
    // away from an empty list.
    std::string Last(const std::string& event) const {
        const std::vector<std::string> all = JournalProperties(platformInfo.dataFolder, event);
        return all.empty() ? "never tracked" : all.back();
    }

    static std::string JournalText() { return files::Read(EventJournal::Path()).value_or(""); }
};

TEST_F(AnalyticsTest, TheFirstRunAndALaterOneDiffer) {
    BootToMenu();
    // Runs up to 7.9 seconds in total, whatever the boot took. The expected duration of 7 shows
    // that the seconds are cut off and not rounded.
    RunFor(7.9 - Time::RealNow());
    StopEngine();
    EXPECT_THAT(Events(), ElementsAre("first_active", "app_start", "first_active", "strength_expend", "app_end"));
    EXPECT_EQ(Last("app_end"), R"({"duration":7})");

    // Only the journal is deleted. The rest of the data folder stays, which is what makes the next
    // launch a later one, without first_active.
    std::filesystem::remove(platformInfo.dataFolder + "/analytics.jsonl");
    Launch();
    BootToMenu();
    EXPECT_THAT(Events(), ElementsAre("app_start"));
}

TEST_F(AnalyticsTest, TheScreensEventsKeepTheirValuesApartAndInOrder) {
    namespace SDK = EventNames::SDK;
    // The numbers within each call differ, so two values that change places show up in the text.
    // The expected strings also fix the order of the keys.
    App::Event().Call(SDK::OnGame_start, "home", 1, 2);
    App::Event().Call(SDK::OnBack_main, 1, 2, 3, 4, 5, "pause", "dot");
    // The arguments come in another order than the keys: the three states, cost 80 and remainder
    // 20, the result and the type come first, and the ids last.
    App::Event().Call(SDK::OnRevival, "a", "f", "c", 80, 20, Vexa::resultType::FAIL, "coin", 1, 2, 3);
    // Here the ids are the last three arguments, from the inside out: level 4, big level 5,
    // chapter 6.
    App::Event().Call(SDK::OnStore, 1, 101, 50, 4, 5, 6);
    App::Event().Call(SDK::OnStrength, "a", "c", "home", Vexa::resultType::SUCCESS, "ad", 0);

    EXPECT_EQ(Last("game_start"), R"({"source":"home","chapter_id":1,"big_level_id":2})");
    EXPECT_EQ(Last("back_main"), R"({"chapter_id":1,"level_start":2,"level_end":3,"big_level_start":4,)"
                                 R"("big_level_end":5,"source":"pause","red_dot":"dot"})");
    EXPECT_EQ(Last("revival"), R"({"chapter_id":1,"big_level_id":2,"level_id":3,"ad_states":"a","free_states":"f",)"
                               R"("coin_states":"c","coin_cost":80,"coin_left":20,"result":"FAIL","type":"coin"})");
    EXPECT_EQ(Last("store"),
              R"({"chapter_id":6,"level_id":4,"big_level_id":5,"core_id":1,"trail_id":101,"coin_left":50})");
    EXPECT_EQ(Last("strength"),
              R"({"ad_states":"a","coin_states":"c","source":"home","result":"SUCCESS","type":"ad","coin_cost":0})");
}

TEST_F(AnalyticsTest, TheEndOfALevelReportsTheBattlesStatistics) {
    StartLevel(Room());
    ASSERT_TRUE(App::Archive().AppendGold(500) && App::Archive().AppendGold(-30));
    // The battle hands out its statistics as const. The cast lets the test write to the battle's
    // own object, and the result must be held by reference, since changes to a copy would not
    // reach the report.
    auto& level = const_cast<Vexa::Data::LevelStatistics&>(App::Battle().CurrentLevelStatistics());
    // Reported as 59: the fraction is dropped.
    level.PlayTime = 59.9f;
    level.PlayerDieCnt = 4;
    App::Battle().EndGame();

    EXPECT_EQ(Last("level_end"),
              R"({"result":"FAIL","time":59,"dead_times":4,"chapter_id":2,"big_level_id":1,"level_id":1})");
    EXPECT_EQ(Last("big_level_end"),
              fmt::format(R"({{"result":"FAIL","coin_earned":{},"coin_left":{},"core_number":1,"dead_times":4,)"
                          R"("chapter_id":2,"big_level_id":1,"level_id":1,"enter_times":4}})",
                          App::Archive().GoldInc(), App::Archive().Gold()));

    App::Battle().TestCompleteBigLevel();
    // Raised by hand after the big level was completed. This second report must say SUCCESS and
    // count one entry more, 5 after 4.
    App::Event().Call(EventNames::Game::BigLevelEnd);
    EXPECT_THAT(Last("big_level_end"), ContainsRegex(R"("result":"SUCCESS".*"enter_times":5)"));
}

TEST_F(AnalyticsTest, EachPauseReportsTheStrengthSpentSinceTheLast) {
    const auto pause = [this] {
        platform->Send(PauseEvent{true});
        platform->Send(PauseEvent{false});
        RunFrames();
    };
    BootToMenu();
    // Only spending adds up: 3, -1 and -1 are reported as -2 at the pause, not as 1. Each change
    // also has its own event, so the last of those says -1.
    for (const int change : {3, -1, -1}) ASSERT_TRUE(App::Archive().AppendStrength(change));
    EXPECT_EQ(Last("strength_changed"),
              fmt::format(R"({{"strength_changed_value":-1,"strength_changed_surplusvalue":{}}})",
                          App::Archive().Strength()));
    pause();
    EXPECT_THAT(Last("strength_expend"), HasSubstr(R"("strength_expend_value":-2,)"));
    // The first pause has set both the sum and the clock back, so the second one reports 0 spent
    // over 2.5 seconds.
    RunFor(2.5);
    pause();
    EXPECT_THAT(Last("strength_expend"), HasSubstr(R"("strength_expend_value":0,"strength_expend_time":2.5)"));
}

TEST_F(AnalyticsTest, OnlyTheTutorialsLastLevelIsAMilestone) {
    // The first two calls each get one of the two numbers wrong, and only 1 with 5 counts as the
    // milestone.
    App::Event().Call(EventNames::Archive::CompleteLevel, 1, 4, -1);
    App::Event().Call(EventNames::Archive::CompleteLevel, 2, 5, -1);
    App::Event().Call(EventNames::Archive::CompleteLevel, 1, 5, -1);
    // A name without a token is not dropped: it is journalled with an empty one, the second
    // element expected below.
    App::Event().Call(EventNames::SDK::OnSendAdjustEvent, "unheard_of");

    const std::string token = ServiceSettings::Get().attributionEventTokens.at("af_tutorial");
    EXPECT_THAT(Events("attribution"), ElementsAre(token, ""));
    EXPECT_THAT(Last(token), ContainsRegex("ova_device_id.*ova_distinct_id.*ova_channel_name"));
}

TEST_F(AnalyticsTest, EventsAreStampedAndCarryTheAttribution) {
    RunFor(1.1);
    // Eleven and a half hours past the default calendar time is 23:30 UTC. Beijing is eight hours
    // ahead, at 07:30 on the next day, so the two stamps must also differ in their date.
    platform->SetLocalTicks(SimulatedPlatform::kDefaultCalendar + (11 * 3600 + 1800) * kTicksPerSecond);
    OVAnalytics::OV().track("late");
    EXPECT_THAT(JournalText(), ContainsRegex(R"("late","properties":\{"event_time_utc":"2026-01-01 23:30:00.000",)"
                                             R"("event_time_beijing":"2026-01-02 07:30:00.000",)"
                                             R"("guid":"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}",)"
                                             R"("adjust_adid":"local-[^"]*","adjust_network_name":"Organic"\}\})"));
    // The stamped names are reserved. An event that brings its own guid is refused with an
    // exception, and neither value silently wins.
    EXPECT_THROW(OVAnalytics::OV().track("forged", {{"guid", "mine"}}), std::invalid_argument);
}

TEST_F(AnalyticsTest, TheUsersProfileCrossesTheBridge) {
    OVAnalytics& analytics = OVAnalytics::OV();
    analytics.identify("player");
    EXPECT_EQ(analytics.getDistinctID(), "player");
    // Without a user the distinct id falls back to the device id, so it is still usable after a
    // logout.
    analytics.logout();
    EXPECT_EQ(analytics.getDistinctID(), analytics.getDeviceID());

    analytics.setSuperProperties({{"kept", 1}, {"dropped", 2}});
    analytics.unsetSuperProperty("dropped");
    EXPECT_EQ(analytics.getSuperProperties(), (Properties{{"kept", 1}}));
    analytics.clearSuperProperties();
    EXPECT_EQ(analytics.getSuperProperties(), Properties());

    analytics.user_add("gold", 2.5);
    EXPECT_EQ(Last("user_add"), R"({"gold":2.5})");
}

TEST_F(AnalyticsTest, AFailedStartLeavesNoBackEnd) {
    // Replaces one call of the working local bridge, so the start fails at that call and nowhere
    // else.
    struct BrokenBridge : LocalJavaBridge {
        std::unique_ptr<JavaObject> CurrentActivity() override { throw std::runtime_error("no activity"); }
    };
    // The fixture has already launched a game with a working bridge. It is stopped first because
    // stopping writes to the journal, which is then deleted so that the final check sees this
    // launch alone.
    StopEngine();
    std::filesystem::remove(platformInfo.dataFolder + "/analytics.jsonl");
    Launch([] { AddSystem<JavaBridge>(std::make_unique<BrokenBridge>()); });

    EXPECT_TRUE(TakeError("no activity"));
    BootToMenu();
    // The accessors stay usable after the failed start and give a fixed text, so the game reaches
    // its menu without checking for a back end.
    EXPECT_EQ(OVAnalytics::OV().getDeviceID(), "unknown");
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(AnalyticsTest, TheJournalIsBoundedAndSurvivesTheDisk) {
    const std::string padding(10'000, 'x');
    // 250 entries of over 10,000 bytes each come to more than 2.5 million. The size is checked
    // after each one, as the limit must hold at every moment and not just after a later tidy-up.
    for (int i = 0; i < 250; ++i) {
        EventJournal::Append("social", std::to_string(i), {{"padding", padding}});
        ASSERT_LE(std::filesystem::file_size(EventJournal::Path()), EventJournal::kMaxBytes);
    }
    // Making room must not empty the journal: more than 40 entries remain, and the newest is among
    // them.
    EXPECT_GT(Events("social").size(), 40u);
    EXPECT_EQ(Events("social").back(), "249");

    // Leaves half a line without a newline, as an interrupted write would. The temporary stream is
    // closed at the end of the statement, so the text is on disk before Append, which has to start
    // a line of its own to keep the new entry readable.
    std::ofstream(EventJournal::Path()) << R"({"service":"ana)";
    EventJournal::Append("social", "next", {});
    EXPECT_THAT(JournalText(), HasSubstr("ana\n{"));

    std::filesystem::remove(EventJournal::Path());
    // A directory in the journal's place cannot be opened for writing, so the next event has
    // nowhere to go.
    std::filesystem::create_directory(EventJournal::Path());
    OVAnalytics::OV().track("lost");  // An exception or a logged error would fail the test.
}

TEST(OVAUtilsTest, AnyValueGivesValidJson) {
    EXPECT_EQ(OVAUtils::DictionaryToJson({}), "{}");
    // Covers what JSON cannot hold as it is: quotes, line breaks and backslashes are escaped, the
    // byte 0xff is not valid UTF-8 and becomes the replacement character, and NaN becomes null.
    // The float 0.1f is written as 0.1, without the digits that widening it to double would add.
    EXPECT_EQ(
        OVAUtils::DictionaryToJson(
            {{"a\"", "line\n\\\xff"}, {"n", nullptr}, {"b", true}, {"i", -3}, {"f", 0.1f}, {"nan", std::nan("")}}),
        R"({"a\"":"line\n\\�","n":null,"b":true,"i":-3,"f":0.1,"nan":null})");
}

TEST_F(AnalyticsTest, ThePlayLoggerReportsSessionsAndCountsPurchasesByGame) {
    OpenScene("Dev/Empty");
    const Ref<OVALog> logger = OVALog::inst();
    // The extra copy removes itself, which leaves this reference empty and the first logger in
    // charge. Otherwise sessions would be reported twice.
    const Ref<Object> second = Instantiate(ServiceSettings::Get().analyticsLogger);
    RunFor(12.7);
    EXPECT_FALSE(second);
    EXPECT_EQ(JournalProperties(platformInfo.dataFolder, "app_start").size(), 2u) << "the manager's, and its own";
    platform->Send(PauseEvent{true});
    RunFrames();
    EXPECT_EQ(Last("app_end"), R"({"duration":12})");

    // A placement of NULL_ and the empty arguments are left out of the event altogether, not
    // written as null.
    logger->LogVideoAds(OVALog::VideoAdsPlacement::NULL_, OVALog::VideoAdsAction::CLICK, {}, {});
    EXPECT_EQ(Last("video_ads"), R"({"action":"CLICK"})");

    // Two purchases of 0.99 give a count of 2 and a price of 1.98 at the end of the game.
    for (int i = 0; i < 2; ++i) logger->LogIAP("Gems100", "EUR", 0.99);
    EXPECT_THAT(Events("social"), ElementsAre("purchase", "purchase"));
    logger->LogGameEnd(OVALog::GameEndReason::EXIT, 7);
    EXPECT_THAT(Last("game_end"), ContainsRegex(R"("iap_Gems100":2,.*"iap_price":1.98,.*"has_interstitial":true)"));

    // A new game sets the count for each product back to 0, while the total over all games stays
    // at 1.98.
    logger->LogGameStart(false);
    EXPECT_EQ(Preferences::GetInt("iap_ig_Gems100"), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("iap_total"), 1.98f);
}

}  // namespace
