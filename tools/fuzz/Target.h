#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One of the game's readers of files, with as much of the game around it as it needs. There is one at a time.
class Target {
public:
    static std::vector<std::string> Names();
    // Throws for an unknown name.
    static std::unique_ptr<Target> Make(std::string_view name);

    virtual ~Target() = default;

    // Sound files, for mutations to start from.
    virtual std::vector<std::string> Samples() = 0;
    // Whether the reader took the bytes. It may refuse any, so only a fault throws.
    virtual bool Feed(const std::string& bytes) = 0;
};

}  // namespace fuzz
