/*
 * Looks up a template by name in the library, either to check that its file exists or to get its
 * prototype.
 */
#include "engine/scene/Template.h"

#include "engine/content/Content.h"
#include "engine/content/Library.h"

namespace engine {

bool Template::Exists() const {
    return content::Locate(Library::TemplateFile(_name)).has_value();
}

const Object& Template::Prototype() const {
    if (_name.empty()) throw std::logic_error("Used a template that was never set");
    return GetSystem<Library>().Prototype(_name);
}

}  // namespace engine
