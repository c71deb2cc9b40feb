#pragma once

#include <string>

namespace Vexa::Tool {

// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It owes nothing to the run's seed.
std::string NewGuid();

}  // namespace Vexa::Tool
