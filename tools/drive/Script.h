#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Driver;

// A play script: one step a line, and # starts a comment. It is read as it runs, so it can be typed.
class Script {
public:
    // Reads the comments that the text opens with. The stream must outlive the script.
    Script(std::istream& text, std::string name);

    // What an opening "# options:" line asks of the command line.
    const std::string& Options() const { return _options; }

    // Stops at the first step that does not hold, with a Failure that names the line and what was on screen.
    void Run(Driver& driver);
    // The latest line, as in "boot.play:3: wait 1".
    std::string Place() const;

private:
    bool ReadLine();

    std::istream& _text;
    std::string _name;
    std::string _options;
    std::string _line;
    int _lineNumber = 0;
};

// Runs a script that a test has written out.
void Play(Driver& driver, const std::string& lines);

}  // namespace drive
