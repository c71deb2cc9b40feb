#include "framework/tools/Guid.h"

#include <random>

#include <fmt/core.h>

namespace Vexa::Tool {

std::string NewGuid() {
    std::random_device device;
    const auto bits = [&device](int count) { return device() >> (32 - count); };
    // The fixed digit and the two fixed bits say "version 4: random".
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

}  // namespace Vexa::Tool
