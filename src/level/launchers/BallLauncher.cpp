/*
 * Shoots copies of a template ball at a steady beat, each of which flies at a set speed until it
 * hits something other than a mirror. Launcher and ball share one flag, `destroyBall`. The
 * launcher clears it with each shot, and the ball's OnDestroy sets it again through BallDestroy,
 * which lets an `onlyOne` launcher shoot the next.
 */
#include "level/launchers/BallLauncher.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

using namespace engine;

void BallLauncher::Describe(Fields<BallLauncher>& fields) {
    fields.Add("r2dPrefab", &BallLauncher::r2dPrefab)
        .Add("gun", &BallLauncher::gun)
        .Add("onlyOne", &BallLauncher::onlyOne)
        .Add("createTime", &BallLauncher::createTime)
        .Add("onFired", &BallLauncher::onFired)
        .Method("BallDestroy", &BallLauncher::BallDestroy);
}

void BallLauncher::Validate() const {
    if (createTime <= 0.0f) throw std::invalid_argument("createTime must be above 0");
}

void BallLauncher::OnFrame() {
    timer += Time::Delta();
    if (timer < createTime) return;
    // The remainder carries over, so the beat does not drift: at createTime 1, a timer of 1.02
    // goes on from 0.02.
    timer -= createTime;
    create();
}

void BallLauncher::create() {
    // A beat that finds the last ball still alive is lost, not saved up, as the timer has already
    // paid for it.
    if (onlyOne && !destroyBall) return;
    destroyBall = false;
    const Ref<Object> ball = Instantiate(r2dPrefab->Owner(), {.parent = Owner(), .position = gun->Position()});
    ball->SetActive(true);
    ball->GetComponent<Rigidbody>()->SetVelocity(gun->Position2D() - Owner().Position2D());
    onFired();
}

void BallLauncher_Ball::Describe(Fields<BallLauncher_Ball>& fields) {
    fields.Add("root", &BallLauncher_Ball::root)
        .Add("ballr2d", &BallLauncher_Ball::ballr2d)
        .Add("burst", &BallLauncher_Ball::burst)
        .Add("speed", &BallLauncher_Ball::speed);
}

void BallLauncher_Ball::OnFrame() {
    ballr2d->SetVelocity(Normalized(ballr2d->Velocity()) * speed);
}

void BallLauncher_Ball::OnCollisionEnter(const Collision& collision) {
    if (LayerResources::mirror().Contains(collision.object->Layer())) return;
    if (burst) Instantiate(burst, {.position = Owner().Position()});
    Owner().Destroy();
}

void BallLauncher_Ball::OnDestroy() {
    if (root) root->BallDestroy();
}
