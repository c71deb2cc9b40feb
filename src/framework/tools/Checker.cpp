/*
 * Builds the message and throws for the header's checks, once a condition has failed.
 */
#include "framework/tools/Checker.h"

#include <stdexcept>

namespace Vexa::Tool::Checker::detail {

void Fail(fmt::string_view format, fmt::format_args args) {
    throw std::runtime_error(fmt::vformat(format, args));
}

void FailArgument(std::string_view argName, fmt::string_view format, fmt::format_args args) {
    const std::string message = fmt::vformat(format, args);
    // "Bad id" for "key" gains a second line, "Parameter name: key"; an empty message leaves that
    // line alone.
    throw std::invalid_argument(fmt::format("{}{}Parameter name: {}", message, message.empty() ? "" : "\n", argName));
}

}  // namespace Vexa::Tool::Checker::detail
