#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Hook.h"
#include "engine/scene/Component.h"

class ScenelightingTrigger;

namespace engine {
class ParticleSystem;
}

// The chapter carousel: its children are the chapters' stages, side by side, and it slides one of them in front of
// the camera. A stage may begin inactive, and is switched on by the first visit.
class SceneSlide : public engine::Component {
public:
    static void Describe(engine::Fields<SceneSlide>& fields);

    // The one that was created last.
    static engine::Ref<SceneSlide> Init() { return _init; }

    int SceneCount() const { return static_cast<int>(Childs.size()); }
    ScenelightingTrigger& currentChapter() const;
    bool IsFirstScene() const { return currentIndex <= 0; }
    bool IsLastScene() const { return currentIndex >= SceneCount() - 1; }
    // Whether the stages are shown in their dark lighting.
    bool IsDrak() const { return isDrak; }
    void SetDrak(bool value) { isDrak = value; }

    // These are ignored while a move runs.
    void MoveToIndex(int index) { MoveTo(index, true); }
    void MoveToIndexNoAnim(int index) { MoveTo(index, false); }
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    void MoveCurrentScene() { MoveToIndex(currentIndex); }
    void TouchMoveChilds(float x_Move);

    // Places the carousel at that share of its move's time.
    void MovePercentageAnimation(float share);
    void FindChilds();
    void ChildsSorting();

    // As any move begins, also one back to the same stage.
    engine::Hook<> OnChangeChapter;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Step(int direction);
    void MoveTo(int index, bool isAnimated);

    static inline engine::Ref<SceneSlide> _init;

    engine::Ref<engine::ParticleSystem> space;  // the streaks of a change of chapter
    engine::Curve _Curve;
    float moveTime = 0.4f;  // real seconds
    float x_spacing = 100.0f;
    bool isDrak = false;

    std::vector<engine::Ref<ScenelightingTrigger>> Childs;
    std::vector<engine::Vec3> movePoints;  // where the carousel stands to show each stage
    int currentIndex = 0;
    engine::Vec3 startMovePoint{};
    float move_distance = 0.0f;
    float moveTimer = 0.0f;
    bool isAnimationStart = false;
};
