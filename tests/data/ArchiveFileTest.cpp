// The archive's files: the first start, updates from older versions, damage and a full disk.
#include <filesystem>

#include <fmt/format.h>
#include <protozero/pbf_writer.hpp>

#include "data/ArchiveFixture.h"
#include "data/Shell.h"
#include "data/settings/GlobalData.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace Vexa::Data;
using namespace testing;
using Vexa::App;
namespace fs = std::filesystem;

namespace {

// 700 gold, ball 2, and the first big level cleared. Chapter 7, level 99 and item 999 have left the game since.
constexpr const char* kVeteran =
    R"({"Preference":{"LastSelectRole":2},)"
    R"("Pass":{"PassChapterLevel":{"1":[1,2,3,4,99],"7":[1]},"PassChapter":[1,7,2],"AttainChapterLevel":{"1":[1,5]},)"
    R"("ChapterLevelChallenge":{"1":[{"BigLevelID":1,"BestPassTime":12.5}]}},)"
    R"("Purchase":{"PurchasedItemIDs":[1,101,999,2]},"Consumable":{"Strength":9,"Gold":700,"GoldInc":900},)"
    R"("Special":{"LastRecoveryReviveCoinTick":639028655000000001}})";

// The same archive, as the oldest versions wrote it. Lists come both packed and element by element.
std::string BinaryVeteran() {
    using Message = protozero::pbf_writer;
    // Writes one map entry: the chapter in field 1 and each level as its own field 2, the unpacked
    // form. The entry's length is filled in when `entry` goes out of scope.
    const auto addLevels = [](Message& pass, int field, int chapter, std::initializer_list<int> levels) {
        Message entry(pass, field);
        entry.add_int32(1, chapter);
        for (const int level : levels) entry.add_int32(2, level);
    };
    std::string bytes;
    Message root(bytes);
    // The temporary writer closes at the end of the statement, which frees root for its next
    // field.
    Message(root, 1).add_int32(3, 2);
    {
        // The block ends pass, and the messages nested in it, before root is written to again;
        // protozero allows just one open submessage at a time on a writer.
        Message pass(root, 2);
        addLevels(pass, 1, 1, {1, 2, 3, 4, 99});
        addLevels(pass, 1, 7, {1});
        const std::vector<int> chapters{1, 7, 2};
        pass.add_packed_int32(2, chapters.begin(), chapters.end());
        addLevels(pass, 3, 1, {1, 5});
        Message challenges(pass, 4);
        challenges.add_int32(1, 1);
        Message challenge(challenges, 2);
        challenge.add_int32(1, 1);
        challenge.add_float(3, 12.5f);
    }
    // Each round opens a new message for the same field, so the items, and likewise the
    // consumables below, come in pieces that the reader has to merge.
    for (const int item : {1, 101, 999, 2}) Message(root, 3).add_int32(1, item);
    for (const auto& [field, value] : {std::pair{1, 9}, {3, 700}, {6, 900}}) Message(root, 4).add_int32(field, value);
    Message(root, 5).add_int64(2, 639028655000000001);
    root.add_string(15, "a field that no version knows");
    return bytes;
}

class ArchiveFileTest : public ArchiveFixture {
protected:
    static int FirstBonus() { return App::Data().LoadChapterBigLevel(1, 1)->ExtraGold; }

    static std::string Openssl(const std::string& arguments) {
        // The tool wants hexadecimal, so each byte becomes two digits; the same value serves as
        // key and as initial vector.
        const std::string key = fmt::format("{:02x}", fmt::join(std::string_view(VEXA_SECRET_KEY), ""));
        // DES lives in OpenSSL's legacy provider, and naming one provider stops the default from
        // loading by itself, so both are named. With -a -A the text is base64 on a single line.
        const ShellResult result = RunShell(fmt::format(
            "openssl enc -des-cbc -provider legacy -provider default -a -A -K {0} -iv {0} {1}", key, arguments));
        EXPECT_TRUE(result.succeeded) << result.output;
        return result.output;
    }

