// The types that events carry, declared only, and how each reads in a trace.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Object;
struct Collision;
}  // namespace engine

class BaseDriver;
class IPlayerController;
enum class CameraEffectType;
enum class ModeType;
enum class PurchaseSource;

namespace Vexa {

enum class AdStepType;
enum class AdResultType;

namespace Data {
struct ItemData;
enum class DamageType;
enum class RoleStatus;
}  // namespace Data

// An argument as an observer of the bus sees it. Enumerators and objects go by name, an item by its id.
using EventValue = std::variant<std::monostate, bool, int, std::string, engine::Vec2, engine::Vec3>;

template <class T>
EventValue ToEventValue(const T& value) {
    if constexpr (std::is_constructible_v<EventValue, std::in_place_type_t<T>, const T&>) {
        return EventValue(std::in_place_type<T>, value);
    } else {
        return {};
    }
}

EventValue ToEventValue(const engine::Ref<engine::Object>& object);
EventValue ToEventValue(Data::DamageType type);

}  // namespace Vexa
