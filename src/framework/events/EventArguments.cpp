/*
 * Turns each type of argument that events carry into an EventValue, with overload resolution
 * choosing the reading. The result holds its own copy of a name, number or vector, so an observer
 * can keep it after the object itself has gone. The header only declares the argument types; their
 * definitions are needed here to read names and ids.
 */
#include "framework/events/EventArguments.h"

#include "battle/camera/CameraEffectType.h"
#include "battle/player/RoleStatus.h"
#include "data/archive/ArchiveManager.h"
#include "data/tables/GameData.h"
#include "engine/core/Enum.h"
#include "engine/physics/Collision.h"
#include "framework/combat/DamageType.h"
#include "level/ModeType.h"
#include "services/analytics/AnalyticsTypes.h"

using namespace engine;

namespace Vexa {
namespace {

// A mix of flags has no name, and goes by its number.
template <class Enum>
EventValue ByName(Enum value) {
    const std::string_view name = EnumName(value);
    // Bullet together with Bomb is 1 | 4, so it reads as the int 5.
    return name.empty() ? EventValue(static_cast<int>(value)) : EventValue(std::string(name));
}

}  // namespace

// clang-format off
EventValue ToEventValue(bool value) { return value; }
EventValue ToEventValue(int value) { return value; }
EventValue ToEventValue(const std::string& text) { return text; }
// A missing text becomes the empty alternative, which differs from a text of no characters.
EventValue ToEventValue(const std::optional<std::string>& text) { return text ? EventValue(*text) : EventValue(); }
// Naming the alternative keeps the choice independent of conversions between the vector types.
EventValue ToEventValue(Vec2 vector) { return EventValue(std::in_place_type<Vec2>, vector); }
EventValue ToEventValue(Vec3 vector) { return EventValue(std::in_place_type<Vec3>, vector); }

EventValue ToEventValue(const Ref<Object>& object) { return object ? EventValue(object->Name()) : EventValue(); }
EventValue ToEventValue(const Ref<Collider>& collider) { return collider ? collider->Owner().Name() : EventValue(); }
EventValue ToEventValue(const Collision& collision) { return ToEventValue(collision.object); }
// A null interface reads as false, whereas a null object gives the empty alternative.
EventValue ToEventValue(const Ref<IPlayerController>& controller) { return static_cast<bool>(controller); }
EventValue ToEventValue(Ads::AdsDriver* driver) { return driver != nullptr; }
EventValue ToEventValue(const Data::ItemData& item) { return item.ID; }

// Scoped enums do not convert to int, so each one that events carry needs its own overload.
EventValue ToEventValue(CameraEffectType type) { return ByName(type); }
EventValue ToEventValue(ModeType type) { return ByName(type); }
EventValue ToEventValue(PurchaseSource source) { return ByName(source); }
EventValue ToEventValue(stepType step) { return ByName(step); }
EventValue ToEventValue(resultType result) { return ByName(result); }
EventValue ToEventValue(Data::DamageType type) { return ByName(type); }
EventValue ToEventValue(Data::RoleStatus status) { return ByName(status); }
// clang-format on

}  // namespace Vexa
