#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A class's name with its namespaces, such as "engine::Camera".
std::string FullTypeName(const std::type_info& type);
// A class's bare name, such as "Camera".
std::string TypeName(const std::type_info& type);

}  // namespace engine