    // Every save fails until the folder that this answers is removed, for it stands where the draft would go.
    fs::path BlockSaves() {
        fs::create_directories(PathOf("bin.tmp"));
        return PathOf("bin.tmp");
    }
};

TEST_F(ArchiveFileTest, FirstBootWritesTheDefaultsForOpensslToDecipher) {
    Boot();
    const SpecialData special = *Saved().Special;
    // The tick depends on the moment of the boot, so it is checked against a range here and then
    // pasted into the expected text.
    EXPECT_THAT(special.LastDailyRestoreTick, AllOf(Ge(SimulatedPlatform::kDefaultCalendar), Le(Time::LocalTicks())));
    const std::string lists = R"({"1":[],"1001":[],"1002":[],"1003":[],"1004":[]})";
    const std::string now = std::to_string(special.LastDailyRestoreTick);
    // Compares the text as a whole, so a change in the order of the fields, in a default or in the
    // way numbers are written shows up here.
    EXPECT_EQ(
        Openssl("-d -in " + PathOf("bin")),
        R"({"Preference":{"LastSelectChapter":1,"LastSelectLevel":1,"LastSelectRole":1,"LastSelectTrail":101,)"
        R"("LastSelectChapterActivity":1004,"LastSelectLevelActivity":1},"Pass":{"PassChapterLevel":)" +
            lists + R"(,"PassChapter":[1,1001,1002,1003,1004],"AttainChapterLevel":)" + lists +
            R"(,"ChapterLevelChallenge":)" + lists +
            R"(},"Purchase":{"PurchasedItemIDs":[1,101]},"Consumable":{"Strength":5,"MaxStrength":0,"Gold":0,)"
            R"("ReviveCoin":5,"MaxReviveCoin":5,"GoldInc":0,"GoldDec":0,"Skills":{"4":1,"5":1,"6":1,"7":1},)"
            R"("FreeRevive":1},"Special":{"LastRecoveryStrengthTick":)" +
            now +
            R"(,"LastRecoveryReviveCoinTick":0,"DailyRewardComplete":false,"WatchAdsLotteryCnt":3,)"
            R"("WatchAdsAwardCnt":5,"LastDailyRestoreTick":)" +
            now +
            R"(,"LotteryCnt":0},"Version":"4.1.0","DeviceID":"test-device","Dynamic":{"archive_game_revivemoney":80,)"
            R"("archive_strength_recoveryinterval":300,"archive_strength_max":5,"ads_condition_levelcnt":3,)"
            R"("ads_start_coolingtime":60,"ads_end_coolingtime":30}})");
    EXPECT_THAT(EventLog(), AllOf(Contains("App.Install"), Not(Contains("App.Upgrade"))));

    Boot();
    EXPECT_THAT(EventLog(), Not(AnyOf(Contains("App.Install"), Contains("App.Upgrade"))));
}

// Wherever the archive was looked for under another spelling of the folder, a returning player would start afresh.
TEST_F(ArchiveFileTest, TheArchiveHasOnePathHoweverTheDataFolderIsSpelt) {
    const std::string folder = platformInfo.dataFolder;
    std::string backslashed = folder;
    std::ranges::replace(backslashed, '/', '\\');
    // The plain spelling comes last, for the engine that is still running when the test ends.
    for (const std::string& spelling : {folder + "/", backslashed, backslashed + "\\", folder}) {
        platformInfo.dataFolder = spelling;
        // A new engine takes up the changed folder; each spelling must give the same path, with
        // forward slashes and one separator before Data.
        StartEngine();
        EXPECT_EQ(GlobalData::DataDir(), folder + "/Data/") << spelling;
        EXPECT_EQ(GlobalData::DataPAPath(), folder + "/Data/PlayerArchive.bin") << spelling;
    }
}

TEST_F(ArchiveFileTest, BootsFromAnArchiveThatOpensslEnciphered) {
    ArchiveData archive = ArchiveData::CreateDefault();
    archive.Consumable->Gold = 4321;
    PutFile("txt", Serializer::ToJson(archive));
    PutFile("bin", Openssl("-in " + PathOf("txt")));
    Preferences::SetString("AppVersion", "4.1.0");
    Boot();
    EXPECT_EQ(Archive().Gold(), 4321);
}

TEST_F(ArchiveFileTest, EveryOlderFormUpgradesWithGoldAndProgressKept) {
    const std::pair<std::string, std::string> forms[] = {
        {"bin", kVeteran}, {"json", kVeteran}, {"bytes", BinaryVeteran()}};
    for (const auto& [extension, bytes] : forms) {
        SCOPED_TRACE(extension);
        StartEngine();
        // The round before left a bin; without it the form under test is the only source.
        fs::remove(PathOf("bin"));
        PutFile(extension, bytes);
        Preferences::SetString("AppVersion", "3.0.19");
        Boot();
        // Plain JSON under bin is not the enciphered form, so it raises the error, yet its
        // contents are still taken over.
        EXPECT_EQ(TakeError("Cannot read"), extension == "bin");

        const ArchiveData saved = Saved();
        EXPECT_EQ(saved.Consumable->Gold, 700 + FirstBonus());
        EXPECT_EQ(saved.Consumable->GoldInc, 900 + FirstBonus());
        EXPECT_EQ(saved.Consumable->Strength, 9);
        // Chapter 7 is gone and the four activities are added. Below, level 99 and item 999 are
        // gone as well.
        EXPECT_THAT(*saved.Pass->PassChapter, ElementsAre(1, 2, 1001, 1002, 1003, 1004));
        EXPECT_THAT(saved.Pass->PassedLevels(1), ElementsAre(1, 2, 3, 4));
        EXPECT_THAT(saved.Pass->AttainedLevels(1), ElementsAre(1, 5));
        EXPECT_FALSE(saved.Pass->PassChapterLevel->Contains(7));
        EXPECT_EQ(saved.Pass->ChapterLevelChallenge->At(1)->at(0).BestPassTime, 12.5f);
        EXPECT_THAT(*saved.Purchase->PurchasedItemIDs, ElementsAre(1, 101, 2));
        // The old archive holds this tick as LastRecoveryReviveCoinTick, and the upgrade carries
        // it over to the daily restore.
        EXPECT_EQ(saved.Special->LastDailyRestoreTick, 639028655000000001);
        EXPECT_EQ(saved.Preference->LastSelectRole, 1);
        EXPECT_EQ(saved.Version, "4.1.0");
        EXPECT_FALSE(fs::exists(PathOf("json")) || fs::exists(PathOf("bytes")));
        EXPECT_THAT(Raised(EventNames::App::Upgrade),
                    ElementsAre(EventArguments{std::string("3.0.19"), std::string("4.1.0")}));
    }
}

TEST_F(ArchiveFileTest, EachRepairStopsAtItsOwnVersion) {
    // One repair is bracketed by two versions: it must be made when coming from lastNeeding and
    // not when coming from firstSpared. wasMade tells by a trace that the repair leaves in the
    // saved archive.
    struct Repair {
        const char* lastNeeding;
        const char* firstSpared;
        bool (*wasMade)(const ArchiveData&);
    };
    // For example, the bonus takes the gold above 700 from 3.5.7, while from 3.5.8 it stays at
    // 700. Only the last row's versions are not neighbours, so it leaves open where between them
    // the repair ends.
    const Repair repairs[] = {
        {"3.0.19", "3.0.20", [](const ArchiveData& a) { return a.DeviceID == "test-device"; }},
        {"3.5.7", "3.5.8", [](const ArchiveData& a) { return a.Consumable->Gold > 700; }},
        {"3.6.2", "3.6.3", [](const ArchiveData& a) { return a.Consumable->FreeRevive == 1; }},
        {"3.8.3", "3.8.4", [](const ArchiveData& a) { return a.Pass->IsChapterUnlock(1002); }},
        {"3.9.3", "3.9.4", [](const ArchiveData& a) { return a.Dynamic->ads_start_coolingtime == 60; }},
        {"3.9.8", "3.9.9", [](const ArchiveData& a) { return a.Pass->IsChapterUnlock(1004); }},
        {"4.0.5", "4.0.6", [](const ArchiveData& a) { return a.Preference->LastSelectChapterActivity == 1001; }},
        {"4.0.6", "4.2.0", [](const ArchiveData& a) { return a.Preference->LastSelectRole == 1; }},
    };
    auto veteran = Serializer::FromJson<ArchiveData>(kVeteran);
    // The starting value must differ from the 60 that the repair sets, or the repair could not be
    // told from its absence.
    veteran.Dynamic = {.ads_start_coolingtime = 5};
    const auto upgradedFrom = [&](const char* version) {
        StartEngine();
        PutArchive(veteran, version);
        LoadArchive();
        EXPECT_EQ(Preferences::GetString("AppVersion"), "4.1.0");
        return Saved();
    };
    for (const Repair& repair : repairs) {
        EXPECT_TRUE(repair.wasMade(upgradedFrom(repair.lastNeeding))) << repair.lastNeeding;
        EXPECT_FALSE(repair.wasMade(upgradedFrom(repair.firstSpared))) << repair.firstSpared;
    }
}

TEST_F(ArchiveFileTest, WithThePreferenceLostTheArchiveSaysWhichRepairsItNeeds) {
    auto veteran = Serializer::FromJson<ArchiveData>(kVeteran);
    for (const char* preference : {"", "rubbish"}) {
        for (const std::string version : {"3.5.7", "3.5.8", "4.1.0"}) {
            StartEngine();
            veteran.Version = version;
            PutArchive(veteran, preference);
            LoadArchive();
            // The bonus ends with 3.5.7 but the ball is still reset from 3.5.8, so the three
            // versions together show that the archive's own number picks the repairs.
            EXPECT_EQ(Archive().Gold(), version == "3.5.7" ? 700 + FirstBonus() : 700) << version;
            EXPECT_EQ(Archive().LastSelectRole(), version == "4.1.0" ? 2 : 1) << version;
        }
    }
}

TEST_F(ArchiveFileTest, ADamagedArchiveIsKeptAndTheGameBootsAfresh) {
    const std::string whole = Serializer::ToBytes(ArchiveData::CreateDefault());
    Random random(7);
    std::string noise(600, '\0');
    for (char& byte : noise) byte = static_cast<char>(random.Bits());

    std::vector<std::string> damaged;
    // Once as a plain start and once as an upgrade from 4.0.0, since both have to keep the damaged
    // file.
    for (const char* lastVersion : {"4.1.0", "4.0.0"}) {
        for (const std::string& bytes : {std::string(), whole.substr(0, 320), noise}) {
            StartEngine();
            // emplace_back returns the stored copy, so what is written and what is expected later
            // are the same bytes.
            PutFile("bin", damaged.emplace_back(bytes));
            Preferences::SetString("AppVersion", lastVersion);
            Boot();
            EXPECT_TRUE(TakeError("Cannot read"));
            EXPECT_THAT(*Saved().Purchase->PurchasedItemIDs, ElementsAre(1, 101));
        }
    }
    std::vector<std::string> kept;
    for (const fs::path& file : fs::directory_iterator(fs::path(PathOf("bin")).parent_path())) {
        if (file != PathOf("bin")) kept.push_back(files::Read(file).value());
    }
    // The same three contents are put down for both versions, so six files must remain: a copy may
    // not overwrite an earlier one of equal content.
    EXPECT_THAT(kept, UnorderedElementsAreArray(damaged));
}

TEST_F(ArchiveFileTest, AnOlderFileStandsInForDamagedOnesWhichAreKept) {
    PutFile("bin", "damaged");
    PutFile("json", "damaged too");
    PutFile("bytes", BinaryVeteran());
    Preferences::SetString("AppVersion", "3.9.0");
    LoadArchive();
    EXPECT_TRUE(TakeError("Cannot read"));
    // From 3.9.0 the bonus repair no longer applies, so the gold stays at 700.
    EXPECT_EQ(Saved().Consumable->Gold, 700);
    EXPECT_EQ(files::Read(PathOf("bin.damaged")), "damaged");
    EXPECT_EQ(files::Read(PathOf("json.damaged")), "damaged too");
}

TEST_F(ArchiveFileTest, ADamagedBinaryArchiveIsLeftAlone) {
    const std::string wrongKind = "\x10\x05";
    for (const std::string& bytes : {std::string(), BinaryVeteran().substr(0, 20), wrongKind}) {
        StartEngine();
        fs::remove(PathOf("bin"));
        PutFile("bytes", bytes);
        Preferences::SetString("AppVersion", "3.0.0");
        LoadArchive();
        EXPECT_TRUE(Archive().IsChapterUnlock(1));
        // Unlike a damaged bin or json, this file keeps its name and its bytes.
        EXPECT_EQ(files::Read(PathOf("bytes")), bytes);
    }
}

TEST_F(ArchiveFileTest, ASaveOntoAFullDiskFailsAndLeavesThePreviousArchiveWhole) {
    Boot();
    const auto before = files::Read(PathOf("bin"));
    Archive().AppendGold(10);
    // /dev/full can be opened, but each write to it fails for lack of space, so the save breaks
    // off at the writing and not at the opening of the draft.
    fs::create_symlink("/dev/full", PathOf("bin.tmp"));
    EXPECT_FALSE(Archive().Save());
    EXPECT_TRUE(TakeError("SavePlayerArchive Error:"));
    EXPECT_EQ(files::Read(PathOf("bin")), before);

    Relaunch();
    // The 10 gold lived on in memory, and a later save succeeds although the test never removes
    // the link, so the failed save must not leave it in the way.
    EXPECT_EQ(Saved().Consumable->Gold, 10);
}

TEST_F(ArchiveFileTest, AnUpgradeThatTheDiskRefusesLosesNothingAndPaysOnce) {
    PutFile("json", kVeteran);
    Preferences::SetString("AppVersion", "3.5.7");
    const fs::path obstacle = BlockSaves();
    // Neither launch can save, so both start from the untouched json and reach the gold with one
    // bonus, not two.
    for (int launch = 0; launch < 2; ++launch) {
        Boot();
        EXPECT_EQ(Archive().Gold(), 700 + FirstBonus());
        EXPECT_EQ(files::Read(PathOf("json")), kVeteran);
        EXPECT_TRUE(TakeError("Cannot write"));
    }
    while (TakeError("SavePlayerArchive Error:")) continue;

    fs::remove(obstacle);
    Boot();
    EXPECT_EQ(Archive().Gold(), 700 + FirstBonus());
}

}  // namespace
