/*
 * Records whose subscription it is and describes it for the log. The constructor keeps a handle
 * and the type of the target instead of the pointer, so ToString needs no living target.
 */
#include "framework/events/EventData.h"

#include "engine/core/TypeName.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace Vexa::Data {

EventData::EventData(std::string_view name, const Tracked* target, const std::type_info& methodInfo, int invokeMaxCount)
    : _name(name), _methodInfo(&methodInfo), _invokeMaxCount(invokeMaxCount) {
    Tool::Checker::NotEmptyOrNull(name, "name", "");
    // Must come before the lines that dereference the target.
    Tool::Checker::NotNull(target, "target");
    _methodTarget = target->Identity();
    _targetType = &typeid(*target);
}

std::string EventData::ToString() const {
    return fmt::format("[EventData](Name:{0},Target:{1},MethodInfo:(Info:{2},DeclaringType:{3})", _name,
                       TypeName(*_targetType), FullTypeName(*_methodInfo), FullTypeName(*_targetType));
}

}  // namespace Vexa::Data
