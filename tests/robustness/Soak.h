#pragma once

#include <cstdlib>

// Whether scripts/soak.sh has asked for the long form of a test.
inline bool IsSoak() {
    return std::getenv("VEXA_SOAK") != nullptr;
}
