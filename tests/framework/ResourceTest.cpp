// The template listing, the pools, and the sounds that live in them.
#include <filesystem>

#include "data/settings/GlobalData.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Node.h"
#include "framework/resource/ElementBehavior.h"
#include "framework/resource/PoolManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/AudioRecycle.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/TimeManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;

namespace {

// The templates are written in the constructor because gtest runs it before SetUp. They cover four
// cases: Crate carries ElementBehavior itself, Box gets it through use, Unmarked has none, and
// Broken names a component that does not exist.
class ResourceTest : public GameTest {
protected:
    ResourceTest() {
        WriteContent("templates/Game/Parts/Crate.yaml", "ElementBehavior: {}");
        WriteContent("templates/Game/Box.yaml", "use: Game/Parts/Crate");
        WriteContent("templates/Game/Unmarked.yaml", "tag: Loose");
        WriteContent("templates/Game/Broken.yaml", "NoSuchComponent: {}");
    }

    static Ref<Object> Box() { return App::Resource().CreateWithGame("Box"); }
    static int ParkedBoxes() { return App::Pool().Count("Game", "Box"); }
};

TEST_F(ResourceTest, AFolderListsItsTemplatesWhichAreReadOnlyWhenUsed) {
    const Ref<Object> box = Box();
    EXPECT_EQ(box->Name(), "Box");
    EXPECT_EQ(box->GetComponent<Element::ElementBehavior>()->FullName(), "[Game]Box");

    // Crate lies in a subfolder, so it is not listed even though Box can use it. The folder name
    // is matched by case.
    EXPECT_FALSE(App::Resource().GetPrefab("Game", "Parts/Crate"));
    EXPECT_FALSE(App::Resource().GetPrefabs("game"));
    // Broken is in the same folder as Box, which was created above, so a faulty template throws
    // when it is used and does not spoil the others.
    EXPECT_THROW(App::Resource().CreateWithGame("Broken"), ContentError);
    EXPECT_THROW(App::Resource().CreateWithGame("Missing"), std::runtime_error);
}

TEST_F(ResourceTest, ParkedObjectsComeBackNewestFirstAndOnlyOnce) {
    const Ref<Object> first = Box(), second = Box(), lost = Box();
    // first is recycled twice but parked once, so the stack is first, second, lost.
    for (const Ref<Object>& box : {first, second, first, lost}) App::Resource().Recycle(*box);
    EXPECT_EQ(first->Path(), "PoolRoot/Box");
    EXPECT_FALSE(first->IsActive());
    lost->DestroyNow();
    // A destroyed object keeps its entry, hence 3 and not 2. The next Box() passes over the dead
    // entry and hands out second, then first, and then has to make a new one.
    EXPECT_EQ(ParkedBoxes(), 3);

    EXPECT_EQ(Box(), second);
    EXPECT_EQ(Box(), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_NE(Box(), first);

    // first is parked under PoolRoot and survives the scene change, while second, which is still
    // in use, is destroyed and its Ref turns false.
    App::Resource().Recycle(*first);
    OpenScene("Dev/Empty");
    EXPECT_FALSE(second) << "what was handed out goes with its scene";
    EXPECT_EQ(Box(), first);
}

TEST_F(ResourceTest, PoolsAreToppedUpAndCleared) {
    const Ref<Object> box = Box();
    App::Resource().Recycle(*box);
    // PreCreate tops up to a total: one box is parked, so asking for 3 adds two, and asking for 2
    // afterwards neither adds nor removes.
    App::Resource().PreCreate("Game", "Box", 3);
    App::Resource().PreCreate("Game", "Box", 2);
    EXPECT_EQ(ParkedBoxes(), 3);

    App::Pool().Clear("Game", "Other");
    App::Pool().Clear("Audio");
    EXPECT_EQ(ParkedBoxes(), 3);
    App::Pool().Clear("Game");
    EXPECT_EQ(ParkedBoxes(), 0);
    EXPECT_FALSE(box);

    const Ref<Object> unmarked = App::Resource().CreateWithGame("Unmarked");
    // Without an ElementBehavior there is no pool to return to: Push throws, whereas Recycle
    // destroys the object.
    EXPECT_THROW(App::Pool().Push(*unmarked), std::runtime_error);
    App::Resource().Recycle(*unmarked);
    EXPECT_FALSE(unmarked);
}

TEST_F(ResourceTest, SavingNeverTouchesTheOldArchiveFile) {
    EXPECT_THROW(App::Resource().GetPlayerArchiveStream(), std::runtime_error);
    App::Resource().SavePlayerArchiveStream("old");
    const std::string oldFile = scratchFolder + "/link";
    // A hard link shares its data with the archive path. Saving in place would make the link 5
    // bytes long; staying at the 3 bytes of "old" proves that the new archive is a separate file.
    std::filesystem::create_hard_link(GlobalData::DataPAPath(), oldFile);

    App::Resource().SavePlayerArchiveStream("newer");
    EXPECT_EQ(App::Resource().GetPlayerArchiveStream(), "newer");
    EXPECT_EQ(std::filesystem::file_size(oldFile), 3u);
}

TEST_F(ResourceTest, AssetsLoadInALaterFrame) {
    Ref<AudioSnapshot> loaded;
    const auto keep = Action<Ref<AudioSnapshot>>::Unowned([&](Ref<AudioSnapshot> asset) { loaded = asset; });
    App::Resource().LoadAsync("Mixer/Paused", keep);
    App::Resource().LoadAsync("Mixer/Missing", keep);
    // The callback must not run inside LoadAsync, even for an asset that exists.
    EXPECT_FALSE(loaded);
    RunFrames(2);
    EXPECT_EQ(loaded->Name(), "Mixer/Paused");
    EXPECT_TRUE(TakeError("未找到该资源：Mixer/Missing"));
}

using SoundTest = GameTest;

TEST_F(SoundTest, MusicReplacesMusicAndOutlastsScenes) {
    BootToMenu();
    const Ref<Object> menuMusic = Scene::Find("MenuBGM");
    App::Sound().PlayGameBGM();
    OpenScene("Dev/Empty");
    EXPECT_FALSE(menuMusic->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(Scene::Find("GameBGM")->GetComponent<AudioSource>()->IsPlaying());

    App::Sound().PlayMenuBGM();
    // The menu music object was stopped, not destroyed, so the Ref taken before the scene change
    // plays again.
    EXPECT_TRUE(menuMusic->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(Scene::Find("GameBGM"));
}

TEST_F(SoundTest, EveryOneShotPlaysAndParksItselfInGameTime) {
    using S = SoundManager;
    OpenScene("Dev/Empty");
    App::Time().SetPause(true);
    for (const auto play :
         {&S::PlayWallHit, &S::PlayWallHit, &S::PlayEnemyDead, &S::PlayCheckPoint, &S::PlaySnaperCharge,
          &S::PlaySnaperStopShoot, &S::PlaySnaperMoveShoot, &S::PlayInjured, &S::PlayDead, &S::PlayTurnBlue,
          &S::PlayTurnOrange, &S::PlayGetBonus, &S::PlayGunShoot, &S::PlayGunShoot2, &S::PlayGunReloadA}) {
        (App::Sound().*play)();
        // A sound just started is the newest root object, so back() is the one to look at.
        EXPECT_TRUE(Scene::Roots().back()->GetComponent<AudioSource>()->IsPlaying()) << Scene::Roots().back()->Name();
    }
    // Five seconds pass while the game is paused, and no sound may park itself until game time
    // runs again.
    RunFor(5.0);
    EXPECT_EQ(App::Pool().Count("Audio", "Hit1"), 0);

    App::Time().SetPause(false);
    RunFor(5.0);
    EXPECT_EQ(App::Pool().Count("Audio", "Hit1"), 2);
    EXPECT_FALSE(Scene::FindComponent<Vexa::Common::AudioRecycle>());
}

}  // namespace
