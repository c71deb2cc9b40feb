/*
 * Runs raw bytes through the game's own readers of archives, preferences and scenes, with an
 * engine that works in a scratch folder. Target::Make looks up a name in kTargets and builds the
 * target; Samples then gives inputs to start from, and Feed takes one input at a time. A refused
 * input makes Feed return false, while a failed check throws. The archive and scene targets keep
 * their engine from feed to feed, whereas the preferences target starts and stops one for every
 * input.
 */
#include "fuzz/Target.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "data/archive/BinaryArchive.h"
#include "data/archive/PlayerArchiveChecker.h"
#include "data/format/Serializer.h"
#include "drive/Failure.h"
#include "drive/ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedPlatform.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace std::string_literals;
using Archive = Vexa::Data::PlayerArchiveData;
namespace fs = std::filesystem;

namespace fuzz {
namespace {

// An engine whose data, and whose first content folder, are a scratch folder.
class EngineTarget : public Target {
protected:
    void StopEngine() { _engine.reset(); }
    // emplace destroys an engine that is still there before it builds the next, so StartManagers
    // can be called again for a relaunch.
    void StartEngine(Registry classes = {}) { _engine.emplace(_platform, std::move(classes)); }

    // As far as the managers and the archive: no frame runs.
    void StartManagers() {
        StartEngine(MakeGameRegistry());
        StartGame({});
        Vexa::App::Resource().UpdateAsset({});
    }

    fs::path Write(const std::string& name, const std::string& bytes) const {
        fs::path path = fs::path(_folder.Path()) / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before a reader opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    PlatformInfo Describe() const {
        PlatformInfo info = MakePlatformInfo({.dataDir = _folder.Path()});
        info.contentFolders.insert(info.contentFolders.begin(), _folder.Path());
        return info;
    }

    // The order of these three matters: Describe reads the folder's path while the platform is
    // being built, and on the way out the engine goes first, then the platform, then the folder.
    drive::ScratchFolder _folder;
    SimulatedPlatform _platform{Describe()};
    std::optional<Engine> _engine;
};

// Whatever is read goes through every repair there is, and must then survive being saved.
class ArchiveTarget : public EngineTarget {
public:
    using Reader = Archive (*)(std::string_view);
    using Sampler = std::string (*)();

    ArchiveTarget(Reader read, Sampler sample) : _read(read), _sample(sample) { StartManagers(); }

    std::vector<std::string> Samples() override { return {_sample()}; }

    bool Feed(const std::string& bytes) override {
        Archive archive;
        try {
            archive = _read(bytes);
        } catch (const std::exception&) {
            return false;
        }
        // From here on nothing is caught: the reader has accepted the bytes, so an exception out
        // of the repairs or the saving is a fault and not a refusal.
        PlayerArchiveChecker::FixedPlayerArchive(archive, VersionParse("3.0.0"), VersionParse("4.0.0"));
        const std::string saved = Serializer::ToBytes(archive);
        if (Serializer::FromBytes<Archive>(saved).Consumable->Gold != archive.Consumable->Gold)
            throw drive::Failure("saving changed the gold");
        return true;
    }

private:
    Reader _read;
    Sampler _sample;
};

Archive Veteran() {
    Archive archive = Archive::CreateDefault();
    for (const int level : {1, 2, 3, 4}) archive.Pass->AddPassedLevel(1, level);
    (*archive.Pass->ChapterLevelChallenge)[1].emplace(1);
    return archive;
}

std::string EncipheredSample() {
    return Serializer::ToBytes(Veteran());
}

std::string JsonSample() {
    return Serializer::ToJson(Veteran());
}

// Nothing writes this form any more.
std::string BinarySample() {
    const std::string preference = "\x0a\x02\x18\x02";
    // This one holds zero bytes, so it needs the s suffix; as a plain literal it would end at the
    // first of them.
    const std::string pass =
        "\x12\x18\x0a\x06\x08\x01\x10\x01\x10\x02\x12\x01\x01"
        "\x22\x0b\x08\x01\x12\x07\x08\x01\x1d\x00\x00\x48\x41"s;
    const std::string purchase = "\x1a\x04\x08\x01\x08\x65";
    const std::string consumable = "\x22\x05\x08\x09\x18\xbc\x05";
    return preference + pass + purchase + consumable;
}

class PreferencesTarget : public EngineTarget {
public:
    std::vector<std::string> Samples() override {
        return {R"({"Audio": 1, "AppVersion": "4.1.0", "Volume": 0.25, "Name": "\u00e9", "Old": null, "On": true})"};
    }

