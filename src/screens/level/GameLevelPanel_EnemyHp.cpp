/*
 * Shows an enemy's health as a row of pips plus markers for further rows, and animates each loss.
 * A hit brings the bar back to full view, redraws it if its figures are out of step, and then
 * plays the loss either within the row or across rows. Spent pips and markers stay in their lists
 * until the next redraw, so indices always count from the front. The bar fades after a quiet
 * second and destroys itself when the enemy dies or vanishes.
 */
#include "screens/level/GameLevelPanel_EnemyHp.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "screens/common/ScreenTools.h"
#include "screens/level/GameLevelPanel.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kShownGameSeconds = 1.0f;
constexpr float kFlashHeight = 4.0f;

// In real seconds.
constexpr float kFade = 0.4f;
constexpr float kFlash = 0.3f;
constexpr float kInTurn = 0.1f;
constexpr float kRefill = 0.15f;
constexpr float kAfterDeath = 0.3f;

// Health as the bar shows it. A living enemy always has a pip: 20 is one marker and a full row of ten.
struct Rows {
    // With rows of ten, 23 gives two markers and three pips, and 0 gives none of either.
    Rows(int hp, int rowLength) : markers(std::max(hp - 1, 0) / rowLength), pips(hp - markers * rowLength) {}

    // Must stay declared before `pips`: members are initialised in the order of declaration, and
    // `pips` is worked out from this one.
    int markers;
    int pips;
};

void DestroyAll(std::vector<Ref<Image>>& images) {
    for (const Ref<Image>& image : std::exchange(images, {})) image->Owner().DestroyNow();
}

}  // namespace

void GameLevelPanel_EnemyHp::Describe(Fields<GameLevelPanel_EnemyHp>& fields) {
    using Bar = GameLevelPanel_EnemyHp;
    fields.Add("rootPanel", &Bar::rootPanel)
        .Add("cg", &Bar::cg)
        .Add("hpCor", &Bar::hpCor)
        .Add("dmgCor", &Bar::dmgCor)
        .Add("hpImg", &Bar::hpImg)
        .Add("group", &Bar::group)
        .Add("hpPoint", &Bar::hpPoint)
        .Add("hpPointGroup", &Bar::hpPointGroup)
        .Add("hpMaxNumber", &Bar::hpMaxNumber);
}

void GameLevelPanel_EnemyHp::OnCreate() {
    if (App::Battle().playerMode() == LevelPlayerMode::Ball) Owner().SetActive(false);
}

void GameLevelPanel_EnemyHp::OnLateFrame() {
    if (targetTf) {
        Follow();
    } else if (_shownHp > 0) {
        _destroy();  // The enemy has gone without a last hit.
    }
}

void GameLevelPanel_EnemyHp::Follow() {
    if (!_camera) _camera = Camera::Main();
    const Vec2 screenPoint = ToVec2(_camera->WorldToScreen(targetTf->Position()));
    Owner().SetLocalPosition(ToVec3(App::UI().Root().Canvas()->ScreenToLocal(screenPoint)));
}

void GameLevelPanel_EnemyHp::HpUpdate(Ref<Object> enemyTf, Vexa::Data::DamageType, int maxHp, int currentHp,
                                      int dmgHp) {
    tween::Kill(*cg);
    cg->SetAlpha(1.0f);
    Owner().SetActive(true);
    // The bar is redrawn for a new target, or when the health before the hit differs from what the
    // last hit left, as after healing. Otherwise the images stay and the loss plays on from them.
    if (std::exchange(targetTf, enemyTf) != enemyTf || currentHp != _shownHp) updateHpPoint(maxHp, currentHp);
    Follow();
    waitHideHp();
    HpUpdate(currentHp, currentHp - dmgHp);
}

void GameLevelPanel_EnemyHp::InitHpList() {
    DestroyAll(hps);
    for (int i = 0; i < hpMaxNumber; ++i) {
        hps.push_back(CopyWidget(*hpImg, *group));
        hps.back()->SetColor(kWhite.WithAlpha(0.0f));
    }
}

