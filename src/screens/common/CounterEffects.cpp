/*
 * Effects that counters share. The count is a routine that rewrites its label step by step, while
 * the pulse and the puff start their tweens and return at once. The ghosts of a puff are copies of
 * the icon that are destroyed on a timer.
 */
#include "screens/common/CounterEffects.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "screens/common/ScreenTools.h"

using namespace engine;

namespace {

constexpr int kCountSteps = 10;
constexpr float kStepSeconds = 0.05f;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseOutSeconds = 0.2f;
constexpr float kPulseBackSeconds = 0.3f;

constexpr Vec2 kGhostSize{22.4f, 22.4f};
constexpr Vec3 kGhostSwollen{2.0f, 2.0f, 2.0f};
constexpr float kGhostFall = 40.0f;
constexpr float kPuffSeconds = 0.6f;
constexpr float kFallingFadeSeconds = 0.5f;

Object& MakeGhost(const Image& icon, Object& group, float fadeSeconds) {
    Object& ghost = *Instantiate(icon.Owner(), {.parent = group});
    ghost.GetComponent<Rect>()->SetSize(kGhostSize);
    ghost.SetPosition(icon.Owner().Position());
    tween::Tint(*ghost.GetComponent<Image>(), kWhite.WithAlpha(0.0f), fadeSeconds);
    tween::Scale(ghost, kGhostSwollen, fadeSeconds);
    // The ghost goes after 0.6 s even when its fade took 0.5, so the falling one is invisible for
    // its last tenth of a second.
    tween::After(ghost, kPuffSeconds, {&ghost, &Object::Destroy});
    return ghost;
}

}  // namespace

Routine CountUp(Ref<Text> label, int from, int to, std::string prefix) {
    for (int step = 0; step < kCountSteps; ++step) {
        // The 64-bit product leaves room where an int could overflow. From 100 to 150 the steps
        // read 100, 105 and so on up to 145.
        label->SetText(prefix + std::to_string(from + (std::int64_t{to} - from) * step / kCountSteps));
        co_await RealSeconds(kStepSeconds);
    }
    // The loop stops one step short, so the exact target is written here.
    label->SetText(prefix + std::to_string(to));
}

void PulseFigure(Text& label, int figure) {
    label.SetText(std::to_string(figure));
    Object& object = label.Owner();
    Sequence(object)
        .Append(tween::Scale(object, Vec3(kPulseScale), kPulseOutSeconds))
        .Append(tween::Scale(object, Vec3(1.0f), kPulseBackSeconds));
}

void PlayLossPuff(const Image& icon, Object& group) {
    MakeGhost(icon, group, kPuffSeconds);
    Object& falling = MakeGhost(icon, group, kFallingFadeSeconds);
    tween::LocalMove(falling, tween::Axis::Y, falling.LocalPosition().y - kGhostFall, kPuffSeconds);
}
