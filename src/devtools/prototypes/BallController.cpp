/*
 * Turns a press of the stick into an aimed launch, and wall contacts into heat. Each frame first
 * eases the heat colour, then aims or releases, then shows or hides the aim line. Collisions and
 * triggers both end in Touch, which sets the hot state that the next launch clears.
 */
#include "devtools/prototypes/BallController.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/input/InputManager.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kHeatRate = 3.0f;  // per real second
constexpr float kHotSpeedFactor = 1.2f;
constexpr int kHitParticles = 30;

constexpr float kAimLength = 6.0f;  // with the stick at its full reach
constexpr float kAimWidth = 0.2f;
constexpr float kAimWidening = 3.0f;  // it is that wide a third of the way beyond the dead zone
constexpr float kAimGap = 0.55f;      // from the ball's centre
constexpr float kAimZ = -0.1f;

}  // namespace

void BallController::Describe(Fields<BallController>& fields) {
    fields.Add("speed", &BallController::speed)
        .Add("bulletTimeScale", &BallController::bulletTimeScale)
        .Add("aimBounce", &BallController::aimBounce)
        .Add("joystickDeadZone", &BallController::joystickDeadZone)
        .Add("aimLine", &BallController::aimLine)
        .Add("wallLayer", &BallController::wallLayer)
        .Add("coolStateColor", &BallController::coolStateColor)
        .Add("redStateColor", &BallController::redStateColor)
        .Add("stateColorIntensity", &BallController::stateColorIntensity)
        .Add("hitParticle", &BallController::hitParticle)
        .Add("ring", &BallController::ring);
}

void BallController::OnStart() {
    _body = GetComponent<Rigidbody>();
    // The casts work in world units, so the collider's radius is scaled to match.
    radius = GetComponent<CircleCollider>()->Radius() * Owner().WorldScale().x;
}

void BallController::OnFrame() {
    ShowHeat();
    if (App::Input().GetAxisPress()) {
        Aim();
    } else if (mouseDown) {
        Release();
    }
    // Decided after Release, so the line goes away in the very frame the stick is let go.
    aimLine->SetEnabled(mouseDown && Length(axisInput) >= joystickDeadZone);
    if (aimLine->IsEnabled()) DrawAimLine();
}

void BallController::OnCollisionEnter(const Collision& collision) {
    Touch(*collision.object);
}

void BallController::OnTriggerEnter(Collider& other) {
    Touch(other.Owner());
}

void BallController::ShowHeat() {
    // Real time keeps the fade at a third of a second even while bullet time slows the game.
    ballState = MoveTowards(ballState, redState ? 1.0f : 0.0f, kHeatRate * Time::RealDelta());
    Graphics::Globals().SetFloat("BallState", ballState);
    Graphics::Globals().SetColor("BallStateColor",
                                 Lerp(coolStateColor, redStateColor, ballState) * stateColorIntensity);
}

void BallController::Aim() {
    // The last input stays stored after the press ends, and Release launches along it.
    axisInput = App::Input().GetAxis();
    // Only the first frame of a press gets past here, so bullet time starts once.
    if (std::exchange(mouseDown, true)) return;
    ring->SetActive(true);
    App::Time().StartBulletTime(bulletTimeScale);
}

void BallController::Release() {
    mouseDown = false;
    ring->SetActive(false);
    App::Time().OverBulletTime();
    // Letting go inside the dead zone cancels the launch: bullet time is over, but velocity and
    // heat stay as they were.
    if (Length(axisInput) < joystickDeadZone) return;
    redState = false;
    _body->SetVelocity(Normalized(axisInput) * speed);
}

void BallController::DrawAimLine() {
    const float reach = Length(axisInput);
    const float length = reach * kAimLength;
    const Vec2 direction = Normalized(axisInput);
    const Vec2 center = Owner().Position2D();
    const auto lifted = [](Vec2 point) { return ToVec3(point, kAimZ); };

    std::vector<Vec3> points{lifted(center + direction * kAimGap)};
    // The cast uses the ball's own radius, so it meets walls the ball's edge would touch, not just
    // those in line with its centre.
    const std::optional<RayHit> hit = Physics::CircleCast(center, radius, direction, length, wallLayer);
    if (hit && aimBounce) {
        points.push_back(lifted(hit->point));
        // The bounce gets what is left of the length. At a reach of 0.5 the line is 3 long, so a
        // wall at distance 2 leaves 1.
        points.push_back(lifted(hit->point + glm::reflect(direction, hit->normal) * (length - hit->distance)));
    } else {
        points.push_back(lifted(center + direction * length));
    }
    aimLine->SetPoints(std::move(points));
    // With a dead zone of 0.3, a reach of 0.4 gives about 0.43 of the full width, and from about
    // 0.53 on the line is at its widest.
    aimLine->SetWidth(Clamp01(InverseLerp(joystickDeadZone, 1.0f, reach) * kAimWidening) * kAimWidth);
}

void BallController::Touch(const Object& other) {
    // Walls are told by the layer's name here. The wallLayer mask only serves the aim line.
    if (other.Layer() != Layers::Index("Wall")) return;
    hitParticle->Emit(kHitParticles);
    // Only the touch that turns the ball hot speeds it up, say from 10 to 12. Later walls emit
    // particles but add no speed.
    if (!std::exchange(redState, true)) _body->SetVelocity(_body->Velocity() * kHotSpeedFactor);
}
