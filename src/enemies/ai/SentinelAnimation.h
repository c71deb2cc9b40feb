// The names by which a state machine and its enemy's animator understand each other.
#pragma once

namespace SentinelAnimation {

// Flags.
inline constexpr const char* kOnGuard = "sentinel";  // folded up, or folding
inline constexpr const char* kUnfolded = "initial";
inline constexpr const char* kIdle = "sentinelIdel";
inline constexpr const char* kMoving = "sentinelMove";

// States of the first layer.
inline constexpr const char* kUnfolding = "Fall";
inline constexpr const char* kFolding = "Birth";

}  // namespace SentinelAnimation
