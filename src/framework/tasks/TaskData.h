#pragma once

#include <any>
#include <functional>

namespace Vexa::Data {

// A call that is made later, with its arguments bound, and perhaps somebody who wants its result.
class TaskData {
public:
    using Method = std::function<std::any()>;
    using ResultHandler = std::function<void(const std::any&)>;

    // Throws without a method.
    explicit TaskData(Method methodInfo, ResultHandler resultCallback = {});

    std::any Call() const;

private:
    Method _methodInfo;
    ResultHandler _resultCallback;
};

}  // namespace Vexa::Data
