// How a level ends: victory, death, revive, a lost life, and the settlement.
#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "battle/flow/BattleBase.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/core/Enum.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kVictorySpeed = 0.1f;

// All in real seconds.
constexpr float kSlowDownTime = 0.5f;
constexpr float kBeforeFinalTarget = 1.0f;
constexpr float kOnFinalTarget = 1.8f;
constexpr float kAfterVictory = 1.3f;
constexpr float kAfterDeath = 1.0f;
constexpr float kBeforeReturn = 0.4f;
constexpr float kAfterReturn = 0.5f;

}  // namespace

bool BattleBase::IsSuccess() const {
    return _status != BattleStatus::End && (!HasFlag(passMode(), LevelPassMode::KillAll) || EnemyCount() == 0) &&
           (!HasFlag(passMode(), LevelPassMode::Arrive) || _isArrived);
}

void BattleBase::OnEnemyDie(Vec3, Data::DamageType) {
    if (_levelPlaying && EnemyCount() == 0 && passMode() == LevelPassMode::KillAll) NewLevelComplete();
}

void BattleBase::OnPlayerArrived() {
    if (!_levelPlaying || !HasFlag(passMode(), LevelPassMode::Arrive)) return;
    if (HasFlag(passMode(), LevelPassMode::KillAll) && EnemyCount() > 0) return;  // The goal is still sealed.
    _isArrived = true;
    NewLevelComplete();
}

void BattleBase::OnRoleDie(Data::DamageType) {
    ++LevelStatistics().PlayerDieCnt;
    NewLevelComplete();
}

void BattleBase::NewLevelComplete() {
    // A revive may still be under way.
    StopSequences();
    _playerSystem->current()->DisableRevShield();
    App::Time().OverBulletTime();
    _sequence = Battle.StartRoutine(IsSuccess() ? Victory() : Death());
}

// Whatever was under way belongs to the level that is being left, and must not reach the menu or the next attempt.
void BattleBase::StopSequences() {
    _sequence.Stop();
    if (std::exchange(_hasLockedUI, false)) App::UI().SetInteractable(true);
}

Routine BattleBase::Victory() {
    EndLevel();
    _lastFrameForGold = Time::Frame() + 1;  // The last enemy's coins burst out a moment after its death.
    LevelStatistics().IsFirstPass = App::Archive().AppendCompleteLevel(LevelId(), ChapterId(), _isActivity);
    _isGoldOwed = !HasNextLevel();

    App::UI().SetInteractable(false);
    _hasLockedUI = true;
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::EndPos);
    co_await SlowDown();
    if (passEffect() == LevelPassEffect::MoveTarget) co_await ShowFinalTarget();
    co_await RealSeconds(kAfterVictory);
    App::UI().SetInteractable(true);
    _hasLockedUI = false;

    if (HasNextLevel()) {
        ShowLevelCard(OpenGameVictoryPanelStatus::Victory, {this, &BattleBase::NextLevel});
    } else {
        LevelSettlement();
    }
}

// Past the time manager, which takes the speed back when the level is torn down.
Routine BattleBase::SlowDown() {
    for (float timer = Time::RealDelta(); timer < kSlowDownTime; timer += Time::RealDelta()) {
        SetWorldSpeed(Lerp(1.0f, kVictorySpeed, timer / kSlowDownTime));
        co_await EndOfFrame();
    }
    SetWorldSpeed(kVictorySpeed);
}

Routine BattleBase::ShowFinalTarget() {
    co_await RealSeconds(kBeforeFinalTarget);
    SetWorldSpeed(1.0f);
    if (const Ref<Object> target = Scene::FindWithTag("FinalTarget")) _gameCamera->SetTarget(target, false);
    _playerSystem->role()->StopMove();
    co_await RealSeconds(kOnFinalTarget);
}

Routine BattleBase::Death() {
    if (_settings.isTeach) {
        _playerSystem->current()->gameObject().SetPosition(_revivePoint);
        co_await Uprear();
        co_return;
    }

    _levelPlaying = false;
    co_await RealSeconds(kAfterDeath);
    if (CanRevive()) {
        App::UI().ShowPanel("DeadPanel", PanelArgs(Action<ReviveMode>(this, &BattleBase::OnReviveChosen),
                                                   Callback(this, &BattleBase::GiveUp)));
    } else {
        GiveUp();
    }
}

void BattleBase::OnReviveChosen(ReviveMode mode) {
    if (!ProcessRevive(mode)) {
        Log::Info("钱不足，可看广告复活次数不足， 免费次数不足 : Mode = {}", EnumName(mode));
        GiveUp();
        return;
    }
    _levelPlaying = true;
    _sequence = Battle.StartRoutine(Uprear());
}

bool BattleBase::ProcessRevive(ReviveMode mode) {
    if (!CanRevive()) return false;
    switch (mode) {
        case ReviveMode::Gold: {
            const int number = GlobalData::UseGoldReviveCnt() - _reviveCnt + 1;
            if (!App::Archive().AppendGold(-GlobalData::GetReviveGold(number))) return false;
            break;
        }
        case ReviveMode::Free:
            if (!App::Archive().ProcessFreeRevive()) return false;
            break;
        // The panel has played the video, or the first big level gives it away.
        case ReviveMode::Ads:
        case ReviveMode::None: break;
        default: return false;
    }
    --_reviveCnt;
    return true;
}

// The role comes back behind a shield, and the world stands still until the player has chosen a way out.
Routine BattleBase::Uprear() {
    _playerSystem->Info().ResetHp();
    co_await RealSeconds(kBeforeReturn);

    _playerSystem->current()->Show();
    _playerSystem->current()->EnableRevShield();
    _uprearOptFirst = false;
    _playerSystem->SetInputStatus(false);
    _playerSystem->Update();
    _gameCamera->CenterOnTargets();
    App::Event().Call(EventNames::Game::PlayerUprear);
    co_await RealSeconds(kAfterReturn);

    _playerSystem->SetInputStatus(true);
    PauseGame();
    co_await Until([this] { return _uprearOptFirst; });
    ResumeGame();

    co_await RealSeconds(GlobalData::RevShieldTime());
    _playerSystem->current()->DisableRevShield();
}

void BattleBase::GiveUp() {
    _levelPlaying = true;  // for EndLevel to close it properly
    EndLevel();

    Data::RoleInfo& role = _playerSystem->Info();
    if (role.Life() < 2) {
        LevelSettlement();
        return;
    }
    role.AddLife(-1);
    role.ResetHp();
    _isReviveLevel = true;
    _reviveCnt = GlobalData::UseGoldReviveCnt();
    ShowLevelCard(OpenGameVictoryPanelStatus::Fail, {this, &BattleBase::RestartLevel});
}

void BattleBase::ShowLevelCard(OpenGameVictoryPanelStatus status, Callback whenCovered) {
    App::UI().ShowGameTransitionPanel("EnterNextLevelPanel", {}, PanelArgs(status, std::move(whenCovered), Callback()));
}

// The archive knows of the victory already, so a bonus that is not paid now could never be earned again.
void BattleBase::PayWhatIsOwed() {
    if (_isGoldOwed) Pay();
}

void BattleBase::Pay() {
    _isGoldOwed = false;
    _isPaid = true;
    Log::Info("{}", _bigLevelStatistics->ToString());
    _result = Data::LevelResult{.BigLevelStatistics = _bigLevelStatistics};
    App::Archive().AppendGold(_result->GetMoneyCnt());
    App::Archive().Save();
}

void BattleBase::LevelSettlement() {
    Pay();
    App::UI().ShowPanel("SettlementPanel", PanelArgs(*_result));
}
