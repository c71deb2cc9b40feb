/*
 * Starts, replays and leaves big levels, and sets up and takes down the levels within them. A
 * request to start first answers its callback with an action; running that action resets the
 * attempt, spends strength and loads the scene. Each level then goes through CreateLevel,
 * StartLevel, EndLevel and DestroyLevel, with _levelPlaying marking the stretch between start and
 * end. _levelIndex selects the entry in both _levelDatas and the statistics, which SetLevels
 * therefore replaces together. The player outlives single levels and is made anew for each
 * attempt.
 */
#include "battle/flow/BattleBase.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/camera/GameCamera.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/core/Enum.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tools/Checker.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

namespace {

// Nobody can lose the very first big level.
constexpr int kBeginnersLives = 999;

// Modes without a case use their enumerator's name as the template's name, so a new mode needs
// either a template called the same or a case here.
std::string RobotTemplate(LevelPlayerMode mode) {
    switch (mode) {
        case LevelPlayerMode::Rob_Snaper: return "Rob_Tarmin_Snaper";
        case LevelPlayerMode::Rob_Lazer: return "Rob_Tarmin_Lazer";
        default: return std::string(EnumName(mode));
    }
}

// Fields not named here return to their defaults, gold and play time among them. The new value is
// built in full before it is assigned, so reading the old one inside it is fine.
void ResetForReplay(Data::LevelStatistics& level) {
    level = {.ChapterID = level.ChapterID,
             .LevelID = level.LevelID,
             .PlayerDieCnt = level.PlayerDieCnt,
             .PlayCnt = level.PlayCnt,
             .IsSuccess = level.IsSuccess};
}

}  // namespace

BattleBase::BattleBase(BattleManager& battle, const BattleData& data, bool isActivity)
    : Battle(battle), _isActivity(isActivity), _initData(data), _firstEnterBigLevelId(data.BigLevelId) {
    // Gives the statistics an empty object, because getters such as UnpaidMoney and Skills
    // dereference the pointer even before a game starts.
    SetLevels({});
}

// Begins nothing itself: the callback receives the action and decides when to run it.
void BattleBase::StartGame(BattleCallback callback) {
    AnswerIfStrong(callback, {this, &BattleBase::BeginFirstBigLevel});
}

// Looks for a further big level before checking strength, so after the last one the answer is
// NoNextGame even when strength has run out.
void BattleBase::NextGame(BattleCallback callback) {
    if (App::Data().LoadChapterLevels(ChapterId(), BigLevelId() + 1).empty()) {
        callback(BattleResult::NoNextGame, {});
    } else {
        AnswerIfStrong(callback, {this, &BattleBase::BeginNextBigLevel});
    }
}

void BattleBase::RestartGame(BattleCallback callback) {
    AnswerIfStrong(callback, {this, &BattleBase::BeginBigLevelAgain});
}

// Checks strength without taking it. SpendStrength takes it once the action runs, so an action
// that is dropped costs nothing.
void BattleBase::AnswerIfStrong(const BattleCallback& callback, Callback begin) const {
    if (App::Archive().CheckStrength()) {
        callback(BattleResult::Success, std::move(begin));
    } else {
        callback(BattleResult::NoStrength, {});
    }
}

void BattleBase::BeginFirstBigLevel() {
    Levels levels = App::Data().LoadChapterLevels(ChapterId(), BigLevelId());
    // _levelIndex walks this list from 0, so its order is the order of play.
    std::ranges::stable_sort(levels, {}, &Data::ChapterLevelData::LevelID);
    SetLevels(std::move(levels));
    _bullets.CreateSparks();
    Listen();
    BeginAttempt();
    SpendStrength();
    App::Event().Call(EventNames::Game::Start);
    App::Event().Call(EventNames::Game::BigLevelStart);

    // CreateLevel and StartLevel use the player without a check, so the role has to exist before
    // they run.
    const auto onLoadEnd = [this] {
        App::Sound().PlayGameBGM();
        CreateRole();
    };
    LoadLevel({this, onLoadEnd}, SceneManager::kLoadPanel);
}

void BattleBase::BeginNextBigLevel() {
    // Has to come before SetLevels, since it writes the closing level's results into the
    // statistics that are about to be replaced. The BigLevelEnd event likewise still sees the old
    // id.
    EndLevel();
    App::Event().Call(EventNames::Game::BigLevelEnd);

    ++_initData.BigLevelId;
    SetLevels(App::Data().LoadChapterLevels(ChapterId(), BigLevelId()));
    _bullets.CreateSparks();
    BeginAttempt();
    SpendStrength();
    App::Event().Call(EventNames::Game::BigLevelStart);
    LoadLevel({this, &BattleBase::CreateRole}, "");
}

