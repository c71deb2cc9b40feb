/*
 * Tests the event manager behind App::Event(): how listeners are added, raised, answered, limited
 * in calls and removed. In many tests listeners append a letter to one shared string, and a helper
 * raises the event and empties that string, so the order of calls can be read from the letters. A
 * table covers the answers: a row's listeners are subscribed in order, the event is raised twice,
 * and the slots of both raises are compared. Tests in which a listener fails also take the logged
 * error, whose text names the event.
 */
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
        // The letter and the action are copied in because the callback runs after Listen has
        // returned. The fixture is reached through this.
        const auto callback = [this, letter, then](int) {
            heard += letter;
            then();
        };
        // The target is owner for each of these listeners, so Remove(&owner) drops them together.
        // A maxCalls of -1 sets no limit.
        return App::Event().Add(kPing, &owner, callback, maxCalls);
    }

    std::string Ping() {
        App::Event().Call(kPing, 1);
        // The exchange empties the string, so the next Ping returns just the letters of its own
        // raise.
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

    const auto answers = App::Event().Call(EventNames::Game::EnemyDie, Vec3(1, 2, 3), Data::DamageType::Laser);
    ASSERT_TRUE(answers);
    // A void method still takes a slot, and its std::any stays empty.
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_FALSE(answers->front().has_value());
    EXPECT_EQ(mourner.place, Vec3(1, 2, 3));
    // The listener gets the DamageType itself, while the recorded arguments hold it as the text
    // "Laser".
    EXPECT_EQ(Raised(EventNames::Game::EnemyDie).at(0), (EventArguments{Vec3(1, 2, 3), std::string("Laser")}));
    // With no listener the result is nullopt, not an empty list.
    EXPECT_EQ(App::Event().Call(kOther), std::nullopt);
}

// How one listener of a table's row answers a raise.
enum class Reply {
    Number,   // its number, from a method
    Once,     // its number, from a lambda, and only once
    Nothing,  // it answers nothing
    Text,     // a text, from a literal
    NoText,   // a null text
    Object,   // a scene object named after its number
    Throws,
    Gone,  // its target has gone before the raise
};

// What a test reads of an answer. An object goes by its name, which only the object itself can tell.
struct SceneObject {
    std::string name;
    bool operator==(const SceneObject&) const = default;
};
using Seen = std::variant<std::monostate, int, std::string, SceneObject>;
using SeenAnswers = std::optional<std::vector<Seen>>;

// Turns the answers into values that can be compared, since std::any has no equality. No answers
// at all stays nullopt, and an empty slot becomes monostate.
SeenAnswers Read(const std::optional<EventManager::Answers>& answers) {
    if (!answers) return std::nullopt;
    std::vector<Seen> seen;
    for (const std::any& answer : *answers) {
        if (!answer.has_value()) {
            seen.emplace_back();
        } else if (const int* number = std::any_cast<int>(&answer)) {
            seen.emplace_back(*number);
        } else if (const auto* text = std::any_cast<std::string>(&answer)) {
            seen.emplace_back(*text);
        } else {
            // Whatever is neither int nor std::string must be held as exactly Ref<Tracked>, even
            // if the listener returned a Ref<Object>. Any other type makes this any_cast throw.
            seen.emplace_back(SceneObject{std::any_cast<Ref<Tracked>>(answer).As<Object>()->Name()});
        }
    }
    return seen;
}

// GoogleTest finds PrintTo by argument lookup and uses it to show the value when a comparison
// fails.
void PrintTo(const SceneObject& object, std::ostream* out) {
    *out << "the object " << object.name;
}

