#pragma once

#include <cstdlib>

// How often a test repeats itself: a few times as a rule, and many under scripts/soak.sh.
inline int Rounds(int few, int many) {
    return std::getenv("VEXA_SOAK") ? many : few;
}
