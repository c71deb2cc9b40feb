// The rules over the archive: time, counts, progress, purchases and the lottery.
#include <chrono>

#include "data/ArchiveFixture.h"
#include "data/PurchaseManager.h"
#include "data/settings/GlobalData.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Content.h"
#include "services/ads/AdsManager.h"

using namespace engine;
using namespace Vexa::Data;
using namespace testing;
using namespace std::chrono;
using Vexa::App;
using Vexa::PurchaseManager;

namespace {

// Ticks count from the first day of year 1, so the days between that day and the date are turned
// into seconds, the time of day is added, and the sum is scaled. For 1h on 1 January of year 1
// this gives 3600 * kTicksPerSecond.
std::int64_t TicksAt(year_month_day date, minutes time) {
    return seconds(sys_days(date) - sys_days(1y / 1 / 1) + time).count() * kTicksPerSecond;
}

// Files and table edits have to be in place before Boot or LoadArchive, because those two launch
// the game that reads them. Buy then works on the running game and hands back the purchase's
// answer.
class ArchiveRulesTest : public ArchiveFixture {
protected:
    // Changes the game's tables for this test.
    void EditTables(const std::function<void(GameData&)>& edit) {
        // The edit starts from the game's real tables, so rows that the lambda leaves alone keep
        // their true values.
        auto tables = Serializer::FromBytes<GameData>(content::ReadFile(GlobalData::ResGDPath()));
        edit(tables);
        WriteContent(GlobalData::ResGDPath(), Serializer::ToBytes(tables));
    }

    // Only the strength and its mark differ from a new player's archive. The mark is the moment
    // from which the unfinished interval is counted, not the time of the last visit.
    void PutStrength(int strength, std::int64_t mark) {
        ArchiveData archive = ArchiveData::CreateDefault();
        archive.Consumable->Strength = strength;
        archive.Special->LastRecoveryStrengthTick = mark;
        PutArchive(archive);
    }

    // What the purchase has reported by the time it returns.
    std::optional<PurchaseStatus> Buy(void (PurchaseManager::*purchase)(int, const PurchaseManager::Callback&),
                                      int id) {
        // Without the reset, the answer of an earlier purchase would pass for this one when this
        // one stays silent.
        reported.reset();
        (App::Purchase().*purchase)(id,
                                    PurchaseManager::Callback::Unowned([this, id](PurchaseStatus status, int asked) {
                                        EXPECT_EQ(asked, id);
                                        reported = status;
                                    }));
        return reported;
    }

