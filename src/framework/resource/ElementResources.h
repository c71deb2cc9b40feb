#pragma once

#include <map>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"

namespace Vexa::Data {

// The template listing: which template each pair of type name and element name stands for.
class ElementResources : public engine::Asset {
public:
    using Group = std::map<std::string, engine::Template, std::less<>>;  // by element name
    using Table = std::map<std::string, Group, std::less<>>;             // by type name

    struct Element {
        static void Describe(engine::Fields<Element>& fields);

        std::string ElementName;
        engine::Template ElementObj;
    };

    struct ElementType {
        static void Describe(engine::Fields<ElementType>& fields);

        std::string TypeName;
        bool WholeFolder = false;  // also lists every template directly in the folder named like the type
        std::vector<Element> Elements;
    };

    static void Describe(engine::Fields<ElementResources>& fields);

    // Throws for a type, or an element of one type, that is listed twice. Reads no template.
    Table To() const;
    void From(const Table& table);

private:
    std::vector<ElementType> Elements;
};

}  // namespace Vexa::Data
