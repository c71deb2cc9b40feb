/*
 * Joins shader files into one text and keeps, for each line of it, the file and line it came from.
 * Whatever enters the text goes through AddLine, which keeps the two in step: line n of the text
 * belongs to entry n - 1 of the origins. Explain relies on this to translate a driver's log.
 */
#include "engine/render/gl/ShaderSource.h"

#include <cstdio>
#include <sstream>

#include <fmt/core.h>

#include "engine/content/Content.h"

namespace engine::gl {

ShaderSource::ShaderSource(int pass) {
    // GLSL wants the version before anything else in the text.
    AddLine("#version 300 es", "shaders");
    AddLine(fmt::format("#define PASS {}", pass), "shaders");
}

void ShaderSource::Include(const std::string& file) {
    // Noted before it is read, so files that include each other do not go round for ever.
    if (!_files.insert(file).second) return;
    constexpr std::string_view kDirective = "#include \"";

    std::istringstream lines(content::ReadFile("shaders/" + file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        std::string origin = fmt::format("shaders/{}:{}", file, ++number);
        if (!line.starts_with(kDirective)) {
            AddLine(line, std::move(origin));
            continue;
        }
        const std::size_t start = kDirective.size();
        const std::string included = line.substr(start, line.find('"', start) - start);
        if (!content::Locate("shaders/" + included))
            throw ContentError(fmt::format("{}: there is no file {}", origin, included));
        Include(included);
    }
}

void ShaderSource::AddLine(const std::string& line, std::string origin) {
    _text += line + '\n';
    _origins.push_back(std::move(origin));
}

// Drivers write a place as "0:12(5):" or "ERROR: 0:12:", and some as "0(12) :".
std::string ShaderSource::Explain(const std::string& log) const {
    std::string explained;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::size_t number = 0;
        int placeEnd = 0;
        // For "0:12(5): error" this reads 12 and sets placeEnd to 8. With "ERROR: 0:12:" it stops
        // before %n, so placeEnd stays 0 and the second pattern is tried.
        std::sscanf(line.c_str(), "%*[^:(]%*[:(]%zu%*[()0-9 ]:%n", &number, &placeEnd);
        if (placeEnd == 0) std::sscanf(line.c_str(), "%*[A-Z]: 0:%zu:%n", &number, &placeEnd);
        const bool hasPlace = placeEnd > 0 && number >= 1 && number <= _origins.size();
        if (!explained.empty()) explained += '\n';
        explained += hasPlace ? _origins[number - 1] + ':' + line.substr(placeEnd) : line;
    }
    return explained;
}

}  // namespace engine::gl
