// Every event of the bus, with the arguments that it carries.
#pragma once

#include <string_view>

#include "framework/events/EventArguments.h"

namespace Vexa::Data {

template <class... Args>
struct EventName {
    std::string_view name;
};

namespace EventNames {

namespace App {
inline constexpr EventName<> Install{"App.Install"};
inline constexpr EventName<std::string, std::string> Upgrade{"App.Upgrade"};            // old version, new version
inline constexpr EventName<std::string, std::string> SceneChanged{"App.SceneChanged"};  // old scene, new scene

// The ad driver and the name of its network.
inline constexpr EventName<Ads::AdsDriver*, std::string> RewardedAd_Close{"App.RewardedAd_Close"};
inline constexpr EventName<Ads::AdsDriver*, std::string> RewardedAd_GetReward{"App.RewardedAd_GetReward"};
inline constexpr EventName<Ads::AdsDriver*, std::string> RewardedAd_Fail{"App.RewardedAd_Fail"};
inline constexpr EventName<Ads::AdsDriver*, std::string> RewardedAd_OnLoad{"App.RewardedAd_OnLoad"};
inline constexpr EventName<Ads::AdsDriver*, std::string> RewardedAd_OnOpen{"App.RewardedAd_OnOpen"};
inline constexpr EventName<Ads::AdsDriver*, std::string> InterstitialAd_OnFail{"App.InterstitialAd_OnFail"};
inline constexpr EventName<Ads::AdsDriver*, std::string> InterstitialAd_OnLoad{"App.InterstitialAd_OnLoad"};
inline constexpr EventName<Ads::AdsDriver*, std::string> InterstitialAd_OnClose{"App.InterstitialAd_OnClose"};
}  // namespace App

// A setting has changed; each carries the new value.
namespace Set {
inline constexpr EventName<bool> SquintMode{"Set.SquintMode"};
inline constexpr EventName<bool> Audio{"Set.Audio"};
inline constexpr EventName<bool> HighFPS{"Set.HighFPS"};
inline constexpr EventName<bool> ReverseAxis{"Set.ReverseAxis"};
inline constexpr EventName<bool> Bloom{"Set.Bloom"};
inline constexpr EventName<bool> HDR{"Set.HDR"};
inline constexpr EventName<bool> DisplayAxis{"Set.DisplayAxis"};
inline constexpr EventName<bool> Shadow{"Set.Shadow"};
inline constexpr EventName<bool> SSAO{"Set.SSAO"};
inline constexpr EventName<int> GraphicLevel{"Set.GraphicLevel"};
inline constexpr EventName<> Language{"Set.Language"};
}  // namespace Set

// The player's archive has changed.
namespace Archive {
// By how much.
inline constexpr EventName<int> ReviveCoin{"Archive.ReviveCoin"};
inline constexpr EventName<int> MaxReviveCoin{"Archive.MaxReviveCoin"};
inline constexpr EventName<int> Strength{"Archive.Strength"};
inline constexpr EventName<int> MaxStrength{"Archive.MaxStrength"};
inline constexpr EventName<int> Gold{"Archive.Gold"};

inline constexpr EventName<ItemData, PurchaseSource> PurchaseItem{"Archive.PurchaseItem"};
inline constexpr EventName<int, int, int> CompleteLevel{
    "Archive.CompleteLevel"};  // chapter, level, unlocked chapter or -1
inline constexpr EventName<int> UnlockChapter{"Archive.UnlockChapter"};
inline constexpr EventName<int> LastSelectRole{"Archive.LastSelectRole"};
inline constexpr EventName<int> LastSelectTrail{"Archive.LastSelectTrail"};
}  // namespace Archive

namespace Player {
inline constexpr EventName<int, int> Role{"Player.Role"};             // old id, new id
inline constexpr EventName<bool, std::string> Skill{"Player.Skill"};  // whether it was added, its name
inline constexpr EventName<int> Life{"Player.Life"};
inline constexpr EventName<int> Hp{"Player.Hp"};
inline constexpr EventName<RoleStatus, RoleStatus> Status{"Player.Status"};  // old, new
inline constexpr EventName<int, int> Trail{"Player.Trail"};                  // old id, new id
inline constexpr EventName<int, int> Shield{"Player.Shield"};                // old id, new id
inline constexpr EventName<engine::Vec3> HitGround{"Game.HitGround"};        // where a fall ended
inline constexpr EventName<engine::Collision> HitCollisionWall{"Game.HitCollisionWall"};
inline constexpr EventName<engine::Ref<engine::Collider>> HitTriggerWall{"Game.HitTriggerWall"};
inline constexpr EventName<DamageType> RoleDie{"Game.RoleDie"};
inline constexpr EventName<int, DamageType> RoleDamaged{"OnRoleDamaged"};
inline constexpr EventName<bool> RoleGroundState{"Player.RoleGroundState"};  // on the ground
inline constexpr EventName<bool> RoleDropState{"Player.RoleDropState"};      // falling
}  // namespace Player

namespace Game {
inline constexpr EventName<> Start{"Game.Start"};
inline constexpr EventName<> End{"Game.End"};
inline constexpr EventName<> Pause{"Game.LevelPause"};
inline constexpr EventName<> Resume{"Game.LevelResume"};
inline constexpr EventName<> LevelStart{"Game.LevelStart"};
inline constexpr EventName<> LevelEnd{"Game.LevelEnd"};
inline constexpr EventName<> BigLevelStart{"Game.BigLevelStart"};
inline constexpr EventName<> BigLevelEnd{"Game.BigLevelEnd"};
inline constexpr EventName<> LevelNext{"Game.LevelNext"};
inline constexpr EventName<> LevelRestart{"Game.LevelRestart"};
inline constexpr EventName<> LevelComplete{"Game.LevelComplete"};
inline constexpr EventName<CameraEffectType> CameraEffect{"Game.CameraEffect"};
inline constexpr EventName<std::string> PickSkill{"Game.PickSkill"};
inline constexpr EventName<engine::Vec3, DamageType> EnemyDie{"Game.EnemyDie"};
// The enemy, the kind of hit, its full hit points, those before the hit, and the damage.
inline constexpr EventName<engine::Ref<engine::Object>, DamageType, int, int, int> EnemyDmg{"Game.EnemyDmg"};
inline constexpr EventName<int> GotMoney{"Game.GotMoney"};
inline constexpr EventName<bool> CollisionModeSwitch{"CollisionModeSwitch"};  // is trigger
inline constexpr EventName<bool> BulletTimeStatus{"Game.BulletTimeStatus"};
inline constexpr EventName<> RolePowerChange{"Game.RolePowerChange"};
inline constexpr EventName<> RePowerEnterBulletTime{"Game.RePowerEnterBulletTime"};
inline constexpr EventName<ModeType> ModeChange{"Game.ObjectModeChange"};
inline constexpr EventName<> Restart{"Game.Restart"};
inline constexpr EventName<> GotAward{"Game.GotAward"};
// The old velocity and the new one.
inline constexpr EventName<engine::Vec2, engine::Vec2> InputDirectionChange{"Game.InputDirectionChange"};
inline constexpr EventName<> PlayerUprear{"Game.PlayerUprear"};  // a revived role is back in play
// The new controller, which may be none.
inline constexpr EventName<engine::Ref<IPlayerController>> PlayerControllerChange{"Game.PlayerControllerChange"};
inline constexpr EventName<> PlayerArrived{"Game.PlayerArrived"};
}  // namespace Game

// What the screens and the ads report to the analytics.
namespace SDK {
inline constexpr EventName<> OnFirst_active{"SDK.OnFirst_active"};
inline constexpr EventName<> OnApp_start{"SDK.OnApp_start"};
inline constexpr EventName<> OnApp_end{"SDK.OnApp_end"};
inline constexpr EventName<> OnLevel_end{"SDK.OnLevel_end"};
inline constexpr EventName<> OnBig_level_end{"SDK.OnBig_level_end"};
// Source, chapter, big level.
inline constexpr EventName<std::string, int, int> OnGame_start{"SDK.OnGame_start"};
// Chapter, first and last level, first and last big level, source, red dot.
inline constexpr EventName<int, int, int, int, int, std::string, std::string> OnBack_main{"SDK.OnBack_main"};
// Ad, free and coin state, coin cost, coins left, result, type, chapter, big level, level.
inline constexpr EventName<std::string, std::string, std::string, int, int, resultType, std::string, int, int, int>
    OnRevival{"SDK.OnRevival"};
// Ball, trail, coins left, level, big level, chapter.
inline constexpr EventName<int, int, int, int, int, int> OnStore{"SDK.OnStore"};
// Ad and coin state, source, result, type, coin cost.
inline constexpr EventName<std::string, std::string, std::string, resultType, std::string, int> OnStrength{
    "SDK.OnStrength"};
// Source, step, network.
inline constexpr EventName<std::string, stepType, std::string> OnReward_video{"SDK.OnReward_video"};
inline constexpr EventName<std::optional<std::string>, stepType, std::string> OnInterstitialAD{"SDK.OnInterstitialAD"};
// The attribution event's name.
inline constexpr EventName<std::string> OnSendAdjustEvent{"SDK.OnSendAdjustEvent"};
}  // namespace SDK

}  // namespace EventNames
}  // namespace Vexa::Data

namespace EventNames = Vexa::Data::EventNames;
