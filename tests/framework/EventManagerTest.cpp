#include "framework/combat/DamageType.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Data::EventName<int> kPing{"Test.Ping"};
constexpr Data::EventName<> kOther{"Test.Other"};

class EventManagerTest : public GameTest {
protected:
    // A listener that notes its letter and then does what the test wants of it.
    EventManager::Listener Listen(
        char letter, std::function<void()> then = [] {}, int maxCalls = -1) {
        const auto callback = [this, letter, then](int) {
            heard += letter;
            then();
        };
        return App::Event().Add(kPing, &owner, callback, maxCalls);
    }

    std::string Ping() {
        App::Event().Call(kPing, 1);
        return std::exchange(heard, "");
    }

    Tracked owner;
    std::string heard;
};

TEST_F(EventManagerTest, ArgumentsReachMethodsAndObservers) {
    struct Mourner : Tracked {
        void OnEnemyDie(Vec3 position, Data::DamageType) { place = position; }
        Vec3 place{};
    } mourner;
    App::Event().Add(EventNames::Game::EnemyDie, &mourner, &Mourner::OnEnemyDie);

    EXPECT_EQ(App::Event().Call(EventNames::Game::EnemyDie, Vec3(1, 2, 3), Data::DamageType::Laser), 1);
    EXPECT_EQ(mourner.place, Vec3(1, 2, 3));
    EXPECT_EQ(Raised(EventNames::Game::EnemyDie).at(0), (EventArguments{Vec3(1, 2, 3), std::string("Laser")}));
    EXPECT_EQ(App::Event().Call(kOther), 0);
}

TEST_F(EventManagerTest, RemovingDuringARaiseSkipsNobodyElse) {
    EventManager::Listener a, c;
    a = Listen('a', [&] { App::Event().Remove(a); });
    Listen('b', [&] { App::Event().Remove(c); });
    c = Listen('c');
    Listen('d');
    EXPECT_EQ(Ping(), "abd");
    EXPECT_EQ(Ping(), "bd");
}

TEST_F(EventManagerTest, AListenerAddedDuringARaiseWaitsForTheNext) {
    const auto addAnother = [&] { Listen('b'); };
    Listen('a', addAnother, 1);
    EXPECT_EQ(Ping(), "a");
    EXPECT_EQ(Ping(), "b");
}

TEST_F(EventManagerTest, AListenerHasItsNumberOfCallsAndAtLeastOne) {
    const std::pair<int, std::string> cases[] = {{-1, "aaa"}, {0, "a"}, {1, "a"}, {2, "aa"}, {-5, "a"}};
    const auto nothingElse = [] {};
    for (const auto& [maxCalls, expected] : cases) {
        Listen('a', nothingElse, maxCalls);
        std::string heardInAll;
        for (int raise = 0; raise < 3; ++raise) heardInAll += Ping();
        EXPECT_EQ(heardInAll, expected) << maxCalls;
        EXPECT_EQ(App::Event().IsExist(kPing), maxCalls == -1) << "a used-up listener leaves no name behind";
        App::Event().Remove(kPing);
    }
}

TEST_F(EventManagerTest, AFailingListenerEndsTheRaiseAndStays) {
    Listen('a');
    Listen('b', [] { throw std::runtime_error("broken"); });
    Listen('c');
    for (int raise = 0; raise < 2; ++raise) {
        EXPECT_EQ(Ping(), "ab");
        EXPECT_TRUE(TakeError("<color=red>事件调用异常:[EventData](Name:Test.Ping,"));
    }
}

TEST_F(EventManagerTest, ListenersEndWithTheirTargetOrByRemoval) {
    const Ref<Object> doomed = CreateObject("Doomed");
    App::Event().Add(kPing, doomed.Get(), [this](int) { heard += 'x'; });
    doomed->DestroyNow();
    EXPECT_FALSE(App::Event().IsExist(kPing));

    Tracked stranger;
    Listen('a');
    App::Event().Add(kOther, &owner, [] {});
    App::Event().Add(kPing, &stranger, [this](int) { heard += 's'; });
    App::Event().Remove(&owner);
    EXPECT_EQ(Ping(), "s");
    EXPECT_FALSE(App::Event().IsExist(kOther));

    App::Event().Remove(kPing);
    EXPECT_EQ(Ping(), "");
    EXPECT_THROW(App::Event().Call(Data::EventName<>{""}), std::invalid_argument);
}

}  // namespace
