/*
 * Turns a mode's name into its value and keeps the chosen mode in an engine system, with Fill
 * holding until another is chosen.
 */
#include "services/local/AdMode.h"

#include <utility>

#include "engine/core/System.h"

namespace {

constexpr std::pair<std::string_view, AdMode> kModes[] = {
    {"fill", AdMode::Fill}, {"none", AdMode::None},       {"silent", AdMode::Silent},
    {"fail", AdMode::Fail}, {"consent", AdMode::Consent},
};

struct ChosenMode : engine::System {
    AdMode mode = AdMode::Fill;
};

}  // namespace

// The match is exact, case included: "fill" is found, "Fill" gives nullopt.
std::optional<AdMode> ParseAdMode(std::string_view name) {
    for (const auto& [modeName, mode] : kModes) {
        if (modeName == name) return mode;
    }
    return std::nullopt;
}

void UseAdMode(AdMode mode) {
    engine::GetSystem<ChosenMode>().mode = mode;
}

AdMode CurrentAdMode() {
    return engine::GetSystem<ChosenMode>().mode;
}
