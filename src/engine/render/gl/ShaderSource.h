#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine::gl {

// The text of one shader stage, put together from files in content/shaders/, which remembers where each line is from.
class ShaderSource {
public:
    explicit ShaderSource(int pass);

    // Follows the file's `#include "include/Name.glsl"` lines. No file is taken twice.
    void Include(const std::string& file);

    const std::string& Text() const { return _text; }
    // The compiler's log, with files and their lines in place of the lines of the whole text.
    std::string Explain(const std::string& log) const;

private:
    void AddLine(const std::string& line, std::string origin);

    std::string _text;
    std::vector<std::string> _origins;
    std::set<std::string> _files;
};

}  // namespace engine::gl
