/*
 * Reads a script line by line, finds the step that each line names in the table of AllSteps and
 * runs it on the driver. The constructor consumes the opening comments for their options, and Run
 * carries on from there with the same stream and line count.
 */
#include "drive/Script.h"

#include <algorithm>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/Steps.h"
#include "drive/Words.h"

namespace drive {
namespace {

constexpr std::string_view kOptionsMark = "# options:";

void RunStep(Driver& driver, Words words) {
    if (words.IsEmpty()) return;
    const std::string name = words.Take();
    const auto step = std::ranges::find(AllSteps(), name, &Step::name);
    if (step == AllSteps().end()) throw Failure("there is no step {}", name);
    // Tested before a step and not after it, so a script may end with a step that quits the game.
    if (driver.HasQuit()) throw Failure("the game has quit");
    driver.BeginStep();
    step->run(driver, words);
    if (!words.IsEmpty()) throw Failure("{} does not take {}", name, words.Rest());
}

}  // namespace

Script::Script(std::istream& text, std::string name) : _text(text), _name(std::move(name)) {
    // peek leaves the first line that is no comment in the stream for Run.
    while (_text.peek() == '#' && ReadLine()) {
        if (_line.starts_with(kOptionsMark)) _options += _line.substr(kOptionsMark.size());
    }
}

void Script::Run(Driver& driver) {
    while (ReadLine()) {
        try {
            RunStep(driver, Words(_line));
        } catch (const std::exception& error) {
            throw Failure("{}\n{}\n{}", Place(), error.what(), DescribeScreen());
        }
    }
}

std::string Script::Place() const {
    return fmt::format("{}:{}: {}", _name, _lineNumber, _line);
}

bool Script::ReadLine() {
    std::string line;
    if (!std::getline(_text, line)) return false;
    _line = std::move(line);
    ++_lineNumber;
    return true;
}

void Play(Driver& driver, const std::string& lines) {
    std::istringstream text(lines);
    Script(text, "script").Run(driver);
}

}  // namespace drive
