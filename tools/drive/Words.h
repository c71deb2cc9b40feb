#pragma once

#include <deque>
#include <optional>
#include <string>

namespace drive {

// One line of a script without its comment, taken apart word by word. Double quotes make one word of several.
// Asking for what is not there throws a Failure.
class Words {
public:
    explicit Words(const std::string& line);

    bool IsEmpty() const { return _words.empty(); }
    bool NextIsNumber() const;

    std::string Take();
    double TakeNumber();
    // The last word, if it is a number and is not the only word left.
    std::optional<double> TakeLastNumber();
    // What is left, joined by blanks.
    std::string Rest() const;
    std::string TakeRest();

private:
    std::deque<std::string> _words;
};

}  // namespace drive
