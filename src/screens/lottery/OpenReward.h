#pragma once

#include "engine/core/Hook.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SceneText;
}  // namespace engine

namespace Vexa::Data {
struct ItemData;
}

class ChestController;
class SpriteDatabase;

// The lottery's chest. The prize is drawn, granted and put inside at once; the animation then takes its time to
// give it away.
class OpenReward : public engine::Component {
public:
    static void Describe(engine::Fields<OpenReward>& fields);

    // The one that was created last.
    static engine::Ref<OpenReward> Inst() { return _inst; }

    // The menu's chest and the one after a level have different odds.
    void OpenRewards(bool isMain);
    // Closes the chest for the next draw.
    void ReRewards();

    engine::Hook<> CallBack;  // after each draw

private:
    void OnCreate() override { _inst = this; }

    void getdata(bool isMain);
    engine::Ref<engine::Object> CreatePrize(const Vexa::Data::ItemData& item) const;

    static inline engine::Ref<OpenReward> _inst;

    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::SceneText> gotItemText;
    engine::Ref<engine::Object> itemGroup;
    engine::Ref<SpriteDatabase> trail_database;
    engine::Ref<ChestController> chestcolor;

    engine::Ref<engine::Object> go;  // the prize on show
};
