/*
 * Binds a deferred call to an optional receiver of its result.
 */
#include "framework/tasks/TaskData.h"

#include "framework/tools/Checker.h"

namespace Vexa::Data {

TaskData::TaskData(Method methodInfo, ResultHandler resultCallback)
    : _methodInfo(std::move(methodInfo)), _resultCallback(std::move(resultCallback)) {
    // Checks the member because the parameter has already been moved from.
    Tool::Checker::NotNull(_methodInfo, "methodInfo");
}

std::any TaskData::Call() const {
    std::any result = _methodInfo();
    // Skipped if the method throws.
    if (_resultCallback) _resultCallback(result);
    return result;
}

}  // namespace Vexa::Data
