/*
 * Plays a level in short turns, each of which looks at the world, settles on a move and lets some
 * frames run. Fly first observes, which fills the body, the survey and the routes that the later
 * steps read, and then hands over to walking, firing, coasting or rolling. Time without progress
 * and deaths both raise one setback counter, which selects the safety margin and the fighting
 * range. Steering goes through the stick, and the prediction of shots, flights and dangers is left
 * to the navigator, the look-ahead and the shot functions.
 */
#include "drive/pilot/Pilot.h"

#include <algorithm>
#include <array>

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/player/PlayerSystem.h"
#include "battle/robot/RobotController.h"
#include "data/tables/GameData.h"
#include "drive/Driver.h"
#include "enemies/core/EnemyController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/App.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "level/launchers/BallHolder.h"
#include "level/paths/TimePathRunnerEx.h"

using namespace engine;
using Vexa::App;

namespace drive {
namespace {

constexpr float kGlanceSeconds = 0.05f;  // of game time between two looks
constexpr int kMostCoastFrames = 12;     // for when game time all but stands still
// After this long without progress the style changes, and changes again after each further stretch
// of the same length.
constexpr float kPatienceSeconds = 6.0f;
// Stands in as the attack range of a ball that cannot ram, so routes lead to spots near enough for
// a bank shot.
constexpr float kBankShotRange = 3.5f;
// When this runs out, AwaitAim returns and Fire shoots regardless.
constexpr float kLongestAim = 8.0f;
constexpr float kTouchFrames = 2.0f;  // from a touch to the shot

// Its styles, taken in turn: the gap that it keeps from danger, and the share of a gun's range at which it fights.
constexpr std::array kMargins{0.6f, 1.0f, 0.35f, 1.4f};
// Three shares against four margins, both picked by the same counter, give twelve different pairs
// before any repeats. Setback 3 pairs margin 1.4 with share 0.85, and setback 4 pairs 0.6 with
// 0.55.
constexpr std::array kRangeShares{0.85f, 0.55f, 0.3f};

PlayerSystem& Player() {
    return *App::Battle().playerSystem();
}

// Subtracts in double and narrows only the difference, so a late moment in a long run loses no
// precision.
float Since(double moment) {
    return static_cast<float>(Time::Now() - moment);
}

// The world waits for a swipe after a revive and under a tutorial's hint.
bool IsSwipeAwaited() {
    return App::Time().IsPause() || App::UI().HasTechPanel();
}

}  // namespace

void Pilot::Fly() {
    Observe();
    NoteProgress();
    // The robot is dealt with first, because the checks below concern the ball's role and
    // launchers.
    if (Player().isRobot()) return Walk();
    if (const Ref<BallHolder> holder = BallHolder::Holding()) return Fire(*holder);
    if (!Player().enableInput() || !Player().role()->Owner().IsActive() || KeepsFlying()) {
        _stick.LetGo();
        return Coast(kGlanceSeconds / 2.0f);
    }
    Roll();
}

void Pilot::Observe() {
    const Object& player = Player().current()->gameObject();
    const Ref<RobotController> robot = Player().robot();
    // The ball's speed is taken without its present scale. A robot stands, never rams, and leaves
    // the world at its normal pace.
    _body = {
        .position = player.Position2D(),
        .heading = Normalized(player.GetComponent<Rigidbody>()->Velocity()),
        .speed = robot ? robot->MoveSpeed() : Player().Info().MoveSpeed() / Player().Info().MoveSpeedScale,
        .worldPace = !robot && Player().role()->UseHappiness() ? Player().Info().Data().BulletTime : 1.0f,
        .radius = Shape::Of(*player.GetComponent<CircleCollider>()).radius,
        .canStand = static_cast<bool>(robot),
        .shootsThroughWalls = robot && robot->SeesThroughWalls(),
        .ramsEnemies = !robot && !Player().Info().IsRebound(),
    };
    _survey.Look();
    // Needs the fresh survey, and the fresh body too, since AttackRange reads whether it rams.
    _navigator.Update(_survey, _body, AttackRange());
}

void Pilot::NoteProgress() {
    int health = 0;
    // An enemy reference may have gone null and then adds nothing. The starting value of -1 lets
    // the first call take its readings as progress.
    for (const Ref<EnemyController>& enemy : App::Battle().Enemys()) health += enemy ? enemy->Hp() : 0;
    const float distance = _navigator.Map().DistanceAt(_body.position);
    // The distance is held against the last one noted, not the last one seen, so small gains add
    // up: from 10, a move to 9.5 changes nothing, but 8.9 counts.
    if (health != _enemyHealth || _navigator.Leg() != _leg || distance < _nearest - 1.0f) {
        _enemyHealth = health;
        _leg = _navigator.Leg();
        _nearest = distance;
        _progressAt = _styleChangedAt = Time::Now();
    } else if (Since(_styleChangedAt) > kPatienceSeconds) {
        // Only the style's clock starts again. The progress clock runs on, so SecondsStuck keeps
        // growing through changes of style.
        _styleChangedAt = Time::Now();
        // Deaths share this counter, so a stall leads to wandering only when it brings the total
        // to an even number.
        if (++_setbacks % 2 == 0) _navigator.Wander();
    }
}

void Pilot::LearnFromDeath() {
    ++_setbacks;
    // This is the position from the last Observe, so it can still be read once the player is gone.
    _navigator.Shun(_body.position);
    // Lets the next finite distance count as progress, which restarts both clocks for the new
    // attempt.
    _nearest = Chart::kUnreachable;
}

float Pilot::SecondsStuck() const {
    return Since(_progressAt);
}

// The range shrinks with setbacks: a robot with an attack radius of 6 fights from 5.1 at first,
// from 3.3 after one setback and from 1.8 after two.
float Pilot::AttackRange() const {
    if (const Ref<RobotController> robot = Player().robot())
        return robot->AttackRadius() * kRangeShares[_setbacks % kRangeShares.size()];
    return _body.ramsEnemies ? 0.0f : kBankShotRange;
}

float Pilot::Margin() const {
    return kMargins[_setbacks % kMargins.size()];
}

void Pilot::Walk() {
    Vec2 heading = LookAhead(_survey, _navigator.Map(), _body, Margin()).BestHeading();
    // Standing still would leave the world waiting, so any push will do.
    if (heading == Vec2(0.0f) && IsSwipeAwaited()) heading = {0.0f, 1.0f};
    // This robot's beam sweeps round only while the stick is let go.
    const bool sweeps = App::Battle().playerMode() == LevelPlayerMode::Rob_Mirror && heading == Vec2(0.0f);
    _stick.Hold(heading);
    // Holding and then letting go makes the swipe that a hint panel waits for. A push forced above
    // is not zero, so it rules out the sweep.
    if (sweeps || App::UI().HasTechPanel()) _stick.LetGo();
    Coast(kGlanceSeconds);
}

void Pilot::Roll() {
    // The exact comparison works for shots and run-ups because those hand back the present heading
    // itself when it will do. The stick is then left alone.
    if (IsSwipeAwaited() || ChooseHeading() != _body.heading) {
        // The ball rolls on until time has slowed, so the aim is taken only then.
        _stick.Hold({});
        // The level may have ended while time was slowing, and there is nothing left to steer.
        if (!App::Battle().IsLevelPlaying()) return;
        // The ball has moved since the first look, so the heading is chosen anew from where it is
        // now.
        Observe();
        const Vec2 heading = ChooseHeading();
        // If the second look approves the present course, the stick stays centred and its release
        // gives no new direction, except when a swipe is needed.
        _stick.Hold(heading == _body.heading && !IsSwipeAwaited() ? Vec2(0.0f) : heading);
        _stick.LetGo();
    }
    if (IsAtTimeWall()) {
        // Keeps the finger down while coasting, so that bullet time lasts until the wall is
        // behind.
        _stick.Hold({});
    } else {
        _stick.LetGo();
    }
    Coast(kGlanceSeconds / 2.0f);
}

// Such a wall stays open only in bullet time.
bool Pilot::IsAtTimeWall() const {
    constexpr float kNear = 2.5f;
    return std::ranges::any_of(_survey.All(Kind::Brick), [this](const Thing* wall) {
        // The object may have vanished since the survey. Nearness is taken from its parent's
        // position, not from the wall's own shape.
        return wall->object && wall->object->GetComponent<TimePathRunnerEx>() &&
               Distance(wall->object->Parent()->Position2D(), _body.position) < kNear;
    });
}

// Goes by precedence: a run-up at a launcher, then a bank shot if the ball cannot ram, then the
// look-ahead's general choice.
Vec2 Pilot::ChooseHeading() const {
    const LookAhead lookAhead(_survey, _navigator.Map(), _body, Margin());
    const std::optional<Vec2> runUp = FindRunUp(_survey, _navigator.Map(), _body);
    // The run-up must stay clear for as long as the longest one takes: 2.5 units at speed 5 is
    // half a second.
    if (runUp && IsWayClear(lookAhead, _body.position, *runUp * _body.speed, _body.radius, kLongestRunUp / _body.speed))
        return *runUp;
    if (!_body.ramsEnemies) {
        if (const auto shot = FindBankShot(_survey, lookAhead, _body, Player().role()->MayStrike())) return *shot;
    }
    return lookAhead.BestHeading();
}

// Steering ends a flight, which over a pit is the end of the ball.
bool Pilot::KeepsFlying() const {
    const Vexa::Player::RoleController& ball = *Player().role();
    // Applies only to a ball shot from a cannon. An awaited swipe has to be given, so it overrides
    // the flight.
    if (!ball.IsCannon() || IsSwipeAwaited()) return false;
    const Chart& chart = _navigator.Map();
    // Looks one radius ahead as well, so that a ball at the brink of a pit is not stopped there.
    if (!chart.At(_body.position).hasFloor || !chart.At(_body.position + _body.heading * _body.radius).hasFloor)
        return true;
    // Describes what is left of the flight: the present course and speed, for the cannon time not
    // yet used up.
    const Launch rest{_body.heading, Length(ball.GetComponent<Rigidbody>()->Velocity()),
                      ball.CannonTime() - ball.CannonTimer()};
    const Landing landing = FindLanding(_survey, chart, _body.position, _body.radius, rest);
    // Flies on if the best landing lies more than one glance ahead and costs less than 1 over
    // taking control here. From a distance of 6, a landing at 6.8 is worth it and one at 7.2 is
    // not.
    return landing.seconds > kGlanceSeconds && landing.distance < chart.DistanceAt(_body.position) + 1.0f;
}

void Pilot::Fire(const BallHolder& holder) {
    _stick.LetGo();
    if (!holder.IsReady()) return Coast(kGlanceSeconds);
    // With no direction given, this is the best throw all round, the yardstick for the aiming
    // below.
    const Landing best = LandingFrom(holder, std::nullopt);
    switch (holder.Trigger()) {
        // A zero heading means that no landing was found, and then the launcher's own heading
        // serves.
        case BallHolder::Gesture::Aim: _stick.Hold(best.heading == Vec2(0.0f) ? holder.Heading() : best.heading); break;
        // The touch itself fires, so the waiting comes before it.
        case BallHolder::Gesture::Touch:
            AwaitAim(best);
            _stick.Hold({});
            break;
        // The release fires, so the finger goes down first and waits there.
        case BallHolder::Gesture::Lift:
            _stick.Hold({});
            AwaitAim(best);
            break;
    }
    _stick.LetGo();
}

// Until the launcher is about to point nearly the best way, with nothing in the line of fire. The longer that takes,
// the less nearly will do.
void Pilot::AwaitAim(const Landing& best) {
    // The launcher can disappear during a frame, so the reference is tested again after each one.
    const Ref<BallHolder> holder = BallHolder::Holding();
    const double start = Time::Now();
    while (holder && holder->IsReady() && !_driver.HasQuit() && !App::Time().IsPause() && Since(start) < kLongestAim) {
        const Vec2 before = holder->Heading();
        _driver.RunFrame();
        if (!holder) return;
        _survey.Look();
        const LookAhead lookAhead(_survey, _navigator.Map(), _body, Margin());
        // How far the launcher turned in one frame, used to foretell its heading some frames on.
        const float turn = SignedAngle(before, holder->Heading());
        const auto isGoodIn = [&](float frames) {
            const Landing landing = LandingFrom(*holder, Rotated(holder->Heading(), turn * frames));
            // Landing beside the launcher is always possible, and gets nowhere.
            const bool getsAway = landing.seconds > best.seconds / 2.0f;
            // With a best distance of 5, a landing under 6 will do at once, and one under 8 after
            // two seconds. The cap keeps unreachable landings out however long it takes.
            return getsAway && landing.distance < std::min(Chart::kUnreachable, best.distance + 1.0f + Since(start)) &&
                   IsWayClear(lookAhead, holder->Muzzle(), landing.heading * holder->LaunchSpeed(), _body.radius,
                              landing.seconds);
        };
        // Tries one frame before and one after the expected moment. At a turn of 4 degrees a
        // frame, those are the headings 4 and 12 degrees on.
        if (isGoodIn(kTouchFrames - 1.0f) && isGoodIn(kTouchFrames + 1.0f)) return;
    }
}

Landing Pilot::LandingFrom(const BallHolder& holder, std::optional<Vec2> direction) const {
    const Vec2 center = holder.Owner().Position2D();
    // Starts from the centre and passes the muzzle as a distance, so that the starting point
    // swings round with each heading tried.
    const Launch launch{direction, holder.LaunchSpeed(), holder.FlightTime(), Distance(center, holder.Muzzle())};
    return FindLanding(_survey, _navigator.Map(), center, _body.radius, launch);
}

void Pilot::Coast(float seconds) {
    const double start = Time::Now();
    // In a bullet-time room the ball is much faster than the clock.
    const auto hasGoneFar = [&] {
        const Ref<IPlayerController> player = Player().current();
        // A missing player ends the coasting too. Otherwise the limit is twice the expected way:
        // at speed 6 and 0.05 seconds, 0.6 units from the last observed position.
        return !player || Distance(player->gameObject().Position2D(), _body.position) > 2.0f * _body.speed * seconds;
    };
    for (int frame = 0; frame < kMostCoastFrames && Since(start) < seconds; ++frame) {
        _driver.RunFrame();
        if (hasGoneFar()) break;
    }
}

std::string Pilot::Situation() const {
    return fmt::format("at ({:.1f}, {:.1f}), {}", _body.position.x, _body.position.y, _navigator.Intent());
}

std::string Pilot::NearestHazard() const {
    std::string name = _navigator.Map().At(_body.position).hasFloor ? "something unseen" : "a fall";
    // Only what lies within 2 units gets the blame. Failing that, the text stays with the fall or
    // the unseen cause, depending on the floor.
    float nearest = 2.0f;
    for (const Thing* thing : _survey.All()) {
        const bool hurts = thing->kind == Kind::Hazard || thing->kind == Kind::Enemy;
        if (!hurts || !thing->object || thing->shape.DistanceTo(_body.position) >= nearest) continue;
        nearest = thing->shape.DistanceTo(_body.position);
        name = thing->object->Path();
    }
    return fmt::format("{} at ({:.1f}, {:.1f})", name, _body.position.x, _body.position.y);
}

}  // namespace drive