struct AnswersCase {
    const char* what;
    std::vector<Reply> listeners;  // numbered from 1
    SeenAnswers first, second;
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
        // The manager is given this address as the target. A deque keeps its elements in place
        // when it grows at the end, so targets added earlier stay valid.
        Answerer* const target = &answerers.emplace_back(number);
        switch (reply) {
            case Reply::Number: App::Event().Add(kPing, target, &Answerer::Answer); break;
            case Reply::Once:
                App::Event().Add(
                    kPing, target, [number](int) { return number; }, 1);
                break;
            case Reply::Nothing: App::Event().Add(kPing, target, [](int) {}); break;
            case Reply::Text: App::Event().Add(kPing, target, [](int) { return "text"; }); break;
            case Reply::NoText: App::Event().Add(kPing, target, [](int) -> const char* { return nullptr; }); break;
            case Reply::Object:
                // The object is spawned while subscribing, not during the raise, so both raises
                // answer with the same one.
                App::Event().Add(kPing, target,
                                 [object = Spawn(fmt::format("name: Answerer{}", number))](int) { return object; });
                break;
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

// In the expected lists {} is an empty slot. With a used-up listener first, number 1 is called but
// its slot goes to the next, giving 2, 3 and one empty slot; the second raise has two listeners
// and two slots. With a thrower second of three, the slots are 1, empty, empty, because the third
// is not reached. That repeats on the second raise, as the thrower stays subscribed.
const AnswersCase kAnswers[] = {
    {"nobody listens", {}, std::nullopt, std::nullopt},
    {"three in turn", {Reply::Number, Reply::Number, Reply::Number}, {{1, 2, 3}}, {{1, 2, 3}}},
    {"one that answers nothing", {Reply::Number, Reply::Nothing, Reply::Number}, {{1, {}, 3}}, {{1, {}, 3}}},
    {"one that answers a text", {Reply::Text, Reply::Number}, {{std::string("text"), 2}}, {{std::string("text"), 2}}},
    {"one that answers a null text", {Reply::NoText, Reply::Number}, {{{}, 2}}, {{{}, 2}}},
    {"one that answers an object",
     {Reply::Number, Reply::Object},
     {{1, SceneObject{"Answerer2"}}},
     {{1, SceneObject{"Answerer2"}}}},
    {"a used-up one gives its slot to the next", {Reply::Once, Reply::Number, Reply::Number}, {{2, 3, {}}}, {{2, 3}}},
    {"one that throws ends the raise", {Reply::Number, Reply::Throws, Reply::Number}, {{1, {}, {}}}, {{1, {}, {}}}},
    {"one whose target has gone takes no slot", {Reply::Gone, Reply::Number, Reply::Gone}, {{2}}, {{2}}},
    {"nobody is left", {Reply::Gone}, std::nullopt, std::nullopt},
};

TEST_P(EventAnswersTest, CallAnswersWithASlotForEachListener) {
    const AnswersCase& row = GetParam();
    for (std::size_t i = 0; i < row.listeners.size(); ++i) Subscribe(row.listeners[i], static_cast<int>(i) + 1);
    const bool throws = std::ranges::count(row.listeners, Reply::Throws) > 0;
    // Both raises use the same subscriptions, so the second shows what the first left behind.
    for (const auto& expected : {row.first, row.second}) {
        EXPECT_EQ(Read(App::Event().Call(kPing, 0)), expected);
        // The error is taken after each raise, which proves that the second raise fails and logs
        // again.
        if (throws) {
            EXPECT_TRUE(TakeError("<color=red>事件调用异常:[EventData](Name:Test.Ping,"));
        }
    }
    // The name exists afterwards just when the second raise still found a listener.
    EXPECT_EQ(App::Event().IsExist(kPing), row.second.has_value());
}

INSTANTIATE_TEST_SUITE_P(Rows, EventAnswersTest, testing::ValuesIn(kAnswers));

TEST_F(EventManagerTest, CallCanTakeEachAnswerAsOneType) {
    const Ref<Object> kept = Spawn("name: Kept");
    App::Event().Add(kPing, &owner, [kept](int) { return kept; });
    App::Event().Add(kPing, &owner, [](int) {});
    // A listener that returns nothing becomes a null Ref in the typed list.
    EXPECT_EQ(App::Event().Call<Ref<Object>>(kPing, 0), (std::vector<Ref<Object>>{kept, nullptr}));

    // One of another type ends the raise, as a throw does.
    App::Event().Add(kPing, &owner, [](int) { return 3; });
    App::Event().Add(kPing, &owner, [kept](int) { return kept; });
    // The third listener answers an int, which is no Ref<Object>. Its slot stays null, and so does
    // the fourth, although that listener would have answered kept.
    EXPECT_EQ(App::Event().Call<Ref<Object>>(kPing, 0), (std::vector<Ref<Object>>{kept, nullptr, nullptr, nullptr}));
    EXPECT_TRUE(TakeError("<color=red>事件调用异常:[EventData](Name:Test.Ping,"));
}

TEST_F(EventManagerTest, CallTakesAnObjectAsAnyInterfaceItHas) {
    struct Labelled {
        virtual ~Labelled() = default;
    };
    struct Answerer : Tracked, Labelled {
    } answerer;
    Tracked stranger;
    App::Event().Add(kPing, &owner, [&](int) { return Ref<Answerer>(answerer); });
    // Labelled is unrelated to Tracked, so the answer has to be converted across the bases of
    // Answerer.
    EXPECT_EQ(App::Event().Call<Ref<Labelled>>(kPing, 0), (std::vector<Ref<Labelled>>{&answerer}));

    // A thing without it ends the raise.
    App::Event().Add(kPing, &owner, [&](int) { return Ref<Tracked>(stranger); });
    App::Event().Add(kPing, &owner, [&](int) { return Ref<Answerer>(answerer); });
    EXPECT_EQ(App::Event().Call<Ref<Labelled>>(kPing, 0), (std::vector<Ref<Labelled>>{&answerer, nullptr, nullptr}));
    EXPECT_TRUE(TakeError("<color=red>事件调用异常:[EventData](Name:Test.Ping,"));
}

TEST_F(EventManagerTest, RemovingDuringARaiseSkipsNobodyElse) {
    // The handles are captured by reference because they are assigned only once Add has returned.
    // The callbacks read them later, during the raise.
    EventManager::Listener a, c;
    a = Listen('a', [&] { App::Event().Remove(a); });
    Listen('b', [&] { App::Event().Remove(c); });
    c = Listen('c');
    Listen('d');
    // Listener a removes itself and b still follows. Then b removes c before its turn, and d is
    // still heard.
    EXPECT_EQ(Ping(), "abd");
    EXPECT_EQ(Ping(), "bd");
}

TEST_F(EventManagerTest, AListenerAddedDuringARaiseWaitsForTheNext) {
    const auto addAnother = [&] { Listen('b'); };
    // The limit of one call keeps the second raise from adding another b.
    Listen('a', addAnother, 1);
    EXPECT_EQ(Ping(), "a");
    EXPECT_EQ(Ping(), "b");
}

TEST_F(EventManagerTest, AListenerHasItsNumberOfCallsAndAtLeastOne) {
    // Only -1 means unlimited here: 0 and -5 both give a single call, and 2 gives two out of the
    // three raises.
    const std::pair<int, std::string> cases[] = {{-1, "aaa"}, {0, "a"}, {1, "a"}, {2, "aa"}, {-5, "a"}};
    const auto nothingElse = [] {};
    for (const auto& [maxCalls, expected] : cases) {
        Listen('a', nothingElse, maxCalls);
        std::string heardInAll;
        for (int raise = 0; raise < 3; ++raise) heardInAll += Ping();
        EXPECT_EQ(heardInAll, expected) << maxCalls;
        EXPECT_EQ(App::Event().IsExist(kPing), maxCalls == -1) << "a used-up listener leaves no name behind";
        // Clears the unlimited listener, which would otherwise be heard in the next case too.
        App::Event().Remove(kPing);
    }
}

TEST_F(EventManagerTest, AFailingListenerEndsTheRaiseAndStays) {
    Listen('a');
    Listen('b', [] { throw std::runtime_error("broken"); });
    Listen('c');
    for (int raise = 0; raise < 2; ++raise) {
        // The letter is noted before the throw, so b is heard and c is not. The same result twice
        // shows that the failure does not unsubscribe b.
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
    // Removal by target reaches across event names: it takes a from kPing and the only listener of
    // kOther, and leaves the stranger's.
    App::Event().Remove(&owner);
    EXPECT_EQ(Ping(), "s");
    EXPECT_FALSE(App::Event().IsExist(kOther));

    App::Event().Remove(kPing);
    EXPECT_EQ(Ping(), "");
    EXPECT_THROW(App::Event().Call(Data::EventName<>{""}), std::invalid_argument);
}

}  // namespace
