/*
 * Sets the ambient light and fog when enabled, then listens for hits and deaths on the event bus.
 * Each handler ends in WallGlow's Hit, either with the event's own position or, for walls, with
 * that of the player's target.
 */
#include "level/lighting/LevelTemplate.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void LevelTemplate::Describe(Fields<LevelTemplate>& fields) {
    fields.Inherit<WallGlow>()
        .Inherit<ZFog>()
        .Add("ambinentColor", &LevelTemplate::ambinentColor)
        .Add("ambinentColorIntensity", &LevelTemplate::ambinentColorIntensity);
}

void LevelTemplate::OnEnable() {
    // Must come before ApplyFog, which reads the member: a start of 20 with an end of 12 becomes
    // 12.
    FogStartDistance = std::min(FogStartDistance, FogEndDistance);
    Graphics::SetAmbient(ambinentColor * ambinentColorIntensity);
    ApplyFog();
    if (App::IsInit()) Listen();
}

void LevelTemplate::OnDisable() {
    // This override replaces the base's, so the ripple is only ended by calling it here.
    WallGlow::OnDisable();
    if (App::IsInit()) App::Event().Remove(this);
}

void LevelTemplate::Listen() {
    EventManager& bus = App::Event();
    bus.Add(EventNames::Player::HitTriggerWall, this, [this](Ref<Collider>) { HitAtPlayer(); });
    bus.Add(EventNames::Player::HitCollisionWall, this, [this](const Collision&) { HitAtPlayer(); });
    bus.Add(EventNames::Player::HitGround, this, [this](Vec3 position) { Hit(position); });
    bus.Add(EventNames::Game::EnemyDie, this, [this](Vec3 position, Data::DamageType) { Hit(position); });
}

void LevelTemplate::HitAtPlayer() {
    if (const Ref<PlayerSystem> player = App::Battle().playerSystem()) Hit(player->target()->Position());
}
