/*
 * Raises and lowers spikes along an animation curve and lets them hurt only while they are high
 * enough. The subclasses keep the clock and pass MoveSpikes a share of the animation; it applies
 * the curve, switches the hurt collider and reports a rise near the player. A LuckerChain keeps
 * repeating and hands its timing down to its followers, so that a wave runs along the chain. A
 * LuckerPassive rests until something enters its trigger, then plays once.
 */
#include "level/spikes/Luckers.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "level/traps/DamageWithHit.h"

using namespace engine;

namespace {

constexpr float kEarshot = 5.0f;

bool IsNearPlayer(const Object& object) {
    const Ref<PlayerSystem> player = Vexa::App::Battle().playerSystem();
    return player && Distance(player->target()->Position2D(), object.Position2D()) < kEarshot;
}

}  // namespace

void Lucker::Describe(Fields<Lucker>& fields) {
    fields.Add("luckerMesh", &Lucker::luckerMesh)
        .Add("animCur", &Lucker::animCur)
        .Add("hurtHeight", &Lucker::hurtHeight)
        .Add("onRisenNearby", &Lucker::onRisenNearby);
}

void Lucker::MoveSpikes(float share) {
    const float height = animCur.Evaluate(share);
    luckerMesh->SetPosition(luckerStartPos - kForward * height);

    // With a hurtHeight of 0.2 the spikes hurt at any height above -0.2. The steps after the
    // exchange run only when this changes, so onRisenNearby is called at most once for each rise.
    const bool isUp = height > -hurtHeight;
    if (std::exchange(hurt, isUp) == isUp) return;
    HurtCollider().SetEnabled(isUp);
    if (isUp && IsNearPlayer(Owner())) onRisenNearby();
}

void LuckerChain::Describe(Fields<LuckerChain>& fields) {
    fields.Inherit<Lucker>()
        .Add("isHead", &LuckerChain::isHead)
        .Add("delayTime", &LuckerChain::delayTime)
        .Add("delayCount", &LuckerChain::delayCount)
        .Add("totalTime", &LuckerChain::totalTime);
}

void LuckerChain::Validate() const {
    if (totalTime <= 0.0f) throw std::invalid_argument("totalTime must be above 0");
    if (LeadsBackInto({})) throw std::invalid_argument("the chain runs in a circle");
}

// The list holds the links from the first one down to this one. It is passed by value, so two
// branches that meet in one link are not taken for a circle. In a real circle, Begin and Init
// would call each other without end.
bool LuckerChain::LeadsBackInto(std::vector<const LuckerChain*> way) const {
    if (std::ranges::count(way, this) > 0) return true;
    way.push_back(this);
    return std::ranges::any_of(Followers(), [&way](Ref<LuckerChain> link) { return link && link->LeadsBackInto(way); });
}

void LuckerChain::OnStart() {
    if (isHead) Begin();
}

// Overwrites the timing the link was set up with. From a head with delayTime 0 and delayCount 0.1,
// the followers get 0.1, 0.2 and so on.
void LuckerChain::Init(float delayOri, float delayCou, float total, float hurtValue) {
    delayTime = delayOri + delayCou;
    delayCount = delayCou;
    totalTime = total;
    hurtHeight = hurtValue;
    Begin();
}

void LuckerChain::Begin() {
    for (const Ref<LuckerChain>& link : Followers()) {
        if (link) link->Init(delayTime, delayCount, totalTime, hurtHeight);
    }
    MarkRest();
    timeRecorder -= delayTime;
    _hasBegun = true;
}

void LuckerChain::OnPhysicsStep() {
    if (_hasBegun) playAnimation();
}

void LuckerChain::playAnimation() {
    // A delay shows as a lag within the cycle, not as a rest: with totalTime 2, a clock at -0.1
    // becomes 1.9, so the link starts near the cycle's end and reaches its beginning 0.1 seconds
    // later.
    if (timeRecorder < 0.0f) timeRecorder += totalTime;
    const float share = timeRecorder / totalTime;
    // The remainder wraps the step that passes the end, before the clock is set back.
    MoveSpikes(std::fmod(share, 1.0f));
    if (share > 1.0f) timeRecorder = 0.0f;
    timeRecorder += Time::Delta();
}

void LuckerLink::Describe(Fields<LuckerLink>& fields) {
    fields.Inherit<LuckerChain>().Add("collider", &LuckerLink::collider).Add("next", &LuckerLink::next);
}

BoxCollider& LuckerLink::HurtCollider() const {
    return *collider->GetComponent<BoxCollider>();
}

// The one entry may be null, so Begin and LeadsBackInto test each link.
std::vector<Ref<LuckerChain>> LuckerLink::Followers() const {
    return {next};
}

void LuckerLinkMulti::Describe(Fields<LuckerLinkMulti>& fields) {
    fields.Inherit<LuckerChain>().Add("LuckerMulti", &LuckerLinkMulti::LuckerMulti);
}

BoxCollider& LuckerLinkMulti::HurtCollider() const {
    return *GetComponent<BoxCollider>();
}

std::vector<Ref<LuckerChain>> LuckerLinkMulti::Followers() const {
    return {LuckerMulti.begin(), LuckerMulti.end()};
}

void LuckerLinkMulti::OnTriggerEnter(Collider& other) {
    KillIfRound(other.Owner(), Vexa::Data::DamageType::Hit);
}

void LuckerPassive::Describe(Fields<LuckerPassive>& fields) {
    fields.Inherit<Lucker>()
        .Add("damageCollider", &LuckerPassive::damageCollider)
        .Add("delayTime", &LuckerPassive::delayTime)
        .Add("playTime", &LuckerPassive::playTime)
        .Add("onTriggered", &LuckerPassive::onTriggered);
}

BoxCollider& LuckerPassive::HurtCollider() const {
    return *damageCollider;
}

void LuckerPassive::Validate() const {
    if (playTime <= 0.0f) throw std::invalid_argument("playTime must be above 0");
}

void LuckerPassive::OnStart() {
    MarkRest();
    MoveSpikes(0.0f);
}

void LuckerPassive::OnTriggerEnter(Collider&) {
    // Entries during a run neither restart it nor call onTriggered again.
    if (!std::exchange(play, true)) onTriggered();
}

void LuckerPassive::OnFrame() {
    if (!play) return;
    delayTime -= Time::Delta();
    if (delayTime < 0.0f) playAnimation();
}

void LuckerPassive::playAnimation() {
    timeRecorder += Time::Delta();
    // The limit of 1 makes the last frame show the curve's end whatever the overshoot. Clearing
    // play afterwards lets the next entry start another run.
    MoveSpikes(std::min(timeRecorder / playTime, 1.0f));
    if (timeRecorder <= playTime) return;
    play = false;
    timeRecorder = 0.0f;
}
