/*
 * Shows a ball with the chosen skin and trail that rolls about at a steady speed. OnFrame
 * alternates between waiting for a slow motion and running one, and each slow motion ends by
 * kicking the ball in a random direction. SetCurrentTrail builds the ball and the trail, which
 * Show and OnFrame then use, so it has to come first; OnCreate sees to that.
 */
#include "screens/store/MainUI_Trail.h"

#include "battle/ball/TrailController.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/time/TimeManager.h"
#include "screens/menu/stage/MainUIRole.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kSpeed = 15.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kSlowMotionScale = 0.1f;
// Whole game seconds between two slow motions, and the real seconds that one lasts.
constexpr int kShortestGap = 2;
constexpr int kLongestGap = 3;
constexpr float kShortestSlowMotion = 1.0f;
constexpr float kLongestSlowMotion = 2.0f;

constexpr float kPopFromScale = 0.6f;
constexpr float kPopSeconds = 0.3f;

Ref<Object> CreateIn(Object& parent, const std::string& type, const std::string& name) {
    const Ref<Object> object = App::Resource().Create(type, name);
    object->SetParent(parent, Keep::LocalPose);
    object->SetLocalPosition(Vec3(0.0f));
    return object;
}

void ClearTrail(const Object& trail) {
    trail.GetComponent<TrailController>()->Clear();
}

}  // namespace

void MainUI_Trail::Describe(Fields<MainUI_Trail>& fields) {
    fields.Add("roleBody", &MainUI_Trail::roleBody)
        .Add("instTarget", &MainUI_Trail::instTarget)
        .Add("closeUp", &MainUI_Trail::closeUp)
        .Add("_ballRpm", &MainUI_Trail::_ballRpm);
}

void MainUI_Trail::OnCreate() {
    SingletonObject::OnCreate();
    roleBody->GetComponent<MainUIRole>()->OnHitEvent.Add(this, &MainUI_Trail::OnHitWall);
    SetCurrentTrail(App::Archive().LastSelectTrail());
    Hide();
}

void MainUI_Trail::OnDestroy() {
    SingletonObject::OnDestroy();
    // Slow motion changes the time of the whole game, so it must not outlast this object.
    if (App::IsInit()) App::Time().OverBulletTime();
}

void MainUI_Trail::Show() {
    // A repeated call changes nothing, so a running slow motion is not restarted.
    if (std::exchange(isShow, true)) return;
    // It opens on a short slow motion, whose end kicks the ball off.
    isBulletReady = true;
    isBulletTime = false;
    // Already at the shortest length, so this first slow motion ends sooner than later ones.
    bulletTimer = kShortestSlowMotion;
    // At 3 s, the first frame takes it past either gap, 2 or 3, and the slow motion starts at
    // once.
    timer = kLongestGap;

    roleBody->Owner().SetPosition(instTarget->Position());
    currentTrail->SetPosition(instTarget->Position());
    currentTrail->SetActive(true);
    roleBody->Owner().SetActive(true);
    Owner().SetActive(true);
    // Without this the trail would draw a line from where it was last to the start.
    ClearTrail(*currentTrail);
}

void MainUI_Trail::Hide() {
    if (!std::exchange(isShow, false)) return;
    roleBody->Owner().SetActive(false);
    Owner().SetActive(false);
    App::Time().OverBulletTime();
}

// Rebuilds the ball as well, with the role selected in the archive.
void MainUI_Trail::SetCurrentTrail(int Trailid_) {
    InitRole(App::Archive().LastSelectRole());
    InitTrail(Trailid_);
}

Ref<Object> MainUI_Trail::InitRole(int roleId) {
    const std::string& skinName = App::Data().LoadRole(roleId)->PrefabName;
    if (currentRole) currentRole->DestroyNow();
    currentRole = CreateIn(roleBody->Owner(), "SkinBall", skinName);
    ShowCloseUp(skinName);
    return currentRole;
}

void MainUI_Trail::ShowCloseUp(const std::string& skinName) {
    for (const Ref<Object>& old : closeUp->Children()) old->DestroyNow();
    CreateIn(*closeUp, "SkinBall", skinName);
    // A pop still running from the previous skin would fight over the scale.
    tween::Kill(*closeUp);
    closeUp->SetLocalScale(Vec3(kPopFromScale));
    tween::Scale(*closeUp, Vec3(1.0f), kPopSeconds).SetEase(Ease::OutBack);
}

// The new trail starts switched off. If the ball is on show, waitActive switches it on a frame
// later; otherwise Show does.
Ref<Object> MainUI_Trail::InitTrail(int Trailid_) {
    if (!roleBody) return {};
    if (currentTrail) currentTrail->DestroyNow();
    currentTrail = CreateIn(Owner(), "Trail", App::Data().LoadItem(Trailid_)->ResourceName);
    currentTrail->SetActive(false);
    if (isShow) StartRoutine(waitActive(currentTrail));
    return currentTrail;
}

// A frame later the trail has caught up with the ball, and draws no line from where it was made.
Routine MainUI_Trail::waitActive(Ref<Object> go) {
    co_await NextFrame();
    // Another change of trail during that frame may have destroyed this one.
    if (!go) co_return;
    ClearTrail(*go);
    go->SetActive(true);
}

// The order matters: a slow motion that starts in this frame is also timed in it, and a kick gets
// its proper speed from the last line. A kick of (4.5, 6) has length 7.5 and becomes (9, 12),
// length 15.
void MainUI_Trail::OnFrame() {
    if (!isBulletTime) WaitForSlowMotion();
    if (isBulletTime) RunSlowMotion();
    Roll();
    currentTrail->SetPosition(roleBody->Owner().Position());
    roleBody->SetVelocity(Normalized(roleBody->Velocity()) * kSpeed);
}

void MainUI_Trail::WaitForSlowMotion() {
    timer += Time::Delta();
    // Drawn anew each frame, 2 or 3, so from 2 s on the wait ends at the first draw of 2, provided
    // isBulletReady is set.
    const int gap = Random::Game().Range(kShortestGap, kLongestGap + 1);
    if (timer <= static_cast<float>(gap) || !isBulletReady) return;
    timer = 0.0f;
    isBulletReady = false;
    isBulletTime = true;
    App::Time().StartBulletTime(kSlowMotionScale);
}

void MainUI_Trail::RunSlowMotion() {
    Random& random = Random::Game();
    // Counted in real time, since game time runs at a tenth. The limit is also redrawn each frame,
    // so the end comes somewhere between 1 and 2 s.
    bulletTimer += Time::RealDelta();
    if (bulletTimer < random.Range(kShortestSlowMotion, kLongestSlowMotion)) return;
    bulletTimer = 0.0f;
    isBulletTime = false;
    App::Time().OverBulletTime();
    roleBody->SetVelocity(Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * kSpeed);
}

void MainUI_Trail::Roll() {
    const Vec2 velocity = roleBody->Velocity();
    // A ball at rest has no direction to roll or face.
    if (velocity == Vec2(0.0f)) return;
    const float degrees = _ballRpm * kFullTurn * Length(velocity) * Time::Delta();
    // The axis lies across the path: moving along (1, 0) gives (0, -1, 0). With _ballRpm at 0.1,
    // speed 15 and a frame of 0.02 s, the turn is 0.1 x 360 x 15 x 0.02 = 10.8 degrees.
    const Vec3 axis = Normalized(Vec3(velocity.y, -velocity.x, 0.0f));
    currentRole->SetRotation(AngleAxis(degrees, axis) * currentRole->Rotation());
    currentTrail->SetRotation(Facing(velocity));
}