// Keeps the level list and the subscriptions, and restarts the same statistics object. EndLevel
// goes first, so that what it writes belongs to the old attempt.
void BattleBase::BeginBigLevelAgain() {
    EndLevel();
    _bigLevelStatistics->Restart();
    BeginAttempt();
    SpendStrength();
    App::Event().Call(EventNames::Game::Restart);
    LoadLevel({this, &BattleBase::CreateRole}, SceneManager::kLoadPanel);
}

void BattleBase::AdoptScene(const std::string& sceneName) {
    SetLevels({{.LevelID = 1, .BigLevelID = BigLevelId(), .LevelName = sceneName}});
    _bullets.CreateSparks();
    Listen();
    BeginAttempt();
    // Set by hand, because SpendStrength, which otherwise does it, is left out.
    _status = BattleStatus::Start;
    CreateRole();
}

// Does not touch _levelIndex; BeginAttempt sets it back to 0 for the new list. Whoever shares the
// old statistics keeps the old numbers.
void BattleBase::SetLevels(Levels levels) {
    _levelDatas = std::move(levels);
    _bigLevelStatistics = std::make_shared<Data::BigLevelStatistics>(_initData, _levelDatas);
}

// Expects the new levels to be in place, as it looks up the first one. A _lastLevelIndex of -1
// says that no level of this attempt has been played.
void BattleBase::BeginAttempt() {
    StopSequences();
    _isPaid = false;
    _reviveCnt = GlobalData::UseGoldReviveCnt();
    _isReviveLevel = false;
    _levelIndex = 0;
    _lastLevelIndex = -1;
    Tool::Checker::NotNull(GetCurrentLevel(), "加载的关卡不存在：{0}", BigLevelId());
    _bigLevelStatistics->IsFirstPlay = !App::Archive().IsInAttainChapterAndLevel(ChapterId(), LevelId(), _isActivity);
    _bigLevelStatistics->IsSucceed = App::Archive().IsBigLevelComplete(ChapterId(), BigLevelId());
}

// The strength goes first, so that whoever hears of it finds the battle as it was before the attempt.
void BattleBase::SpendStrength() {
    App::Archive().AppendStrength(-1);
    _status = BattleStatus::Start;
}

// One call lasts for the whole battle, across its big levels, until EndGame removes everything
// registered under this object.
void BattleBase::Listen() {
    EventManager& bus = App::Event();
    bus.Add(EventNames::Game::BulletTimeStatus, this, [this](bool isEnable) { _enableBulletTimer = isEnable; });
    bus.Add(EventNames::Game::InputDirectionChange, this, &BattleBase::OnInputDirectionChange);
    bus.Add(EventNames::Game::GotMoney, this, &BattleBase::OnGotMoney);
    bus.Add(EventNames::Game::EnemyDie, this, &BattleBase::OnEnemyDie);
    bus.Add(EventNames::Player::RoleDie, this, &BattleBase::OnRoleDie);
    bus.Add(EventNames::Game::PlayerArrived, this, &BattleBase::OnPlayerArrived);
}

void BattleBase::EndGame() {
    if (App::IsInit()) App::Event().Remove(this);
    StopSequences();
    _status = BattleStatus::End;
    EndLevel();
    _bullets.DestroySparks();
    App::Event().Call(EventNames::Game::BigLevelEnd);
    App::Event().Call(EventNames::Game::End);

    const auto hideCard = [] {
        if (App::UI().HasGameTransitionPanel()) App::UI().HideGameTransitionPanel();
    };
    // The role's removal is handed to the scene load, as DestroyLevel still needs the player when
    // it takes the level down.
    App::Scene().LoadMain({}, hideCard, {this, &BattleBase::DestroyRole}, SceneManager::kLoadPanel);
}

// Unlike EndGame, raises no events and loads no scene.
void BattleBase::Dispose() {
    StopSequences();
    _bullets.DestroySparks();
    DestroyRole();
}

void BattleBase::PauseGame() {
    App::Time().SetPause(true);
    _status = BattleStatus::Pause;
    App::Event().Call(EventNames::Game::Pause);
}

// The check keeps a stray call from turning an ended battle back into a running one.
void BattleBase::ResumeGame() {
    if (_status != BattleStatus::Pause) return;
    App::Time().SetPause(false);
    _status = BattleStatus::Start;
    App::Event().Call(EventNames::Game::Resume);
}

