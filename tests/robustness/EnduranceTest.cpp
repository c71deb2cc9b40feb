// Long play and damaged files. These do without GameTest, whose record of the log and the bus would itself grow.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "drive/Script.h"
#include "drive/pilot/Battles.h"
#include "engine/Engine.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "fuzz/Target.h"
#include "robustness/Soak.h"

using namespace engine;
using Vexa::App;

namespace {

// As the driver counts them.
std::size_t GlResourceCount() {
    constexpr GLuint kHighestName = 100'000;
    std::size_t count = 0;
    for (GLuint name = 1; name < kHighestName; ++name) {
        for (const auto exists : {glIsBuffer, glIsTexture, glIsFramebuffer, glIsVertexArray, glIsProgram})
            count += exists(name);
    }
    return count;
}

struct Census {
    std::size_t objects = Scene::ObjectCount();
    std::size_t listeners = App::Event().ListenerCount();
    std::size_t tweens = GetSystem<TweenPlayer>().PlayingCount();
    std::size_t glResources = GlResourceCount();
    std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;  // 0 under the sanitizers, which have their own heap

    void Print(int loads) const {
        fmt::print("after {:3} loads: {} objects, {} listeners, {} tweens, {} GL resources, {} KB\n", loads, objects,
                   listeners, tweens, glResources, bytes / 1024);
    }
};

TEST(Endurance, LoadingLevelsLeavesNothingBehind) {
    const drive::ScratchFolder folder;
    SimulatedPlatform platform(MakePlatformInfo({.dataDir = folder.Path()}));
    platform.SetWindowSize({135, 240});
    const Engine engine(platform, MakeGameRegistry());
    StartGame({});
    drive::Driver driver(platform);

    drive::Play(driver, "until panel StartPanel");

    std::vector<std::pair<int, int>> bigLevels;
    for (const auto& [chapter, ofChapter] : App::Data().LoadChapterBigLevel()) {
        for (const auto& [bigLevel, data] : ofChapter) bigLevels.emplace_back(chapter, bigLevel);
    }
    if (!IsSoak()) bigLevels = {{1, 2}};

    // A lap wins every level of those, with the same luck each time, and ends in the menu.
    int loads = 0;
    const auto playLap = [&] {
        for (const auto& [chapter, bigLevel] : bigLevels) {
            Random::Game().Seed(1);
            App::Archive().AppendStrength(1);
            drive::StartBigLevel(driver, chapter, bigLevel);
            for (auto left = App::Data().LoadChapterLevels(chapter, bigLevel).size(); left > 0; --left, ++loads) {
                drive::WinLevel(driver);
                Graphics::Draw();
            }
        }
        drive::Play(driver, "until panel SettlementPanel \n wait 10");
        App::Battle().EndGame();
        drive::Play(driver, "until panel StartPanel \n wait 5");
        Graphics::Draw();
        Census().Print(loads);
    };

    // Templates, shaders and pools are made on first use, and kept.
    for (int lap = 0; lap < 3; ++lap) playLap();
    const Census before;
    const int firstLoads = loads;
    while (loads < firstLoads + (IsSoak() ? 200 : 9)) playLap();
    const Census after;

    // Pools hold the most that was ever needed at once, and a rare effect is first drawn late: both creep a little.
    EXPECT_LE(after.objects, before.objects + 20);
    EXPECT_EQ(after.listeners, before.listeners);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_LE(after.glResources, before.glResources + 8);
    EXPECT_LE(after.bytes, before.bytes + 1'000'000);
}

// Changes a byte, drops a stretch, or repeats one.
std::string Mutate(std::string bytes, Random& random) {
    const int size = static_cast<int>(bytes.size());
    const int place = random.Range(0, size);
    const int length = random.Range(1, 20);
    switch (random.Range(0, 3)) {
        case 0: return bytes.replace(place, 1, 1, static_cast<char>(random.Bits()));
        case 1: return bytes.erase(place, length);
        default: return bytes.insert(place, bytes.substr(random.Range(0, size), length));
    }
}

class DamagedFiles : public testing::TestWithParam<std::string> {};

TEST_P(DamagedFiles, AreReadOrRefused) {
    const auto target = fuzz::Target::Make(GetParam());
    const std::vector<std::string> samples = target->Samples();
    EXPECT_TRUE(target->Feed(samples.front()));

    Random random;
    int refusals = 0;
    for (std::size_t i = 0; i < 200; ++i) refusals += target->Feed(Mutate(samples[i % samples.size()], random)) ? 0 : 1;
    EXPECT_GT(refusals, 0);
    for (const char bracket : {'[', '{', '\x12'}) EXPECT_FALSE(target->Feed(std::string(100'000, bracket)));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(fuzz::Target::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
