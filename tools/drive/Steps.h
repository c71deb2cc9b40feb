#pragma once

#include <span>
#include <string_view>

namespace drive {

class Driver;
class Words;

// One kind of line in a script. To add one, write its function and its row in Steps.cpp.
struct Step {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    // Takes its arguments from the words, and throws a Failure when it does not hold.
    void (*run)(Driver& driver, Words& words);
};

std::span<const Step> AllSteps();

}  // namespace drive
