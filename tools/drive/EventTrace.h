#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "framework/events/EventArguments.h"

namespace drive {

// Writes every event of the bus to a file, as a line of JSON with its frame, real time, name and arguments.
class EventTrace : public engine::Tracked {
public:
    // Throws a Failure when the file cannot be written.
    explicit EventTrace(const std::string& path);

    // Follows the bus of the game that has just been launched.
    void Listen();

private:
    void Write(std::string_view name, const std::vector<Vexa::EventValue>& arguments);

    std::ofstream _file;
};

}  // namespace drive