void BattleBase::TestCompleteBigLevel() {
    for (Data::LevelStatistics& level : _bigLevelStatistics->Levels) {
        level.IsSuccess = true;
        App::Archive().AppendAttainLevel(level.LevelID, level.ChapterID);
        App::Archive().AppendCompleteLevel(level.LevelID, level.ChapterID, _isActivity);
    }
    _bigLevelStatistics->IsSucceed = false;
    _bigLevelStatistics->IsFirstPlay = false;
    // Moves to the last level before the enemies die, so that whatever their deaths set off finds
    // no next level. With five levels the index becomes 4.
    _bigLevelStatistics->LastLevelIndex = _levelIndex = _bigLevelStatistics->LevelCount() - 1;
    KillAllEnemy();
}

// Reads the table again, because _levelDatas holds the current big level, which may be a later
// one. A big level without levels makes at(0) throw.
BattleOrigin BattleBase::GetStartChapterLevel() const {
    const Levels levels = App::Data().LoadChapterLevels(ChapterId(), _firstEnterBigLevelId);
    return {ChapterId(), _firstEnterBigLevelId, levels.at(0).LevelID};
}

const Data::ChapterData* BattleBase::Chapter() const {
    return App::Data().LoadChapter(ChapterId(), _isActivity);
}

bool BattleBase::IsRebound() const {
    return Chapter() && Chapter()->IsRebound;
}

bool BattleBase::IsAcivity() const {
    return Chapter() && Chapter()->IsActivity;
}

int BattleBase::FreeReviveCnt() const {
    return App::Archive().FreeReviveCnt();
}

// An index past the end gives null, which is how HasNextLevel recognises the last level. Negative
// indexes are not checked.
const Data::ChapterLevelData* BattleBase::LevelAt(int index) const {
    return index < std::ssize(_levelDatas) ? &_levelDatas[index] : nullptr;
}

void BattleBase::LoadLevel(Callback onLoadEnd, const std::string& transitionName) {
    Tool::Checker::NotNull(GetCurrentLevel(), "加载的关卡不存在：{0}", _levelIndex);
    App::Scene().LoadLevel(*GetCurrentLevel(), {}, {}, std::move(onLoadEnd), transitionName);
}

// Replaces the whole player system, which is what refills the lives. The ids are read first, since
// DestroyRole gives the old system away.
void BattleBase::CreateRole() {
    if (_playerSystem) {
        // The player may have changed ball or trail on the way.
        _initData.RoleId = _playerSystem->Info().RoleId();
        _initData.TrialId = _playerSystem->Info().TrialId();
        DestroyRole();
    }
    const int lives = ChapterId() == 1 && BigLevelId() == 1 ? kBeginnersLives : RestoreLife();
    _playerSystem = std::make_unique<PlayerSystem>();
    _playerSystem->Init(_initData.RoleId, _initData.TrialId, lives, IsRebound());
}

void BattleBase::DestroyRole() {
    if (_playerSystem) _playerSystem->Destroy();
    ReleaseLater(std::move(_playerSystem));
}

// Needs the player from CreateRole. The order matters in several places below, where a record is
// read before it is changed.
void BattleBase::CreateLevel(const LevelSettings& settings) {
    _settings = settings;
    _isArrived = false;
    // True for the first level until it is replayed: index 0 with last -1 passes, while a restart
    // makes last 0 and fails.
    _firstPlayLevel = _levelIndex == 0 && _lastLevelIndex != 0;

    Data::LevelStatistics& level = LevelStatistics();
    // Must be read before AppendAttainLevel records this level, or it would come out false on a
    // first visit too.
    level.IsFirstPlay = !App::Archive().IsInAttainChapterAndLevel(ChapterId(), LevelId(), _isActivity);
    App::Archive().AppendAttainLevel(LevelId(), ChapterId());
    ++level.PlayCnt;
    _bigLevelStatistics->LastLevelIndex = _levelIndex;
    // The exchange clears the flag, so one lost life resets the record once. The raised PlayCnt
    // survives the reset, but IsFirstPlay goes back to its default.
    if (std::exchange(_isReviveLevel, false)) ResetForReplay(level);

    _gameCamera = App::Resource().CreateWithGame("GameCamera")->GetComponent<GameCamera>();
    _gameCamera->SetChapter(ChapterId());
    PlacePlayer();
    _gameCamera->SetTarget(_playerSystem->target(), true);

    App::UI().ShowPanel("GameLevelPanel");
    App::UI().ShowInputPanel("InputPanel");
    App::Resource().PreCreate("Game", "DropGold", 1);
    App::Resource().PreCreate("Particle", "EnemyDieParticle", 3);
}

