#include <algorithm>
#include <deque>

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

    EXPECT_EQ(App::Event().Call(EventNames::Game::EnemyDie, Vec3(1, 2, 3), Data::DamageType::Laser),
              EventManager::Answers{std::monostate()});
    EXPECT_EQ(mourner.place, Vec3(1, 2, 3));
    EXPECT_EQ(Raised(EventNames::Game::EnemyDie).at(0), (EventArguments{Vec3(1, 2, 3), std::string("Laser")}));
    EXPECT_EQ(App::Event().Call(kOther), std::nullopt);
}

// How one listener of a table's row answers a raise.
enum class Reply {
    Number,   // its number, from a method
    Once,     // its number, from a lambda, and only once
    Nothing,  // it answers nothing
    Text,     // a text, from a literal
    Throws,
    Gone,  // its target has gone before the raise
};

struct AnswersCase {
    const char* what;
    std::vector<Reply> listeners;  // numbered from 1
    std::optional<EventManager::Answers> first, second;
};

void PrintTo(const AnswersCase& row, std::ostream* out) {
    *out << row.what;
}

class EventAnswersTest : public EventManagerTest, public testing::WithParamInterface<AnswersCase> {
protected:
    struct Answerer : Tracked {
        explicit Answerer(int number) : number(number) {}
        int Answer(int) const { return number; }
        int number;
    };

    void Subscribe(Reply reply, int number) {
        Answerer* const target = &answerers.emplace_back(number);
        switch (reply) {
            case Reply::Number: App::Event().Add(kPing, target, &Answerer::Answer); break;
            case Reply::Once:
                App::Event().Add(
                    kPing, target, [number](int) { return number; }, 1);
                break;
            case Reply::Nothing: App::Event().Add(kPing, target, [](int) {}); break;
            case Reply::Text: App::Event().Add(kPing, target, [](int) { return "text"; }); break;
            case Reply::Throws:
                App::Event().Add(kPing, target, [](int) -> int { throw std::runtime_error("broken"); });
                break;
            case Reply::Gone:
                App::Event().Add(kPing, target, [number](int) { return number; });
                target->Expire();
                break;
        }
    }

    std::deque<Answerer> answerers;
};

const AnswersCase kAnswers[] = {
    {"nobody listens", {}, std::nullopt, std::nullopt},
    {"three in turn", {Reply::Number, Reply::Number, Reply::Number}, {{1, 2, 3}}, {{1, 2, 3}}},
    {"one that answers nothing", {Reply::Number, Reply::Nothing, Reply::Number}, {{1, {}, 3}}, {{1, {}, 3}}},
    {"one that answers a text", {Reply::Text, Reply::Number}, {{std::string("text"), 2}}, {{std::string("text"), 2}}},
    {"a used-up one gives its slot to the next", {Reply::Once, Reply::Number, Reply::Number}, {{2, 3, {}}}, {{2, 3}}},
    {"one that throws ends the raise", {Reply::Number, Reply::Throws, Reply::Number}, {{1, {}, {}}}, {{1, {}, {}}}},
    {"one whose target has gone takes no slot", {Reply::Gone, Reply::Number, Reply::Gone}, {{2}}, {{2}}},
    {"nobody is left", {Reply::Gone}, std::nullopt, std::nullopt},
};

TEST_P(EventAnswersTest, CallAnswersWithASlotForEachListener) {
    const AnswersCase& row = GetParam();
    for (std::size_t i = 0; i < row.listeners.size(); ++i) Subscribe(row.listeners[i], static_cast<int>(i) + 1);
    const bool throws = std::ranges::count(row.listeners, Reply::Throws) > 0;
    for (const auto& expected : {row.first, row.second}) {
        EXPECT_EQ(App::Event().Call(kPing, 0), expected);
        if (throws) {
            EXPECT_TRUE(TakeError("<color=red>事件调用异常:[EventData](Name:Test.Ping,"));
        }
    }
    EXPECT_EQ(App::Event().IsExist(kPing), row.second.has_value());
}

INSTANTIATE_TEST_SUITE_P(Rows, EventAnswersTest, testing::ValuesIn(kAnswers));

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
