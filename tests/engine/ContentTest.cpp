/*
 * Checks how YAML content becomes objects, components and assets, and how mistakes in it are
 * reported. Gadget has fields of many kinds, from numbers and enums to asset references, templates
 * and events, so that the tests can fill them from text and compare the result. The tests write
 * content files first and then load them by name through Spawn, LoadAsset or a scene. The last
 * test feeds in broken scenes and expects a ContentError that gives the place and leaves the
 * running scene alone.
 */
#include "engine/content/Fields.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Content uses the names, not the numbers. The values start at 1, so a name's position in the list
// is not its value.
enum class Mood { Calm = 1, Angry = 2 };

struct Step : Asset {
    static void Describe(Fields<Step>& fields) { fields.Add("next", &Step::next).Add("seconds", &Step::seconds); }

    Ref<Step> next;
    float seconds = 0.0f;
};

// A plain struct, neither component nor asset: it needs no registration and is filled as an
// element of Gadget's route.
struct Stop {
    static void Describe(Fields<Stop>& fields) { fields.Add("place", &Stop::place); }

    Ref<Object> place;
};

struct Gadget : Component {
    static void Describe(Fields<Gadget>& fields) {
        // The order matters to the mistakes test, which expects an unknown field to be answered
        // with a list that begins "power, mood".
        fields.Add("power", &Gadget::power)
            .Add("mood", &Gadget::mood)
            .Add("hits", &Gadget::hits)
            .Add("route", &Gadget::route)
            .Add("plan", &Gadget::plan)
            .Add("spawns", &Gadget::spawns)
            .Add("curve", &Gadget::curve)
            .Add("onUse", &Gadget::onUse)
            .Method("SetPower", &Gadget::SetPower);
    }

    void SetPower(int value) { power = value; }
    // Content with a negative power must end in a ContentError carrying this text and the line,
    // not in a bare std::invalid_argument.
    void Validate() const override {
        if (power < 0) throw std::invalid_argument("power cannot be negative");
    }

    int power = 0;
    Mood mood = Mood::Calm;
    LayerMask hits;
    std::vector<Stop> route;
    Ref<Step> plan;
    Template spawns;
    Curve curve;
    Event<int> onUse;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() { registry.Add<Gadget, Step>(); }
};

TEST_F(ContentTest, TemplatesNestWithParametersOverridesAndEdits) {
    WriteContent(
        "templates/Gun.yaml",
        "{params: {power: 1}, Gadget: {power: $power, mood: Angry, route: [{place: Tip}]}, children: [{name: Tip}]}");
    WriteContent("templates/Tank.yaml",
                 "{params: {power: 2}, layer: Enemy, children: [{use: Gun, with: {power: $power}}]}");
    const Ref<Object> row = Spawn(R"(
children:
  - {use: Tank}
  - use: Tank
    with: {power: 3}
    set: {Gadget: {hits: [Wall, Player], spawns: Tank}}
    edit: {Tip: {at: [0, 4], layer: Trap}})");

    const auto guns = row->GetComponentsInChildren<Gadget>();
    // Tank's default of 2 is handed to Gun and beats Gun's own default of 1. The second Tank is
    // given 3, which travels the same way.
    EXPECT_EQ(guns[0]->power, 2);
    EXPECT_EQ(guns[0]->Owner().Layer(), Layers::Index("Enemy"));
    EXPECT_EQ(guns[1]->power, 3);
    // The override under "set" names hits and spawns alone, so the mood from Gun's template stays.
    EXPECT_EQ(guns[1]->mood, Mood::Angry);
    EXPECT_EQ(guns[1]->hits, LayerMask::Named({"Player", "Wall"}));
    // The route was bound to Tip by name, and the edit moved that same object two templates down.
    EXPECT_EQ(guns[1]->route.at(0).place->Position(), Vec3(0, 4, 0));
    EXPECT_EQ(Instantiate(guns[1]->spawns)->Name(), "Tank");
}

TEST_F(ContentTest, AssetsAreSharedAndMayFormCycles) {
    // Back takes its seconds from Go and replaces only next, so the two point at each other; "./"
    // means the same file.
    WriteContent("assets/Patrol.yaml", "Go: {seconds: 2, next: ./Back}\nBack: {like: ./Go, next: ./Go}");
    const Ref<Step> go = Spawn("Gadget: {plan: Patrol/Go}")->GetComponent<Gadget>()->plan;
    // Comparing the references, not the contents, shows that both ways of loading give one shared
    // asset.
    EXPECT_EQ(go->next, LoadAsset<Step>("Patrol/Back"));
    EXPECT_EQ(go->next->next, go);
    EXPECT_EQ(go->next->seconds, 2);
}