    bool Feed(const std::string& bytes) override {
        const fs::path path = Write("preferences.json", bytes);
        StartEngine();
        for (const char* key : {"Audio", "AppVersion", "Volume", "Name"}) {
            // Every key is read as all three types, whatever the file gave it. The string goes to
            // a key of its own, since the next two lines write over the original.
            Preferences::SetString("Copy"s + key, Preferences::GetString(key));
            Preferences::SetInt(key, Preferences::GetInt(key));
            Preferences::SetFloat(key, Preferences::GetFloat(key));
        }
        if (!Preferences::Save()) throw drive::Failure("the preferences cannot be saved");
        StopEngine();
        // remove tells whether the file existed: a damaged copy set aside means that the input was
        // refused. Deleting it also keeps it from counting against the next input.
        return !fs::remove(path.string() + ".damaged");
    }
};

// Loads a scene into the game, so that its components are made, enabled and destroyed again.
class SceneTarget : public EngineTarget {
public:
    SceneTarget() {
        Write("scenes/Nothing.yaml", "[]");
        StartManagers();
    }

    std::vector<std::string> Samples() override {
        std::vector<std::string> samples;
        for (const char* folder : {"scenes/Levels", "scenes/Dev"}) {
            for (const std::string& name : content::List(folder, ".yaml"))
                samples.push_back(content::ReadFile(fmt::format("{}/{}.yaml", folder, name)));
        }
        return samples;
    }

    bool Feed(const std::string& bytes) override {
        // The engine keeps each file that it has parsed, so every scene needs a new name, and memory a relaunch.
        constexpr int kScenesPerLaunch = 2000;
        if (++_count % kScenesPerLaunch == 0) StartManagers();
        // Names run from 0 to 1999 and start over with the relaunch above, whose new engine has
        // not parsed the old files. The 2000th feed relaunches and is named 0.
        const std::string name = std::to_string(_count % kScenesPerLaunch);
        Write("scenes/" + name + ".yaml", bytes);
        try {
            Scene::LoadNow(name);
        } catch (const ContentError&) {
            return false;
        }
        // Changing to the empty scene takes the loaded one down within this feed, so a fault in
        // its destruction is blamed on the right input.
        Scene::LoadNow("Nothing");
        return true;
    }

private:
    int _count = 0;
};

template <class Kind, auto... arguments>
std::unique_ptr<Target> MakeTarget() {
    return std::make_unique<Kind>(arguments...);
}

// The table holds plain functions, so that listing the names starts no engine; one is built when
// Make calls its entry.
constexpr std::pair<std::string_view, std::unique_ptr<Target> (*)()> kTargets[] = {
    {"archive", MakeTarget<ArchiveTarget, Serializer::FromBytes<Archive>, EncipheredSample>},
    {"json_archive", MakeTarget<ArchiveTarget, Serializer::FromJson<Archive>, JsonSample>},
    {"binary_archive", MakeTarget<ArchiveTarget, Vexa::Data::ReadBinaryArchive, BinarySample>},
    {"preferences", MakeTarget<PreferencesTarget>},
    {"scene", MakeTarget<SceneTarget>},
};

}  // namespace

std::vector<std::string> Target::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : kTargets) names.emplace_back(name);
    return names;
}

std::unique_ptr<Target> Target::Make(std::string_view name) {
    for (const auto& [known, make] : kTargets) {
        if (known == name) return make();
    }
    throw drive::Failure("there is no target {}", name);
}

}  // namespace fuzz
