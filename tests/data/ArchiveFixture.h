#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/format/Serializer.h"
#include "engine/platform/Preferences.h"
#include "engine/time/Time.h"
#include "framework/resource/ResourceManager.h"
#include "support/GameTest.h"

// The game before its launch, so that a test can lay out the files of a returning player first.
class ArchiveFixture : public GameTest {
protected:
    using ArchiveData = Vexa::Data::PlayerArchiveData;

    void SetUp() override { StartEngine(); }

    static Vexa::ArchiveManager& Archive() { return Vexa::App::Archive(); }
    static std::int64_t SecondsAgo(int seconds) {
        return engine::Time::LocalTicks() - seconds * engine::kTicksPerSecond;
    }

    std::string PathOf(const std::string& extension) const {
        return platformInfo.dataFolder + "/Data/PlayerArchive." + extension;
    }

    void PutFile(const std::string& extension, const std::string& bytes) {
        ASSERT_TRUE(engine::files::WriteAtomically(PathOf(extension), bytes));
    }

    // The archive, and the version that the preferences remember.
    void PutArchive(const ArchiveData& archive, const std::string& lastVersion = "4.1.0") {
        PutFile("bin", Serializer::ToBytes(archive));
        engine::Preferences::SetString("AppVersion", lastVersion);
    }

    ArchiveData Saved() const { return Serializer::FromFile<ArchiveData>(PathOf("bin")).value(); }

    void Boot() {
        Launch();
        BootToMenu();
    }

    // The archive's part of the boot alone, without a frame: for the tests that start many times.
    void LoadArchive() {
        Launch();
        Vexa::App::Resource().UpdateAsset({});
        Archive().UpdateData();
    }
};
