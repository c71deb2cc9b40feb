/*
 * Demangles runtime type names through the C++ ABI, keeping the raw name when that fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler's result comes from malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' leaves a template argument's colons out: "a::Box<b::Cat>"
    // gives "Box<b::Cat>".
    const std::size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace engine