TEST_F(ContentTest, EventsCallWhatContentBoundWithinTheirOwnCopy) {
    const Ref<Object> original = Spawn(R"(
Gadget:
  onUse: [{call: Gadget.SetPower}, {on: Lamp, call: Gadget.SetPower, with: 9}, {on: Lamp, call: SetActive, with: false}]
children: [{name: Lamp, Gadget: {}}])");
    const Ref<Object> copy = Instantiate(*original);
    // The first call has no "with" and passes on the 4; the second passes its fixed 9 instead.
    // Both "on: Lamp" calls must find the copy's Lamp, so the original's stays active.
    copy->GetComponent<Gadget>()->onUse(4);
    EXPECT_EQ(copy->GetComponent<Gadget>()->power, 4);
    EXPECT_EQ(copy->Find("Lamp")->GetComponent<Gadget>()->power, 9);
    EXPECT_FALSE(copy->Find("Lamp")->IsActive());
    EXPECT_TRUE(original->Find("Lamp")->IsActive());
}

// Aliases that repeat a million values 4295 times over: a count of them in 32 bits would wrap round to a small one.
std::string AliasBomb() {
    const auto repeat = [](const std::string& text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    };
    std::string tenfold = "&x0 [1" + repeat(", 1", 9) + "]";  // 11 values, counting the list
    // A level is a list of ten of the level below, so the counts go 11, 111, 1111, 11111, 111111.
    // The first item defines the anchor that the nine aliases after it repeat.
    for (int level = 1; level <= 4; ++level) {
        const std::string below = "*x" + std::to_string(level - 1);
        tenfold = "&x" + std::to_string(level) + " [" + tenfold + repeat(", " + below, 9) + "]";
    }
    // Nine times 111111 and the list itself make exactly 1000000.
    const std::string million = "&x5 [" + tenfold + repeat(", *x4", 8) + "]";
    // 4295 times 1000000 and the outer list make 4295000001, which in 32 bits would wrap to 32705.
    return "[" + million + repeat(", *x5", 4294) + "]";
}

TEST_F(ContentTest, AMistakeNamesFileLineAndWhatWasExpectedAndLeavesTheOldScene) {
    WriteContent("templates/Loop.yaml", "name: Loop\nchildren: [{use: Loop}]");
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"Widget: {}", "the name of a component"},
        {"Step: {}", "not of an asset"},
        {"colour: red", "a component, or name"},
        {"Gadget: {powr: 1}", "one of the fields power, mood"},
        {"Gadget: {power: 1.5}", "a whole number"},
        {"Gadget: {power: -1}", "cannot be negative"},
        {"Gadget: {power: 1, power: 2}", "given twice"},
        {"Gadget: {mood: Sad}", "one of Calm, Angry"},
        {"Gadget: {hits: Sky}", "the name of a layer"},
        {"Gadget: {route: [{place: Nowhere}]}", "the path of an object"},
        {"Gadget: {plan: Missing}", "the name of a Step"},
        {"Gadget: {spawns: ../layers}", "the name of a template"},
        {"Gadget: {curve: [[1, 0], [0, 1]]}", "in order of time"},
        {"Gadget: {onUse: {call: Gadget.Explode}}", "a method"},
        {"set: {Gadget: {}}", "a component that"},
        {"at: [1, two]", "a number"},
        {"at: &self [*self]", "cannot contain itself"},
        {"at: ]", ""},
        {"at: " + std::string(5000, '['), ""},
        {"at: " + AliasBomb(), "too large"},
        {"use: Loop", "includes itself"},
    };
    const Ref<Object> old = CreateObject("old");
    // The number gives each case a scene file of its own.
    for (int number = 0; const auto& [line, expected] : mistakes) {
        const std::string name = "Broken" + std::to_string(++number);
        WriteContent("scenes/" + name + ".yaml", "- name: First\n- name: Second\n  " + line);
        try {
            Scene::LoadNow(name);
            ADD_FAILURE() << line;
        } catch (const ContentError& error) {
            const std::string text = error.what();
            EXPECT_TRUE(
                text.starts_with(line == "use: Loop" ? "templates/Loop.yaml:2: " : "scenes/" + name + ".yaml:3: "))
                << text;
            EXPECT_NE(text.find(expected), std::string::npos) << text;
        }
    }
    // The scene from before the failed loads is still there, and its one object is all there is.
    EXPECT_TRUE(old);
    EXPECT_EQ(Scene::ObjectCount(), 1u);
}

}  // namespace
