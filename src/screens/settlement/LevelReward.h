#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Hook.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

// The chest of a first clear, on a stage with a camera of its own. It throws out coins, which then fly to the gold
// counter. It is only a show: the archive has been paid before.
class LevelReward : public engine::Component {
public:
    static void Describe(engine::Fields<LevelReward>& fields);

    // The one that was created last.
    static engine::Ref<LevelReward> Inst() { return _inst; }

    void Init(bool NotShowBox);
    // `goldTran` is the widget that the coins fly to.
    void OpenRewards(int goldNumber, engine::Ref<engine::Object> goldTran);
    // Closes the chest under a glitch.
    void Back();
    // Just closes it.
    void ReRewards();

    engine::Hook<int> FxAnimCallBack;  // a coin has arrived, and is worth this much
    engine::Hook<> CallBack;           // all have

private:
    using Coins = std::vector<engine::Ref<engine::Object>>;

    void OnCreate() override;

    engine::Routine PayOut();
    engine::Routine Burst(Coins coins);
    engine::Routine Fly(Coins coins);
    engine::Vec3 CounterPlace() const;

    static inline engine::Ref<LevelReward> _inst;

    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Object> BoxGo;
    engine::Ref<engine::Object> itemGroup;
    engine::Template rewardFx;
    engine::Curve FxMoveCurve;

    Coins rewardFxList;
    engine::Ref<engine::Object> _goldTran;
    int rewardNumber = 0;
};
