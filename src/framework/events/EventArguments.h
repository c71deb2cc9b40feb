// The types that events carry, declared only, and how each reads in a trace.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Object;
struct Collision;
}  // namespace engine

namespace Ads {
class AdsDriver;
}

class IPlayerController;
enum class CameraEffectType;
enum class ModeType;
enum class PurchaseSource;

namespace Vexa {

enum class stepType;
enum class resultType;

namespace Data {
struct ItemData;
enum class DamageType;
enum class RoleStatus;
}  // namespace Data

// An argument as an observer of the bus sees it. Enumerators and objects go by name, an item by its id;
// an interface shows only whether it is there.
using EventValue = std::variant<std::monostate, bool, int, std::string, engine::Vec2, engine::Vec3>;

EventValue ToEventValue(bool value);
EventValue ToEventValue(int value);
EventValue ToEventValue(const std::string& text);
EventValue ToEventValue(const std::optional<std::string>& text);
EventValue ToEventValue(engine::Vec2 vector);
EventValue ToEventValue(engine::Vec3 vector);
EventValue ToEventValue(const engine::Ref<engine::Object>& object);
EventValue ToEventValue(const engine::Ref<engine::Collider>& collider);
EventValue ToEventValue(const engine::Collision& collision);
EventValue ToEventValue(const engine::Ref<IPlayerController>& controller);
EventValue ToEventValue(Ads::AdsDriver* driver);
EventValue ToEventValue(const Data::ItemData& item);
EventValue ToEventValue(CameraEffectType type);
EventValue ToEventValue(ModeType type);
EventValue ToEventValue(PurchaseSource source);
EventValue ToEventValue(stepType step);
EventValue ToEventValue(resultType result);
EventValue ToEventValue(Data::DamageType type);
EventValue ToEventValue(Data::RoleStatus status);

}  // namespace Vexa
