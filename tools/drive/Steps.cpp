/*
 * Holds the table of script steps and the functions behind it. RunStep looks a row up by name and
 * calls its function, which takes its arguments from the words in order and passes them on, mostly
 * to the driver, the monkey or the battle helpers. Words left untaken make RunStep fail, so a
 * function has to take all that its row allows.
 */
#include "drive/Steps.h"

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Screen.h"
#include "drive/Words.h"
#include "drive/pilot/Battles.h"
#include "engine/content/Content.h"
#include "engine/core/Enum.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace drive {
namespace {

Vec2 TakePoint(Words& words) {
    // Two statements, because the order in which function arguments are evaluated is not fixed and
    // x has to be taken first.
    const double x = words.TakeNumber();
    const double y = words.TakeNumber();
    return FlipY(Vec2(x, y));
}

void Wait(Driver& driver, Words& words) {
    driver.Wait(words.TakeNumber());
}

void Until(Driver& driver, Words& words) {
    const std::string kind = words.Take();
    // The name of a scene may itself end in a number.
    const bool isWholeName = kind == "scene" && content::Locate("scenes/" + words.Rest() + ".yaml");
    // The number comes off the end before the rest is taken as the name: `panel Shop 5` gives Shop
    // and 5 s. If scenes/Level 3.yaml exists, `scene Level 3` waits for Level 3 with the default
    // patience; if not, it waits up to 3 s for Level.
    const double timeout = isWholeName ? Driver::kPatience : words.TakeLastNumber().value_or(Driver::kPatience);
    const std::string name = words.TakeRest();
    if (kind == "panel") return driver.WaitForPanel(name, timeout);
    if (kind == "scene") return driver.WaitForScene(name, timeout);
    if (kind == "event") return driver.WaitForEvent(name, timeout);
    throw Failure("one can wait for a panel, a scene or an event, but not for a {}", kind);
}

void Tap(Driver& driver, Words& words) {
    // A first word that is a number means a point, so a path cannot start with one.
    driver.Tap(words.NextIsNumber() ? TakePoint(words) : PointToTap(words.TakeRest()));
}

void Press(Driver& driver, Words& words) {
    driver.Press(TakePoint(words));
}

void Move(Driver& driver, Words& words) {
    driver.Move(TakePoint(words));
}

void Release(Driver& driver, Words&) {
    driver.Release();
}

void TypeKey(Driver& driver, Words& words) {
    const std::string name = words.Take();
    const std::optional<Key> key = EnumFromName<Key>(name);
    if (!key) throw Failure("there is no key {}", name);
    driver.TypeKey(*key);
}

void PrintWidgets(Driver&, Words&) {
    fmt::print("{}", DescribeScreen());
    // Output to a pipe is buffered, so a reader there would otherwise have to wait for the text.
    std::fflush(stdout);
}

void Shot(Driver&, Words& words) {
    Graphics::SaveScreenshot(words.TakeRest());
}

void Start(Driver& driver, Words& words) {
    // The cast drops a fraction: 2.7 becomes 2.
    const int chapter = static_cast<int>(words.TakeNumber());
    const int bigLevel = static_cast<int>(words.TakeNumber());
    StartBigLevel(driver, chapter, bigLevel, words.IsEmpty() ? std::nullopt : std::optional<int>(words.TakeNumber()));
}

void Win(Driver& driver, Words&) {
    const Victory victory = WinLevel(driver);
    fmt::print("{} won in {:.1f} s\n", victory.scene, victory.seconds);
    for (const std::string& death : victory.deaths) fmt::print("  killed by {}\n", death);
}

void Monkey(Driver& driver, Words& words) {
    RunMonkey(driver, words.TakeNumber());
}

void MakeRich(Driver& driver, Words&) {
    Enrich(driver);
}

constexpr Step kSteps[] = {
    {"wait", "SECONDS", "lets real time pass", Wait},
    {"until", "panel|scene|event NAME [SECONDS]", "waits for it, 30 s at most", Until},
    {"tap", "PATH | X Y", "touches a widget, which must be within reach, or a point", Tap},
    {"press", "X Y", "puts the finger down, in pixels from the top left corner", Press},
    {"move", "X Y", "moves the finger", Move},
    {"release", "", "lifts the finger", Release},
    {"key", "NAME", "presses a key: Escape, or with --dev A, Digit1, F3 and so on", TypeKey},
    {"widgets", "", "prints the visible widgets", PrintWidgets},
    {"shot", "FILE", "writes a PNG", Shot},
    {"start", "CHAPTER BIGLEVEL [BALL]", "starts a big level, locked or not", Start},
    {"win", "", "plays the level until it is won", Win},
    {"monkey", "SECONDS", "taps, drags and presses Escape at random", Monkey},
    {"enrich", "", "launches again with every level passed and a fortune", MakeRich},
};

}  // namespace

std::span<const Step> AllSteps() {
    // The table is static, so the span stays valid for the whole run.
    return kSteps;
}

}  // namespace drive
