#pragma once

#include <optional>
#include <string>

#include "data/archive/PlayerArchiveData.h"
#include "data/archive/VersionParse.h"

// Looks after the archive's files at start-up. Over the years the archive has been a Protocol Buffers file (.bytes),
// plain JSON (.json, then .bin) and now enciphered JSON (.bin); this brings any of them up to the running version.
//
// It never destroys what a player has: older files go only after the new one is written, and a file that cannot be
// used is kept under another name.
class PlayerArchiveChecker {
public:
    using Archive = Vexa::Data::PlayerArchiveData;

    // Afterwards the data manager can load an archive. False when the disk refused it, and it is only in memory.
    static bool Check(const VersionParse& oldVersion, const VersionParse& newVersion);

    // The repairs that an archive of the old version needs.
    static void FixedPlayerArchive(Archive& data, const VersionParse& oldVersion, const VersionParse& newVersion);

private:
    enum class Outcome { Ready, Unsaved, NoArchive };

    static Outcome Upgrade(const VersionParse& oldVersion, const VersionParse& newVersion);
    static Outcome UpdateToNew(const VersionParse& oldVersion, const VersionParse& newVersion);
    static Outcome CreateNew(const std::string& path);
    static Outcome Store(Archive data, const std::string& path);

    // None for a missing file and, after a line in the log, for one that is not in that form.
    static std::optional<Archive> LoadBin(const std::string& path);
    static std::optional<Archive> LoadJson(const std::string& path);
    static std::optional<Archive> LoadProtobuf(const std::string& path);
};