// In the ball mode the player steers the role itself; in the others, a robot made for this level.
// DestroyLevel turns the player back into the ball.
void BattleBase::PlacePlayer() {
    const Ref<Object> start = Scene::Find("StartPoint");
    Tool::Checker::NotNull(start, "{} has no StartPoint", Scene::Name());
    SetRevivePosition(start->Position());

    Ref<IPlayerController> controller = _playerSystem->role();
    if (playerMode() != LevelPlayerMode::Ball) {
        controller = App::Resource().Create("Robot", RobotTemplate(playerMode()))->GetComponent<IPlayerController>();
    }
    controller->PlaceAtStart(_revivePoint);
    _playerSystem->ChangeController(controller);
    _playerSystem->SetInjured(true);
    _playerSystem->SetInputStatus(true);
    _playerSystem->Update();  // so that the camera opens on the player, and not where the last level ended
}

// A second call during the same level does nothing. The flag is already set when LevelStart is
// raised, so listeners find the level playing.
void BattleBase::StartLevel() {
    if (std::exchange(_levelPlaying, true)) return;
    _playerSystem->current()->Show();
    _playerSystem->current()->Birth();
    if (App::UI().HasGameTransitionPanel()) App::UI().HideGameTransitionPanel();
    App::Event().Call(EventNames::Game::LevelStart);
}

// Several paths call this for the same level, and the exchange lets the first one through. Enemy
// counts are stored here because DestroyLevel clears the registry, and LevelEnd follows once the
// record is filled.
void BattleBase::EndLevel() {
    if (!std::exchange(_levelPlaying, false)) return;
    _playerSystem->SetInjured(false);
    _playerSystem->role()->SetGod(true);
    _playerSystem->SetInputStatus(false);

    Data::LevelStatistics& level = LevelStatistics();
    level.EnemyKillCnt = EnemyKillCount();
    level.EnemyMaxCnt = EnemyMaxCount();
    level.IsSuccess = IsSuccess();
    App::Event().Call(EventNames::Game::LevelEnd);
}

void BattleBase::DestroyLevel() {
    // Sequences stop first, so that none of them acts on the clock or the player after these are
    // put back below.
    StopSequences();
    if (App::UI().HasInputPanel()) App::UI().HideInputPanel();
    App::UI().HideAllPanel(true);
    App::Time().Restore();
    _playerSystem->RevertToBall();
    _playerSystem->role()->Hide();
    _bullets.Forget();
    _enemies.Clear();
}

// Costs no strength and keeps the index. Making last equal to it tells CreateLevel that this is a
// replay.
void BattleBase::RestartLevel() {
    _lastLevelIndex = _levelIndex;
    EndLevel();
    LoadLevel({}, "");
    App::Event().Call(EventNames::Game::LevelRestart);
}

// The level must have been ended before, as this does not call EndLevel: with _levelPlaying still
// set, the next StartLevel would return at once. From the first level, last becomes 0 and the
// index 1.
void BattleBase::NextLevel() {
    if (!HasNextLevel()) Log::Error("没有下一关:{0}_{1}", ChapterId(), _levelIndex);
    _lastLevelIndex = _levelIndex++;
    LoadLevel({}, "");
    App::Event().Call(EventNames::Game::LevelNext);
}

// The player is updated during a pause and between levels as well, but the clocks run just while a
// level plays. Bullet time is also part of play time: 10 real seconds with 2 of bullet time give
// 10 and 2.
void BattleBase::OnUpdate() {
    if (_playerSystem) _playerSystem->Update();
    if (_status != BattleStatus::Start || !_levelPlaying) return;
    LevelStatistics().PlayTime += Time::RealDelta();
    if (_enableBulletTimer) LevelStatistics().BulletTime += Time::RealDelta();
}

void BattleBase::OnGotMoney(int money) {
    // Gold picked up after the level's end still counts up to and including _lastFrameForGold. If
    // that is 500, frame 500 counts and 501 does not; at -1 there is no such grace.
    if (!_levelPlaying && Time::Frame() > _lastFrameForGold) return;
    LevelStatistics().MoneyCnt += money;
    ++LevelStatistics().PickMoneyCnt;
}

void BattleBase::OnInputDirectionChange(Vec2, Vec2) {
    // Noted even when no level is playing, whereas the operation count is kept to play.
    _uprearOptFirst = true;
    if (_levelPlaying) ++LevelStatistics().OperationCnt;
}

// The object must carry a Bullet component, which is dereferenced unchecked.
void BattleBase::RecycleBullet(Object& bullet) {
    RecycleBullet(*bullet.GetComponent<BulletRegistry::Bullet>());
}

// Returns at once; the routine runs on the battle manager and recycles bullets as the sphere
// grows.
void BattleBase::RecycleBullet(Vec3 center, float radius, float time) {
    Battle.StartRoutine(_bullets.RecycleInGrowingSphere(center, radius, time));
}