    // A member and not a local of Buy, because a video purchase answers after Buy has returned and
    // the callback still writes here. It is empty as long as no answer has come.
    std::optional<PurchaseStatus> reported;
};

// The three kinds of purchase share one signature, so a pointer to the method is enough to choose
// between them in Buy.
constexpr auto kGoods = &PurchaseManager::PurchaseGoodsWithID;
constexpr auto kChapter = &PurchaseManager::PurchaseChapter;
constexpr auto kStrength = &PurchaseManager::PurchaseStrength;

// A point takes 300 seconds. Of the 700 seconds away, 600 pay two points, 1 + 2 = 3, and the other
// 100 stay on the clock, which leaves 200 to wait, less the time that the boot itself took.
TEST_F(ArchiveRulesTest, StrengthEarnedWhileAwayKeepsTheUnfinishedInterval) {
    PutStrength(1, SecondsAgo(700));
    Boot();
    EXPECT_EQ(Archive().Strength(), 3);
    EXPECT_NEAR(Archive().StrengthRecoveryTimer(), 200.0 - platform->Seconds(), 0.01);
    // Points earned while away are added silently; only the one that arrives during play, below,
    // raises the event, with the gain as its argument.
    EXPECT_THAT(Raised(EventNames::Archive::Strength), IsEmpty());

    platform->Skip(200.0);
    RunFrames();
    EXPECT_EQ(Archive().Strength(), 4);
    EXPECT_THAT(Raised(EventNames::Archive::Strength), ElementsAre(EventArguments{1}));
}

// 2000 seconds would pay six points, but 2 + 6 is cut to the cap of 5 and the recovery ends.
TEST_F(ArchiveRulesTest, TheRefillStopsAtTheCapAndStartsAfreshBelowIt) {
    PutStrength(2, SecondsAgo(2000));
    Boot();
    EXPECT_EQ(Archive().Strength(), 5);
    EXPECT_FALSE(Archive().IsStrengthRecovery());

    // These 1000 seconds pass at the cap and must not be saved up. Once a point is spent, the wait
    // is a full 300 seconds; otherwise the spent point would come back at once.
    platform->Skip(1000.0);
    Archive().AppendStrength(-1);
    RunFrames();
    EXPECT_EQ(Archive().Strength(), 4);
    EXPECT_EQ(Archive().StrengthRecoveryTimer(), 300.0f);
}

// The marks are a day ahead and the two ends of the integer range, where a plain subtraction from
// the current ticks could overflow. Two intervals of play must still yield a point, and only that
// lower bound is checked.
TEST_F(ArchiveRulesTest, AMarkInTheFutureOrOffTheCalendarStallsNothing) {
    for (const std::int64_t mark : {SecondsAgo(-86'400), INT64_MAX, INT64_MIN}) {
        StartEngine();
        PutStrength(0, mark);
        Boot();
        platform->Skip(600.0);
        RunFrames();
        EXPECT_GE(Archive().Strength(), 1) << mark;
    }
}

// A restore is due once two o'clock has passed since the last one, or once the month has changed.
// So 23h to 1:59 is too early, 2h is due, and ten past midnight two days later is due because the
// two o'clock between was missed. On 1 February half past midnight is enough. A clock that was set
// back restores nothing.
TEST_F(ArchiveRulesTest, TheDayTurnsAtTwoOrWithTheMonth) {
    const struct {
        std::int64_t last, now;
        bool isDue;
    } cases[] = {
        {TicksAt(2026y / 3 / 10, 1h), TicksAt(2026y / 3 / 10, 23h), false},
        {TicksAt(2026y / 3 / 10, 23h), TicksAt(2026y / 3 / 11, 1h + 59min), false},
        {TicksAt(2026y / 3 / 10, 23h), TicksAt(2026y / 3 / 11, 2h), true},
        {TicksAt(2026y / 3 / 10, 23h), TicksAt(2026y / 3 / 12, 10min), true},
        {TicksAt(2026y / 1 / 31, 23h), TicksAt(2026y / 2 / 1, 30min), true},
        {TicksAt(2025y / 12 / 31, 23h), TicksAt(2026y / 1 / 1, 0h), true},
        {TicksAt(2026y / 3 / 10, 12h), TicksAt(2026y / 3 / 8, 12h), false},
    };
    for (const auto& [last, now, isDue] : cases) {
        StartEngine();
        // The clock is set before the load, since the load compares it with the saved mark.
        platform->SetLocalTicks(now);
        ArchiveData archive = ArchiveData::CreateDefault();
        archive.Consumable->ReviveCoin = 2;
        // Assigning the whole struct puts its other fields back to their defaults, so a count of
        // ads above 0 can only come from the restore.
        archive.Special = {.LastDailyRestoreTick = last};
        PutArchive(archive);
        LoadArchive();
        // When nothing is due the old mark stays on disk. Moving it at each start would postpone
        // the restore for a player who starts often.
        EXPECT_EQ(Saved().Special->LastDailyRestoreTick, isDue ? now : last);
        EXPECT_EQ(Archive().ReviveCoin(), isDue ? 5 : 2);
        EXPECT_EQ(Archive().WatchAdsAwardCnt(), isDue ? GlobalData::UseWatchAdsAwardCnt() : 0);
    }
}

// A withdrawal larger than the balance is refused whole: from 60, taking 100 changes neither the
// balance nor the two totals and raises no event. Taking 25 then leaves 35, with 60 earned and 25
// spent.
TEST_F(ArchiveRulesTest, GoldNeverGoesBelowNothingOrWrapsAround) {
    LoadArchive();
    EXPECT_TRUE(Archive().AppendGold(60));
    EXPECT_FALSE(Archive().AppendGold(-100));
    EXPECT_TRUE(Archive().AppendGold(-25));
    EXPECT_THAT((std::array{Archive().Gold(), Archive().GoldInc(), Archive().GoldDec()}), ElementsAre(35, 60, 25));
    EXPECT_THAT(Raised(EventNames::Archive::Gold), ElementsAre(EventArguments{60}, EventArguments{-25}));

    // 35 + INT_MAX does not fit an int, so the balance stops at INT_MAX.
    EXPECT_TRUE(Archive().AppendGold(INT_MAX));
    EXPECT_EQ(Archive().Gold(), INT_MAX);
}

TEST_F(ArchiveRulesTest, AllowancesPayInOrderRunOutAndAreSavedAtOnce) {
    // Short lists make the allowances run out quickly: two paid videos, worth 50 and then 100, and
    // one free revive.
    WriteContent("assets/AssetBundle/GlobalData.yaml",
                 "{_watchAdsAwardCntAndGold: [50, 100], _reviveCntAndGold: [1, 2]}");
    LoadArchive();
    // The third call finds nothing left, answers false and pays nothing, so the sum stays at 150.
    for (const bool isLeft : {true, true, false}) EXPECT_EQ(Archive().ProcessWatchAdsAward(), isLeft);
    EXPECT_THAT(Raised(EventNames::Archive::Gold), ElementsAre(EventArguments{50}, EventArguments{100}));
    EXPECT_EQ(Saved().Consumable->Gold, 150);
    for (const bool isLeft : {true, false}) EXPECT_EQ(Archive().ProcessFreeRevive(), isLeft);
    EXPECT_EQ(Saved().Consumable->FreeRevive, 0);

    EXPECT_EQ(GlobalData::GetReviveGold(2), 80);
    // A count outside the range still gets a price, 9999, along with an error in the log that
    // names the range and the count.
    EXPECT_EQ(GlobalData::GetReviveGold(3), 9999);
    EXPECT_TRUE(TakeError("[1~2] = 3"));
}

// Levels 1 to 3 make up the first big level. Passing 1 and 2 lists only those two, while passing 3
// completes the big level and also opens 4, where the next one starts.
TEST_F(ArchiveRulesTest, ABigLevelOpensWhenTheOneBeforeIsPassedToItsEnd) {
    LoadArchive();
    const auto selectable = [] { return Archive().GetVaildChapterAndLevel(false).At(1); };
    EXPECT_THAT(selectable(), ElementsAre(1));
    for (const int level : {1, 2}) EXPECT_TRUE(Archive().AppendCompleteLevel(level, 1, false));
    EXPECT_THAT(selectable(), ElementsAre(1, 2));
    EXPECT_FALSE(Archive().IsBigLevelComplete(1, 1));

    // Earlier completions raised events too; they are dropped so that the list below holds level 3
    // alone.
    ForgetEvents();
    // Completing a level again answers false and raises no second event. The level comes before
    // the chapter in this call, but after it in the event and in the queries.
    for (const bool isFirst : {true, false}) EXPECT_EQ(Archive().AppendCompleteLevel(3, 1, false), isFirst);
    EXPECT_THAT(Raised(EventNames::Archive::CompleteLevel), ElementsAre(EventArguments{1, 3, -1}));
    EXPECT_THAT(selectable(), ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(Archive().IsBigLevelComplete(1, 1));
    EXPECT_ANY_THROW(Archive().AppendCompleteLevel(1, 1001, false));

    // Level 2 is reached after level 5, yet the farthest stays 5: it goes by position and not by
    // which came last.
    for (const int level : {5, 2}) Archive().AppendAttainLevel(level, 1);
    EXPECT_TRUE(Archive().IsInAttainChapterAndLevel(1, 5, false));
    EXPECT_FALSE(Archive().IsInAttainChapterAndLevel(1, 5, true));
    EXPECT_THAT(Archive().GetFarthestChapterLevel(), FieldsAre(1, 2, 5));
}

TEST_F(ArchiveRulesTest, ABallIsRefusedAt299BoughtAt300AndOwnedAfterARestart) {
    Boot();
    const auto& store = App::Data().LoadGoodsList();
    const auto offer = std::ranges::find(store, 300, &GoodsData::Price);
    ASSERT_NE(offer, store.end());
    // A copy, because the list that the iterator points into belongs to the run that the second
    // Boot replaces.
    const GoodsData ball = *offer;

    Archive().AppendGold(299);
    EXPECT_EQ(Buy(kGoods, ball.ID), PurchaseStatus::NotSufficientFunds);
    Archive().AppendGold(1);
    EXPECT_EQ(Buy(kGoods, ball.ID), PurchaseStatus::Success);
    EXPECT_THAT(*Saved().Purchase->PurchasedItemIDs, Contains(ball.ItemID));

    Boot();
    EXPECT_EQ(Archive().Gold(), 0);
    EXPECT_EQ(Archive().GetPurchasedGoods(ItemType::Ball).back()->ID, ball.ID);
    // With no gold left the answer is still AlreadyPurchase, so ownership is looked at before the
    // price.
    EXPECT_EQ(Buy(kGoods, ball.ID), PurchaseStatus::AlreadyPurchase);
}

TEST_F(ArchiveRulesTest, ARefusedPurchaseChangesNothing) {
    EditTables([](GameData& tables) {
        // A strength item cannot be sold as goods. The 49 gold below cover the price of 10, so
        // goods 900 and 901 are refused for what they are and not for lack of money.
        tables.Item->push_back({.ID = 900, .Type = ItemType::Strength, .Value = "5"});
        tables.Goods->push_back({.ID = 900, .ItemID = 900, .Price = 10});
        tables.Goods->push_back({.ID = 901, .ItemID = kDefaultRole, .Price = 10});
    });
    LoadArchive();
    Archive().AppendGold(49);
    // Comparing the whole archive as text catches a change in any saved field, not just in the
    // gold.
    const std::string before = Serializer::ToJson(App::Data().LoadPlayerArchive());

    EXPECT_EQ(Buy(kGoods, 900), PurchaseStatus::Failed);
    EXPECT_EQ(Buy(kGoods, 901), PurchaseStatus::Exception);
    EXPECT_EQ(Buy(kGoods, 902), PurchaseStatus::Exception);
    EXPECT_EQ(Buy(kChapter, 1), PurchaseStatus::AlreadyPurchase);
    EXPECT_EQ(Buy(kChapter, 2), PurchaseStatus::NotSufficientFunds);
    EXPECT_EQ(Buy(kChapter, 77), PurchaseStatus::Exception);
    EXPECT_EQ(Buy(kStrength, PurchaseManager::kSmallPack), PurchaseStatus::NotSufficientFunds);
    // 4 is no pack, and such a request ends without calling back at all.
    EXPECT_EQ(Buy(kStrength, 4), std::nullopt);
    EXPECT_EQ(Serializer::ToJson(App::Data().LoadPlayerArchive()), before);
}

// Collects the bonuses of the chapter before, then buys the next. Ending with more gold than
// before means that the bonuses exceed the price, so a player who earns them all cannot get stuck.
TEST_F(ArchiveRulesTest, EachChaptersBonusesPayForTheNext) {
    LoadArchive();
    for (const int chapter : Archive().LockChapter(false)) {
        const int before = Archive().Gold();
        for (const auto& [id, bigLevel] : *App::Data().LoadChapterBigLevel(chapter - 1))
            Archive().AppendGold(bigLevel->ExtraGold);
        EXPECT_EQ(Buy(kChapter, chapter), PurchaseStatus::Success);
        EXPECT_GT(Archive().Gold(), before);
    }
    EXPECT_THAT(Raised(EventNames::Archive::UnlockChapter),
                ElementsAre(EventArguments{2}, EventArguments{3}, EventArguments{4}));
    EXPECT_GT(Saved().Consumable->GoldDec, 0);
    EXPECT_TRUE(Archive().IsInVaildChapterAndLevel(4, 1, false));
}

// The cap of 5 limits only the refill by time. The two packs cost 150 together and lift the
// strength from 5 to 9.
TEST_F(ArchiveRulesTest, StrengthIsBoughtWithGoldBeyondTheCap) {
    LoadArchive();
    Archive().AppendGold(150);
    EXPECT_EQ(Buy(kStrength, PurchaseManager::kLargePack), PurchaseStatus::Success);
    EXPECT_EQ(Buy(kStrength, PurchaseManager::kSmallPack), PurchaseStatus::Success);
    EXPECT_EQ(Saved().Consumable->Strength, 9);
    EXPECT_EQ(Saved().Consumable->Gold, 0);
}

TEST_F(ArchiveRulesTest, AVideoBuysStrengthOnlyWhenItIsWatchedToItsEnd) {
    LoadArchive();
    EXPECT_EQ(Buy(kStrength, PurchaseManager::kVideoPack), PurchaseStatus::Failed) << "no video has loaded yet";
    OpenScene("Dev/Empty");
    // The closed video comes first and must leave the strength at 5; the watched one then makes it
    // 8.
    for (const bool isWatched : {false, true}) {
        ASSERT_TRUE(RunUntil([] { return App::Ads().IsLoaded(Vexa::AdsManager::RewardPlace::REVIVE); }));
        // No answer yet, as the video is still playing. It reaches the fixture's field later,
        // while frames run.
        EXPECT_EQ(Buy(kStrength, PurchaseManager::kVideoPack), std::nullopt);
        RunFor(0.5);
        if (!isWatched) Tap("VideoAd/Close");
        ASSERT_TRUE(RunUntil([this] { return reported.has_value(); }));
        EXPECT_EQ(reported, isWatched ? PurchaseStatus::Success : PurchaseStatus::Exception);
        EXPECT_EQ(Archive().Strength(), isWatched ? 8 : 5);
        EXPECT_EQ(Saved().Consumable->Strength, Archive().Strength()) << "a watched video's strength is on disk";
    }
}

TEST_F(ArchiveRulesTest, TheLotteryFollowsItsColumnAndNeverRepeatsABall) {
    EditTables([](GameData& tables) {
        tables.Item->push_back({.ID = 900, .Type = ItemType::Gold, .Value = "1"});
        tables.Item->push_back({.ID = 901, .Type = ItemType::Strength, .Value = "1"});
        // Each row ends with its weights for column 1 and column 2. In column 1 the default role
        // stays out despite its 99 and item 2 weighs nothing, which leaves 900 and 901 at 1 to 3,
        // or about 25 and 75 of 100 draws.
        tables.LotteryPool = {{1, kDefaultRole, {99, 99}}, {2, 900, {1, 0}}, {3, 2, {0, 1}}, {4, 901, {3, 0}}};
    });
    LoadArchive();
    std::map<int, int> draws;
    for (int draw = 0; draw < 100; ++draw) {
        platform->Skip(0.37);
        ++draws[App::Data().Lottery(1)];
    }
    // Matching the whole map also proves that no other item was drawn.
    EXPECT_THAT(draws, ElementsAre(Pair(900, AllOf(Gt(10), Lt(40))), Pair(901, _)));
    EXPECT_EQ(Saved().Consumable->Gold, draws[900]);
    EXPECT_EQ(Saved().Consumable->Strength, 5 + draws[901]);

    // Item 2 is the only candidate with weight in column 2. Once won it drops out, and the rest
    // weigh 0.
    EXPECT_EQ(App::Data().Lottery(2), 2);
    EXPECT_EQ(App::Data().Lottery(2), 900) << "with no weight left, the first candidate is drawn";
}

TEST_F(ArchiveRulesTest, LookupsAnswerNullForUnknownIdsAndThrowForBrokenTables) {
    // Three kinds of damage: a table that is missing, a skill that is there twice, and big levels
    // whose last values, 0 and 1, make the random double gold certain to fail or to come.
    EditTables([](GameData& tables) {
        tables.Enemy.reset();
        tables.Skill->push_back(tables.Skill->front());
        tables.ChapterBigLevel = {{1, 1, 0, 0.0f}, {1, 2, 0, 1.0f}};
    });
    LoadArchive();
    Vexa::DataManager& data = App::Data();
    EXPECT_EQ(data.LoadRole(99), nullptr);
    EXPECT_EQ(data.LoadChapter(1, true), nullptr);
    EXPECT_EQ(data.LoadChapterLevel(1, 99), nullptr);
    EXPECT_EQ(data.LoadChapterBigLevel(77, 1), nullptr);
    // An unknown chapter throws here, while the lookup of a big level above answers null for the
    // same chapter.
    EXPECT_ANY_THROW(data.LoadChapterLevel(77, 1));
    EXPECT_ANY_THROW(data.LoadSkill(1));
    EXPECT_ANY_THROW(data.LoadEnemy(1));
    EXPECT_TRUE(WasLogged("LoadEnemys Error:Enemys file is deserialize failed."));
    EXPECT_FALSE(data.RandomDoubleGold(1, 1));
    EXPECT_TRUE(data.RandomDoubleGold(1, 2));
}

TEST_F(ArchiveRulesTest, TheLayerMasksHoldWhatTheRulesRelyOn) {
    // The player's mask must match exactly; for the wall and the ground only the one layer that
    // matters is checked.
    EXPECT_EQ(LayerResources::player(), LayerMask::Named({"Player", "PlayerAcross"}));
    EXPECT_TRUE(LayerResources::wall().Contains(Layers::Index("BrickWall")));
    EXPECT_FALSE(LayerResources::ground().Contains(Layers::Index("FallenGround")));
}

}  // namespace
