/*
 * Pins down how the player's archive is written and read, and the small rules that work on its
 * data. The first tests take Serializer through encryption, a round trip and input that it must
 * refuse. The others build values in memory and check how an archive is completed, how versions
 * compare and how attempts and challenges keep their results. None of them starts the engine, so
 * they need no fixture and no order among themselves.
 */
#include <gmock/gmock.h>

#include "battle/flow/BattleData.h"
#include "data/archive/PlayerArchiveData.h"
#include "data/archive/VersionParse.h"
#include "data/format/Serializer.h"
#include "data/statistics/BigLevelStatistics.h"
#include "data/tables/GameData.h"

using namespace Vexa::Data;
using testing::HasSubstr;

namespace {

// Made with: openssl enc -des-cbc -K 766578612d646576 -iv 766578612d646576 -a -A
TEST(SerializerTest, MatchesVectorsFromOpenssl) {
    // The padding always adds at least one byte, so the 16 bytes of the Gold text become 24 bytes,
    // or 32 characters of base64.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "tuGrSxT9mUM="},
        {R"({"Gold":1234567})", "kHvVBxhZmhi6l8i9vBkG+v1JbRUTHCwP"},
        {R"({"Version":"4.1.0","DeviceID":"设备 n°7"})",
         "3J+n/EcrjbYTKLW4F4TvK7QYjxAgVjeDozWlNz3AfDoS6/JZfxi39wKvgG1oNH5g"},
    };
    for (const auto& [plain, cipher] : vectors) {
        EXPECT_EQ(Serializer::Encrypt(plain, "vexa-dev"), cipher);
        EXPECT_EQ(Serializer::Decrypt(cipher, "vexa-dev"), plain);

        std::string urlSafe = cipher;
        // Decrypt also takes the alphabet that is fit for URLs, with - _ ~ in place of + / =, and
        // skips line breaks in the middle and at the end.
        for (const char* swap : {"+-", "/_", "=~"}) std::ranges::replace(urlSafe, swap[0], swap[1]);
        EXPECT_EQ(Serializer::Decrypt(urlSafe.insert(5, "\r\n") + "\n", "vexa-dev"), plain);
        EXPECT_ANY_THROW(Serializer::Decrypt(cipher, "otherkey"));
    }
    // AAAA decodes to 3 bytes, less than one block of 8, and eleven characters are not a whole
    // number of base64 groups of four.
    for (const char* damaged : {"", "AAAA", "not base64!", "AAAAAAAAAAA"}) {
        EXPECT_ANY_THROW(Serializer::Decrypt(damaged, "vexa-dev")) << damaged;
    }
}

TEST(SerializerTest, KeepsOrderNullsTicksAndFloatsExactly) {
    // The keys 1001, 2, 1 are out of order on purpose, and null lists stand beside empty ones,
    // since both differences must survive. The long tick value lies beyond 2^53, so a detour
    // through a double would change it. 0.1 must not come back with the extra digits of a float,
    // nor 1.0 as 1.
    const std::string json =
        R"({"Preference":null,"Pass":{"PassChapterLevel":{"1001":[2,1],"2":null,"1":[]},"PassChapter":[],)"
        R"("AttainChapterLevel":null,"ChapterLevelChallenge":{"1":[{"BigLevelID":1,)"
        R"("Challenges":[{"ID":3,"Success":true,"Value":0.1}],"BestPassTime":1.0,"Passed":false}]}},)"
        R"("Purchase":{"PurchasedItemIDs":null},"Consumable":null,)"
        R"("Special":{"LastRecoveryStrengthTick":639028656000000001,"LastRecoveryReviveCoinTick":0,)"
        R"("DailyRewardComplete":false,"WatchAdsLotteryCnt":0,"WatchAdsAwardCnt":-1,"LastDailyRestoreTick":0,)"
        R"("LotteryCnt":0},"Version":"","DeviceID":null,"Dynamic":null})";
    std::istringstream file(Serializer::ToBytes(Serializer::FromJson<PlayerArchiveData>(json)));
    EXPECT_EQ(Serializer::ToJson(Serializer::FromStream<PlayerArchiveData>(file)), json);
}

TEST(SerializerTest, IgnoresCaseAndStrangersButRefusesWhatDoesNotFit) {
    // Names match in any case, and an unknown member is skipped even when it holds a list.
    const auto archive = Serializer::FromJson<PlayerArchiveData>(R"({"consumable":{"GOLD":7,"Silver":[1]}})");
    EXPECT_EQ(archive.Consumable.value().Gold, 7);

    // Nothing is converted to make it fit: not text to a number, a fraction to an int or null to a
    // plain value. 2147483648 is one more than an int can hold.
    for (const char* json : {"", "null", "[]", "{", R"({"Consumable":{"Gold":"7"}})", R"({"Consumable":{"Gold":1.5}})",
                             R"({"Consumable":{"Gold":null}})", R"({"Consumable":{"Gold":2147483648}})",
                             R"({"Consumable":{"Skills":{"four":1}}})", R"({"Pass":{"PassChapter":{}}})"}) {
        EXPECT_ANY_THROW(Serializer::FromJson<PlayerArchiveData>(json)) << json;
    }
}

