#include "level/lighting/LevelTemplate.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "level/lighting/ZFog.h"

using namespace engine;
using namespace Vexa;

void LevelTemplate::Describe(Fields<LevelTemplate>& fields) {
    fields.Inherit<WallGlow>()
        .Add("ambinentColor", &LevelTemplate::ambinentColor)
        .Add("ambinentColorIntensity", &LevelTemplate::ambinentColorIntensity)
        .Add("FogDirection", &LevelTemplate::FogDirection)
        .Add("ZFogLightPower", &LevelTemplate::ZFogLightPower)
        .Add("ZFogLightColor", &LevelTemplate::ZFogLightColor)
        .Add("ZFogLightIntensity", &LevelTemplate::ZFogLightIntensity)
        .Add("ZFogColor", &LevelTemplate::ZFogColor)
        .Add("ZFogIntensity", &LevelTemplate::ZFogIntensity)
        .Add("FogStartDistance", &LevelTemplate::FogStartDistance)
        .Add("FogEndDistance", &LevelTemplate::FogEndDistance)
        .Add("FogPower", &LevelTemplate::FogPower);
}

void LevelTemplate::OnEnable() {
    FogStartDistance = std::min(FogStartDistance, FogEndDistance);
    Graphics::SetAmbient(ambinentColor * ambinentColorIntensity);
    ZFog{.color = ZFogColor * ZFogIntensity,
         .lightColor = ZFogLightColor * ZFogLightIntensity,
         .power = FogPower,
         .lightPower = ZFogLightPower,
         .startDistance = FogStartDistance,
         .endDistance = FogEndDistance,
         .direction = FogDirection}
        .Apply();
    if (App::IsInit()) Listen();
}

void LevelTemplate::OnDisable() {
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
