#pragma once

#include <optional>
#include <string_view>

// How the local ad service behaves, so that every path through the game's ad code can be played.
enum class AdMode {
    Fill,     // every load succeeds
    None,     // every load fails
    Silent,   // loads are never answered
    Fail,     // ads load, but cannot be displayed
    Consent,  // as Fill, for a player who has to be asked for consent
};

// For the command line's help.
inline constexpr std::string_view kAdModeNames = "fill, none, silent, fail or consent";

std::optional<AdMode> ParseAdMode(std::string_view name);

// Holds for the running engine, from the next load on. Consent counts only before the game has started.
void UseAdMode(AdMode mode);
AdMode CurrentAdMode();
