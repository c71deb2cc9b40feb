/*
 * Stages the payout of a chest as one routine. OpenRewards triggers the animation, creates the
 * coins and starts PayOut, which waits for the lid, throws the coins into a cloud, lets them hover
 * and flies them to the counter. Listeners hear of each landing through FxAnimCallBack and of the
 * end through CallBack.
 */
#include "screens/settlement/LevelReward.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/settings/SetManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "level/effects/GlitchEffect.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr int kGoldPerCoin = 3;
constexpr int kMostCoins = 35;
constexpr float kCounterDepth = 15.0f;  // in front of the chest's camera

// In real seconds.
constexpr float kLidOpens = 1.0f;
constexpr float kAllSetOff = 0.3f;
constexpr float kHover = 1.0f;
constexpr float kFastestMove = 0.2f;
constexpr float kSlowestMove = 0.6f;
constexpr float kShrink = 0.3f;

Vec3 PlaceInCloud() {
    Random& random = Random::Visual();
    return {random.Range(-0.8f, 0.8f), random.Range(1.5f, 2.8f), random.Range(-0.8f, 0.8f)};
}

// The random duration keeps coins that leave close together from landing in step. Fly allows for
// the slowest.
Tween MoveCoin(Object& coin, Vec3 place, const Curve& ease) {
    return tween::LocalMove(coin, place, Random::Game().Range(kFastestMove, kSlowestMove)).SetEase(ease);
}

// When the coin at `index` sets off. They leave faster than frames come, so each has a delay of its own.
float SetOffTime(std::size_t index, std::size_t count) {
    // Of 30 coins, the one at index 0 leaves at once, index 15 after 0.15 seconds and the last
    // after 0.29.
    return kAllSetOff * static_cast<float>(index) / static_cast<float>(count);
}

// How long it takes them all to set off. A bonus too small for a coin waits for none.
float AllSetOff(std::size_t count) {
    return count == 0 ? 0.0f : kAllSetOff;
}

}  // namespace

void LevelReward::Describe(Fields<LevelReward>& fields) {
    fields.Add("anim_", &LevelReward::anim_)
        .Add("_camera", &LevelReward::_camera)
        .Add("BoxGo", &LevelReward::BoxGo)
        .Add("itemGroup", &LevelReward::itemGroup)
        .Add("rewardFx", &LevelReward::rewardFx)
        .Add("FxMoveCurve", &LevelReward::FxMoveCurve);
}

void LevelReward::OnCreate() {
    _inst = this;
    // HDR and bloom are read once, so a later change does not reach a stage that already exists.
    _camera->SetHdr(App::Set().HDR());
    _camera->GetComponent<Bloom>()->SetEnabled(App::Set().Bloom());
}

// Passing false leaves the box as it is and does not bring a hidden one back.
void LevelReward::Init(bool NotShowBox) {
    if (NotShowBox) BoxGo->SetActive(false);
}

void LevelReward::OpenRewards(int goldNumber, Ref<Object> goldTran) {
    _goldTran = goldTran;
    rewardNumber = goldNumber;
    anim_->SetTrigger("OpenRewards");

    rewardFxList.clear();
    // 100 gold makes 33 coins, 105 or more makes 35, and less than 3 makes none.
    for (int coin = 0; coin < std::min(goldNumber / kGoldPerCoin, kMostCoins); ++coin) {
        rewardFxList.push_back(Instantiate(rewardFx, {.parent = itemGroup}));
        rewardFxList.back()->SetLocalEuler(
            {0.0f, Random::Visual().Range(0.0f, 360.0f), Random::Visual().Range(-30.0f, 30.0f)});
    }
    StartRoutine(PayOut());
}

void LevelReward::Back() {
    GlitchEffect::Inst()->Glitch();
    ReRewards();
}

void LevelReward::ReRewards() {
    anim_->SetTrigger("Back");
}

Routine LevelReward::PayOut() {
    // A copy, because another OpenRewards would clear and refill the list during the waits.
    const Coins coins = rewardFxList;
    co_await RealSeconds(kLidOpens);
    co_await Burst(coins);
    co_await RealSeconds(kHover);
    co_await Fly(coins);
    CallBack();
}

Routine LevelReward::Burst(Coins coins) {
    for (std::size_t i = 0; i < coins.size(); ++i)
        MoveCoin(*coins[i], PlaceInCloud(), FxMoveCurve).SetDelay(SetOffTime(i, coins.size()));
    // Waits for the last departure, not the last arrival. The moves take at most 0.6 seconds and
    // so end within the hover that follows.
    co_await RealSeconds(AllSetOff(coins.size()));
}

Routine LevelReward::Fly(Coins coins) {
    co_await NextFrame();
    // Without a counter no worth is reported, but PayOut still goes on to CallBack.
    if (!_goldTran) co_return;
    const Vec3 counter = CounterPlace();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // The division drops the remainder: 100 gold over 33 coins is 3 each, 99 together. Inside
        // the loop there is at least one coin, so the divisor is not zero.
        const int worth = rewardNumber / static_cast<int>(coins.size());
        MoveCoin(*coins[i], counter, FxMoveCurve)
            .SetDelay(SetOffTime(i, coins.size()))
            .OnComplete({this, [this, worth] { FxAnimCallBack(worth); }});
    }
    co_await RealSeconds(AllSetOff(coins.size()) + kSlowestMove);
    for (const Ref<Object>& coin : coins)
        tween::Scale(*coin, Vec3(0.0f), kShrink).OnComplete({&*coin, &Object::Destroy});
}

// The point behind the counter, in the space that the coins move in.
Vec3 LevelReward::CounterPlace() const {
    // Two cameras are involved: the interface's turns the widget's position into pixels, and the
    // stage's own turns those pixels into a point at the fixed depth.
    const Vec3 pixel = App::UI().Root().Cam()->WorldToScreen(_goldTran->Position());
    return itemGroup->ToLocal(_camera->ScreenToWorld({pixel.x, pixel.y, kCounterDepth}));
}
