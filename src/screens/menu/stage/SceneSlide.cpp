/*
 * Slides a row of chapters by moving their common parent. Each child has a stored parent position
 * that brings it to the middle, and MoveTo heads for one of these, either at once or over the
 * following frames in OnFrame. While isAnimationStart is set, further steps, moves and drags are
 * ignored.
 */
#include "screens/menu/stage/SceneSlide.h"

#include <algorithm>

#include "data/archive/ArchiveManager.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/time/Time.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "level/lighting/ScenelightingTrigger.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kQuarterTurn = 90.0f;

}  // namespace

void SceneSlide::Describe(Fields<SceneSlide>& fields) {
    fields.Add("space", &SceneSlide::space)
        .Add("_Curve", &SceneSlide::_Curve)
        .Add("moveTime", &SceneSlide::moveTime)
        .Add("x_spacing", &SceneSlide::x_spacing)
        .Add("isDrak", &SceneSlide::isDrak);
}

ScenelightingTrigger& SceneSlide::currentChapter() const {
    return *Childs.at(currentIndex);
}

void SceneSlide::OnCreate() {
    _init = this;
    FindChilds();
    ChildsSorting();
    for (int i = 0; i < SceneCount(); ++i) {
        if (Childs[i]->ChapterId() == App::Archive().LastSelectChapter()) return MoveToIndexNoAnim(i);
    }
}

void SceneSlide::FindChilds() {
    Childs.clear();
    movePoints.clear();
    for (const Ref<Object>& child : Owner().Children()) {
        Childs.push_back(child->GetComponent<ScenelightingTrigger>());
        // The row moves opposite to the child: one at x = 20 is in the middle when the row stands
        // at -20.
        movePoints.push_back(-child->LocalPosition());
    }
}

void SceneSlide::ChildsSorting() {
    for (int i = 0; i < SceneCount(); ++i) {
        Childs[i]->Owner().SetLocalPosition(kRight * (x_spacing * static_cast<float>(i)));
    }
}

void SceneSlide::Step(int direction) {
    if (isAnimationStart) return;
    const int index = std::clamp(currentIndex + direction, 0, SceneCount() - 1);
    if (index != currentIndex) {
        space->Owner().SetEuler(kUp * (-kQuarterTurn * static_cast<float>(direction)));
        space->Clear();
        space->Play();
        App::Resource().CreateWithAudio("Dash");
    }
    // Called even when the index stays the same at either end, so a row that was dragged away
    // slides back.
    MoveToIndex(index);
}

void SceneSlide::MoveTo(int index, bool isAnimated) {
    if (isAnimationStart) return;
    startMovePoint = Owner().LocalPosition();
    // Measured from where the row stands now, which may be off its place after a drag. From -23 to
    // a goal of -40 it is -17.
    move_distance = movePoints.at(index).x - startMovePoint.x;
    currentIndex = index;
    currentChapter().SetDark(isDrak);
    currentChapter().Owner().SetActive(true);
    // Raised after the index has changed but before the row moves, so listeners already find the
    // new chapter.
    OnChangeChapter();

    moveTimer = 0.0f;
    isAnimationStart = isAnimated;
    if (!isAnimated) Owner().SetLocalPosition(startMovePoint + kRight * move_distance);
}

void SceneSlide::OnFrame() {
    if (!isAnimationStart) return;
    // The share is taken before the timer advances, so the slide starts at 0 and ends only after a
    // full 1 has been drawn. With a moveTime of 0.5 and frames of 0.2 s the shares are 0, 0.4, 0.8
    // and 1.2, cut to 1. moveTime must be above zero.
    const float share = moveTimer / moveTime;
    MovePercentageAnimation(std::min(share, 1.0f));
    moveTimer += Time::RealDelta();
    isAnimationStart = share < 1.0f;
}

void SceneSlide::MovePercentageAnimation(float share) {
    // Set from the start point and not added up, so no error builds up. The curve has to end at 1
    // for the row to reach its goal.
    Owner().SetLocalPosition(startMovePoint + kRight * (_Curve.Evaluate(share) * move_distance));
}

void SceneSlide::TouchMoveChilds(float x_Move) {
    // A drag during a slide would be overwritten by the next frame. The row may be pulled past
    // either end here.
    if (!isAnimationStart) Owner().SetLocalPosition(Owner().LocalPosition() + kRight * x_Move);
}
