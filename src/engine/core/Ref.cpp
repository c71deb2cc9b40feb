#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// No handle has this serial, not even an empty one.
constexpr std::uint32_t kVacant = ~0u;

// Outlives every engine, so that a handle from an earlier one still tests false.
struct Slots {
    std::vector<std::uint32_t> serials{kVacant};  // slot 0 is where empty handles look
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastSerial = 0;
};

Slots& GetSlots() {
    static Slots& slots = *new Slots;  // Never destroyed: statics may hold handles until the very end.
    return slots;
}

}  // namespace

constinit const std::uint32_t* detail::livingSerials = &kVacant;

void detail::ThrowDeadReference(bool wasSet, const char* use) {
    // `use` is a signature that ends in "[with T = TheClass]".
    std::string_view type = use;
    type = type.substr(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error((wasSet ? "Used a destroyed " : "Used an empty reference to ") + std::string(type));
}

Tracked::Tracked() {
    Slots& slots = GetSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.serials.size()));
        slots.serials.push_back(kVacant);
        detail::livingSerials = slots.serials.data();
    }
    _handle._slot = slots.vacant.back();
    _handle._serial = ++slots.lastSerial;
    slots.vacant.pop_back();
    slots.serials[_handle._slot] = _handle._serial;
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    Slots& slots = GetSlots();
    slots.serials[_handle._slot] = kVacant;
    slots.vacant.push_back(_handle._slot);
}

}  // namespace engine
