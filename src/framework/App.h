#pragma once

class SetManager;

namespace Vexa {

class AdsManager;
class AnalyticsManager;
class ArchiveManager;
class BattleManager;
class DataManager;
class EventManager;
class GameManager;
class InputManager;
class PoolManager;
class PurchaseManager;
class ResourceManager;
class SceneManager;
class SoundManager;
class TaskManager;
class TimeManager;
class UIManager;

// How all game code reaches the managers. They throw before start-up and after shutdown, so code that can run
// then, such as a destroy callback, tests IsInit first.
class App {
public:
    static void Initialize(GameManager& game);
    static void Terminate();
    static bool IsInit();

    static AdsManager& Ads();
    static AnalyticsManager& Analytics();
    static BattleManager& Battle();
    static DataManager& Data();
    static EventManager& Event();
    static InputManager& Input();
    static PoolManager& Pool();
    static ResourceManager& Resource();
    static SceneManager& Scene();
    static SoundManager& Sound();
    static TimeManager& Time();
    static UIManager& UI();
    static SetManager& Set();
    static TaskManager& Task();
    static ArchiveManager& Archive();
    static PurchaseManager& Purchase();
};

}  // namespace Vexa
