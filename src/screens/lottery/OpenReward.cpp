/*
 * Draws a prize from the lottery, builds an object to show it and starts the opening animation.
 * OpenRewards does this in one call: getdata swaps the old prize for the new one and sets its name
 * and light, then the trigger is set and CallBack runs. ReRewards only plays the chest back, so
 * the last prize object stays until the next draw replaces it.
 */
#include "screens/lottery/OpenReward.h"

#include "data/DataManager.h"
#include "data/language/LocalizationManger.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/SceneSprite.h"
#include "engine/ui/SceneText.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/SpriteDatabase.h"
#include "level/rotators/AutoRotate.h"
#include "screens/lottery/ChestController.h"

using namespace engine;
using namespace Vexa;

namespace {

// Columns of the lottery's table.
constexpr int kMenuOdds = 1;
constexpr int kAfterLevelOdds = 2;

constexpr float kBallScale = 1.6f;
constexpr Vec3 kBallSpin{60.0f, 60.0f, 0.0f};
constexpr float kIconScale = 0.4f;

Ref<Object> CreateIcon() {
    const Ref<Object> icon = App::Resource().Create("Chest", "3DIcon");
    icon->SetLocalScale(Vec3(kIconScale));
    return icon;
}

}  // namespace

void OpenReward::Describe(Fields<OpenReward>& fields) {
    fields.Add("anim_", &OpenReward::anim_)
        .Add("gotItemText", &OpenReward::gotItemText)
        .Add("itemGroup", &OpenReward::itemGroup)
        .Add("trail_database", &OpenReward::trail_database)
        .Add("chestcolor", &OpenReward::chestcolor);
}

// The prize is in place before the trigger, so the animation never opens on the old one. CallBack
// does not wait for the animation to end.
void OpenReward::OpenRewards(bool isMain) {
    getdata(isMain);
    anim_->SetTrigger("OpenRewards");
    CallBack();
}

void OpenReward::ReRewards() {
    anim_->SetTrigger("Back");
}

void OpenReward::getdata(bool isMain) {
    const Data::ItemData& item = *App::Data().LoadItem(App::Data().Lottery(isMain ? kMenuOdds : kAfterLevelOdds));
    if (go) go->Destroy();
    go = CreatePrize(item);
    // Keeping the local pose preserves the scale that CreatePrize gave; the next line then centres
    // the prize in the group.
    go->SetParent(itemGroup, Keep::LocalPose);
    go->SetLocalPosition(Vec3(0.0f));
    gotItemText->SetText(LocalizationManger::Init().GetText(item.DisplayName));
    // The quality's number serves directly as an index into the chest's colours.
    chestcolor->SetColor(static_cast<int>(item.Quality));
}

// A prize that has no model of its own is shown as a plain icon.
Ref<Object> OpenReward::CreatePrize(const Data::ItemData& item) const {
    // A trail uses the shared icon too, but with its own sprite in place of the prefab's.
    if (item.Type == Data::ItemType::Trail) {
        const Ref<Object> icon = CreateIcon();
        icon->GetComponent<SceneSprite>()->SetSprite(trail_database->find(item.ResourceName));
        return icon;
    }

    const bool isBall = item.Type == Data::ItemType::Ball;
    const char* type = isBall ? "SkinBall" : "Chest";
    // Looked up before creating, so an item without a prefab falls back to the icon with its
    // sprite unchanged.
    if (!App::Resource().GetPrefab(type, item.ResourceName)) return CreateIcon();
    const Ref<Object> model = App::Resource().Create(type, item.ResourceName);
    // Only balls are enlarged and set spinning; other models keep the scale of their prefab.
    if (isBall) {
        model->SetLocalScale(Vec3(kBallScale));
        model->AddComponent<AutoRotate>()->speed = kBallSpin;
    }
    return model;
}
