/*
 * Brings the archive file up to the running version at start-up, or starts a new one. Check sends
 * a newer version through Upgrade; otherwise it only tests that the current file loads. An upgrade
 * tries the forms from newest to oldest, repairs the archive in memory and only then changes
 * files. The Outcome steers the rest: NoArchive leads to a default archive, while Unsaved means
 * that the write failed and the data manager holds the archive. The repairs look up chapters,
 * levels and items through App::Data(), so the tables must be within reach by then.
 */
#include "data/archive/PlayerArchiveChecker.h"

#include <filesystem>
#include <set>

#include "data/DataManager.h"
#include "data/archive/BinaryArchive.h"
#include "data/format/Serializer.h"
#include "data/settings/GlobalData.h"
#include "engine/platform/Platform.h"
#include "framework/App.h"

using namespace engine;
using namespace Vexa;
using namespace Vexa::Data;

namespace {

std::string OldJsonPath() {
    return GlobalData::DataDir() + "PlayerArchive.json";
}

std::string OldBinaryPath() {
    return GlobalData::DataDir() + "PlayerArchive.bytes";
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void SetAside(const std::string& path) {
    const std::optional<std::string> kept = files::SetAside(path);
    if (kept) Log::Warning("The archive cannot be used, and is kept as {}", *kept);
}

// One that stays does no harm: the current file is always tried first.
void DeleteOldFiles() {
    std::error_code ignored;
    std::filesystem::remove(OldJsonPath(), ignored);
    std::filesystem::remove(OldBinaryPath(), ignored);
}

// The readers report bad bytes by throwing; here that becomes an empty result, so that UpdateToNew
// can go on to the next older form. The step only labels the line in the log.
std::optional<PlayerArchiveData> LoadOldForm(const std::string& path, PlayerArchiveData (*read)(std::string_view),
                                             std::string_view step) {
    const std::optional<std::string> bytes = files::Read(path);
    if (!bytes) return std::nullopt;
    try {
        return read(*bytes);
    } catch (const std::exception& failure) {
        Log::Warning("{}:文件解析错误\n{}", step, failure.what());
        return std::nullopt;
    }
}

// Forgets the chapters and levels that the game no longer has.
void DropRemovedLevels(PassData& pass) {
    // Goes through a copy, since erasing from PassChapter would upset the loop.
    for (const int chapter : std::vector<int>(*pass.PassChapter)) {
        const bool isKept = App::Data().HasChapter(chapter);
        if (!isKept) std::erase(*pass.PassChapter, chapter);
        for (auto* levels : {&*pass.AttainChapterLevel, &*pass.PassChapterLevel}) {
            if (isKept) {
                const auto count = std::ssize(App::Data().LoadChapterLevelList(chapter));
                // Levels are taken to be numbered from 1 to the count: with 20 levels left, 20
                // stays and 21 goes. Check() must have run, or the list dereferenced here might be
                // missing.
                std::erase_if(*(*levels)[chapter], [count](int level) { return level > count; });
            } else {
                levels->Remove(chapter);
            }
        }
    }
}

// What the big levels that the player has cleared would have paid, had there been bonuses then.
int BonusesOwed(const PlayerArchiveData& data) {
    int sum = 0;
    // The set makes a chapter that is listed twice pay once.
    for (const int chapter : std::set<int>(data.Pass->PassChapter->begin(), data.Pass->PassChapter->end())) {
        const auto* bigLevels = App::Data().LoadChapterBigLevel(chapter);
        if (!bigLevels) continue;
        for (const auto& [id, bigLevel] : *bigLevels) {
            if (data.IsBigLevelComplete(chapter, id)) sum += bigLevel->ExtraGold;
        }
    }
    return sum;
}

void SelectActivity(PlayerArchiveData& data, int chapter) {
    data.Preference->LastSelectChapterActivity = chapter;
    data.Preference->LastSelectLevelActivity = 1;
}

}  // namespace

bool PlayerArchiveChecker::Check(const VersionParse& oldVersion, const VersionParse& newVersion) {
    const std::string path = GlobalData::DataPAPath();
    Outcome outcome = Outcome::NoArchive;
    if (VersionParse::Compare(newVersion, oldVersion) > 0) {
        outcome = Upgrade(oldVersion, newVersion);
    } else if (LoadBin(path)) {
        outcome = Outcome::Ready;
    }

    // Unsaved does not come in here: that archive is held in memory, and a new one must not
    // replace it.
    if (outcome == Outcome::NoArchive) {
        if (Exists(path)) {
            SetAside(path);
        } else {
            Log::Info("PlayerArchive Does Not Exist, So App First Initialize.");
        }
        outcome = CreateNew(path);
    }
    return outcome == Outcome::Ready;
}

auto PlayerArchiveChecker::Upgrade(const VersionParse& oldVersion, const VersionParse& newVersion) -> Outcome {
    Log::Info("更新存档：{} => {}", oldVersion.ToString(), newVersion.ToString());
    try {
        return UpdateToNew(oldVersion, newVersion);
    } catch (const std::exception& failure) {
        Log::Error("The archive cannot be upgraded: {}", failure.what());
        return Outcome::NoArchive;
    }
}

auto PlayerArchiveChecker::UpdateToNew(const VersionParse& oldVersion, const VersionParse& newVersion) -> Outcome {
    const std::string path = GlobalData::DataPAPath();
    std::optional<Archive> data = LoadBin(path);
    const bool isCurrentForm = data.has_value();
    if (!data) data = LoadJson(path);
    // Asked after both readings of this path and before the older files are tried, as one of those
    // could fill data and hide that this file failed.
    const bool isUnreadable = !data && Exists(path);
    if (!data) data = LoadJson(OldJsonPath());
    const bool isJsonUnreadable = !data && Exists(OldJsonPath());
    if (!data) data = LoadProtobuf(OldBinaryPath());
    if (!data) return Outcome::NoArchive;

    // With the preferences lost, only the archive knows which repairs, and which bonuses, it has had.
    const VersionParse from = oldVersion.IsNull() ? VersionParse(data->Version.value_or("")) : oldVersion;
    // An older form goes on even when its version is current, because it still has to be written
    // in the present form.
    if (isCurrentForm && VersionParse::Compare(newVersion, from) <= 0) return Outcome::Ready;

    FixedPlayerArchive(*data, from, newVersion);
    // What had to be passed over is newer than what stands in for it, and may yet be rescued.
    if (isUnreadable) SetAside(path);
    // Both moves come before Store, which writes to path, and before DeleteOldFiles, which would
    // remove the old JSON file.
    if (isJsonUnreadable) SetAside(OldJsonPath());
    const Outcome outcome = Store(std::move(*data), path);
    if (outcome == Outcome::Ready) DeleteOldFiles();
    return outcome;
}

auto PlayerArchiveChecker::CreateNew(const std::string& path) -> Outcome {
    Log::Info("创建新的存档：{}", path);
    return Store(Archive::CreateDefault(), path);
}

auto PlayerArchiveChecker::Store(Archive data, const std::string& path) -> Outcome {
    if (Serializer::ToFile(data, path)) return Outcome::Ready;
    // The older files stay in this case, since UpdateToNew deletes them on Ready alone.
    App::Data().HoldUnsavedArchive(std::move(data));
    return Outcome::Unsaved;
}

// The repairs run from oldest to newest and add up: an archive from 3.8.6 skips the gold, the free
// revive and the first unlocks, but gets everything from 3.8.7 on. A version equal to the one
// named is past that repair, except for 3.0.19, which is included.
void PlayerArchiveChecker::FixedPlayerArchive(Archive& data, const VersionParse& oldVersion,
                                              const VersionParse& newVersion) {
    const auto isBefore = [&oldVersion](const char* version) {
        return VersionParse::Compare(oldVersion, VersionParse(version)) < 0;
    };

    // Comes first, because the steps below dereference parts and lists without asking.
    data.Check();
    data.Version = newVersion.Version();
    DropRemovedLevels(*data.Pass);
    std::erase_if(*data.Purchase->PurchasedItemIDs, [](int item) { return !App::Data().HasItem(item); });

    if (VersionParse::Compare(oldVersion, VersionParse("3.0.19")) <= 0) {
        data.Special->LastDailyRestoreTick = data.Special->LastRecoveryReviveCoinTick;
        data.Special->WatchAdsLotteryCnt = GlobalData::DailyWatchAdsLotteryCnt();
        data.DeviceID = Platform::Current().Info().deviceId;
    }
    if (isBefore("3.5.8")) data.Consumable->ChangeGold(BonusesOwed(data));
    if (isBefore("3.6.3")) data.Consumable->FreeRevive = 1;
    if (isBefore("3.8.4")) {
        for (const int chapter : {1001, 1002}) data.Pass->UnlockChapter(chapter);
    }
    if (isBefore("3.8.7")) SelectActivity(data, 1004);
    if (isBefore("3.9.4")) {
        // Check() replaces only values of zero or less, so older positive settings have to be
        // overwritten here.
        data.Dynamic->ads_start_coolingtime = 60;
        data.Dynamic->ads_end_coolingtime = 30;
    }
    if (isBefore("3.9.9")) {
        for (const int chapter : {1003, 1004}) data.Pass->UnlockChapter(chapter);
    }
    // Must follow the 3.8.7 step: an archive from before both is first given 1004 and ends with
    // 1001.
    if (isBefore("4.0.6")) SelectActivity(data, 1001);

    data.Special->LotteryCnt = 0;
    // Not tied to a version: each repaired archive goes back to the default role, trail, chapter
    // and level.
    data.SetSelectLastChapterAndBigLevel();
}

auto PlayerArchiveChecker::LoadBin(const std::string& path) -> std::optional<Archive> {
    return Exists(path) ? Serializer::FromFile<Archive>(path) : std::nullopt;
}

auto PlayerArchiveChecker::LoadJson(const std::string& path) -> std::optional<Archive> {
    return LoadOldForm(path, &Serializer::FromJson<Archive>, "UpdateJsonToNew");
}

auto PlayerArchiveChecker::LoadProtobuf(const std::string& path) -> std::optional<Archive> {
    return LoadOldForm(path, &ReadBinaryArchive, "UpdateProtobufToNew");
}