void GameLevelPanel_EnemyHp::updateHpPoint(int maxHp, int currentHp) {
    const Rows rows(currentHp, hpMaxNumber);
    InitHpList();
    for (int i = 0; i < hpMaxNumber; ++i) {
        // An enemy with less than a full row shows only as many pips as its maximum: with 4, the
        // other six are switched off.
        hps[i]->Owner().SetActive(i < maxHp);
        if (i < rows.pips) hps[i]->SetColor(hpCor);
    }
    DestroyAll(hpPoints);
    for (int i = 0; i < rows.markers; ++i) hpPoints.push_back(CopyWidget(*hpPoint, *hpPointGroup));
    _shownHp = currentHp;
}

void GameLevelPanel_EnemyHp::HpUpdate(int oldHp, int currentHp) {
    const Rows before(oldHp, hpMaxNumber);
    viewHp = before.pips;
    hpTimes = before.markers;
    // Overkill is cut off at zero. A hit of 5 on 3 health counts as a loss of 3, which stays
    // within the row.
    _shownHp = std::max(currentHp, 0);

    // From 12 health two pips are lit. A hit of 2 empties the row and goes to updateHp, while a
    // hit of 5 reaches into the next row and goes to CrossRows.
    if (const int loss = oldHp - _shownHp; loss <= viewHp) {
        updateHp(viewHp, viewHp - loss, currentHp > 0);
    } else {
        CrossRows(_shownHp);
    }
    // The delay leaves the bar up for a moment after the last hit.
    if (_shownHp == 0) tween::After(*this, kAfterDeath, {this, &GameLevelPanel_EnemyHp::_destroy});
}

void GameLevelPanel_EnemyHp::updateHp(int oldHp, int currentHp, bool isLife) {
    ClearTweener();
    FlashPips(oldHp, currentHp);
    if (currentHp > 0 || !isLife) return;

    FlashInTurn(hpPoints, hpTimes, hpTimes - 1);
    // The flashes are brought to their end first, because the refill drives the colour and height
    // of the same pips. All of them light up again: 12 health less 2 is 10, a full row without a
    // marker.
    ClearTweener();
    for (const Ref<Image>& pip : hps) Animate(*pip, hpCor, 1.0f, kRefill, 0.0f);
}

void GameLevelPanel_EnemyHp::CrossRows(int currentHp) {
    const Rows after(currentHp, hpMaxNumber);
    ClearTweener();
    FlashInTurn(hpPoints, hpTimes, after.markers);
    FlashPips(viewHp, after.pips);
    // Runs only if the new row has more lit pips than the old. From 12 to 7, pips 2 to 6 light up
    // after 0.1 to 0.5 seconds.
    for (int i = viewHp; i < after.pips; ++i) {
        Animate(*hps[i], hpCor, 1.0f, kFlash, static_cast<float>(i - viewHp + 1) * kInTurn);
    }
}

void GameLevelPanel_EnemyHp::FlashPips(int oldCount, int newCount) {
    for (int i = newCount; i < oldCount; ++i) hps.at(i)->SetColor(kWhite);
    FlashInTurn(hps, oldCount, newCount);
}

void GameLevelPanel_EnemyHp::FlashInTurn(const Images& images, int oldCount, int newCount) {
    for (int i = oldCount - 1; i >= newCount; --i) {
        // The last image goes first. From 5 to 3, index 4 starts at once and index 3 a tenth of a
        // second later; if the count has not fallen, nothing plays.
        Animate(*images.at(i), dmgCor, kFlashHeight, kFlash, static_cast<float>(oldCount - 1 - i) * kInTurn);
    }
}

void GameLevelPanel_EnemyHp::Animate(Image& image, Color color, float height, float seconds, float delay) {
    // Both tweens are kept so that ClearTweener can finish them before the next loss touches the
    // same image.
    doTweeners.push_back(tween::Tint(image, color, seconds).SetDelay(delay));
    doTweeners.push_back(tween::Scale(image.Owner(), tween::Axis::Y, height, seconds).SetDelay(delay));
}

void GameLevelPanel_EnemyHp::ClearTweener() {
    for (const Tween& running : std::exchange(doTweeners, {})) running.Complete();
}

void GameLevelPanel_EnemyHp::waitHideHp() {
    // Without this, the wait from an earlier hit would fade the bar too soon after a later one.
    waitHidehpCr.Stop();
    waitHidehpCr = CallAfter(kShownGameSeconds, {this, [this] { tween::Fade(*cg, 0.0f, kFade); }});
}

void GameLevelPanel_EnemyHp::_destroy() {
    // The panel drops its entry first, so that its map does not keep a bar that is about to go.
    rootPanel->SetHide(targetTf);
    Owner().Destroy();
}
