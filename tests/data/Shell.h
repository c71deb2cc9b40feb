/*
 * Runs a shell command to its end and returns its success and its output.
 */
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

struct ShellResult {
    bool succeeded;
    std::string output;  // errors too
};

inline ShellResult RunShell(const std::string& command) {
    // The brackets redirect the errors of a whole command list, not just of its last command.
    FILE* const pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    for (int byte = fgetc(pipe); byte != EOF; byte = fgetc(pipe)) output += static_cast<char>(byte);
    return {pclose(pipe) == 0, output};
}