TEST(PlayerArchiveDataTest, CheckMakesWhatIsMissingAndRemovesNothing) {
    // Chapters 1 and 2 are passed, but only 2 has its levels. Check appends the entry for 1 at the
    // end, turns the null of 9 into an empty list and keeps 9 although it is not among the passed
    // chapters.
    auto archive = Serializer::FromJson<PlayerArchiveData>(
        R"({"Pass":{"PassChapter":[1,2],"PassChapterLevel":{"9":null,"2":[4]}},)"
        R"("Dynamic":{"ads_end_coolingtime":-5,"archive_strength_max":7}})");
    archive.Check();
    const std::string json = Serializer::ToJson(archive);
    EXPECT_THAT(json, HasSubstr(R"("PassChapterLevel":{"9":[],"2":[4],"1":[]},"PassChapter":[1,2],)"
                                R"("AttainChapterLevel":{"1":[],"2":[]},"ChapterLevelChallenge":{"1":[],"2":[]})"));
    EXPECT_THAT(json, HasSubstr(R"("PurchasedItemIDs":[])"));
    EXPECT_THAT(json, HasSubstr(R"("Skills":{})"));
    // A negative time is replaced by its default of 30 and a missing one filled in with 300, while
    // the usable 7 stays.
    EXPECT_EQ(archive.Dynamic->ads_end_coolingtime, 30);
    EXPECT_EQ(archive.Dynamic->archive_strength_recoveryinterval, 300);
    EXPECT_EQ(archive.Dynamic->archive_strength_max, 7);
}

TEST(VersionParseTest, ComparesByNumbers) {
    // As text, 3.0.19 would sort before 3.0.9.
    EXPECT_EQ(VersionParse::Compare("3.0.19", "3.0.9"), 1);
    EXPECT_EQ(VersionParse::Compare("3.9.9", "4.0.0"), -1);
    // A part that the left version lacks is not compared, but one that the right version lacks
    // makes the left one newer. The order of the arguments therefore matters.
    EXPECT_EQ(VersionParse::Compare("4.1", "4.1.7"), 0);
    EXPECT_EQ(VersionParse::Compare("4.1.7", "4.1"), 1);
    // One bad part, be it empty, a letter or too large for an int, makes the whole version null.
    for (const char* text : {"", ".", "4.x.0", "99999999999.1.1"}) EXPECT_TRUE(VersionParse(text).IsNull()) << text;
}

TEST(StatisticsTest, AnAttemptSucceedsWithItsLastLevelAndRestartsClean) {
    BigLevelStatistics attempt({.ChapterId = 2, .BigLevelId = 3}, {{.LevelID = 7}, {.LevelID = 8}});
    EXPECT_EQ(attempt.LastLevelStaticstics(), nullptr);

    for (LevelStatistics& level : attempt.Levels) {
        // Checked before each level is marked, so passing the first of the two is not yet enough.
        EXPECT_FALSE(attempt.AllLevelSuccess());
        ++attempt.LastLevelIndex;
        level.IsSuccess = true;
        // Two levels at 30.25 seconds add up to exactly 60.5, which a float holds without
        // rounding. The limit itself still counts as in time.
        level.PlayTime = 30.25f;
        level.EnemyKillCnt = level.EnemyMaxCnt = 2;
    }
    EXPECT_TRUE(attempt.FirstAllLevelSuccess());
    EXPECT_TRUE(attempt.CheckKillAllEnemy());
    EXPECT_TRUE(attempt.CheckPassInDueTime(60.5f));
    EXPECT_FALSE(attempt.CheckPassInDueTime(60.0f));
    // Once the attempt is recorded as a success, passing all levels again is no longer the first
    // time. Restart clears the levels but keeps this mark.
    attempt.IsSucceed = true;
    EXPECT_FALSE(attempt.FirstAllLevelSuccess());

    attempt.Restart();
    EXPECT_TRUE(attempt.HasNoPlayLevel());
    EXPECT_TRUE(attempt.IsSucceed);
    EXPECT_EQ(attempt.Levels[1].ToString(), (LevelStatistics{.ChapterID = 2, .LevelID = 8}.ToString()));
}

TEST(StatisticsTest, AChallengeKeepsItsBestAndIsNeverLostAgain) {
    // The result shares this attempt and judges it anew at each call, so the changes made to the
    // levels further down show through it.
    const auto attempt = std::make_shared<BigLevelStatistics>(BattleData{}, std::vector<ChapterLevelData>(1));
    attempt->LastLevelIndex = 0;
    attempt->Levels[0] = {.PlayTime = 20.0f, .IsSuccess = true};
    const ChallengeResult result{attempt, {.Type = ChallengeType::PassInDueTime, .Value = 30.0f, .AwardValue = 12.9f}};

    LevelChallenge best{.Value = 45.0f};
    // Update answers with the record as it was before, hence false, although the record itself now
    // holds the success and 20 seconds instead of 45.
    EXPECT_FALSE(best.Update(result).Success);
    // The award of 12.9 is cut to whole money, not rounded.
    EXPECT_EQ(result.GetAwardMoney(), 12);

    // Faster, but not passed: it earns nothing and must neither replace the 20 seconds nor take
    // the success away.
    attempt->Levels[0] = {.PlayTime = 5.0f, .IsSuccess = false};
    best.Update(result);
    EXPECT_EQ(result.GetAwardMoney(), 0);
    EXPECT_TRUE(best.Success);
    EXPECT_EQ(best.Value, 20.0f);
}

}  // namespace
