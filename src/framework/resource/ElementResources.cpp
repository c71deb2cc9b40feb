/*
 * Turns the stored listing into a table that is searched by type name and then by element name,
 * and back again. To builds one group per type through GroupOf, and both check the result of their
 * inserts, so a repeated name is reported instead of being dropped in silence.
 */
#include "framework/resource/ElementResources.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace Vexa::Data {
namespace {

// Folder templates go in first, then the listed ones. An element that the folder already supplied
// therefore counts as listed twice, even if it is listed just once by hand.
ElementResources::Group GroupOf(const ElementResources::ElementType& type) {
    ElementResources::Group group;
    if (type.WholeFolder) {
        for (const std::string& name : content::List("templates/" + type.TypeName, ".yaml")) {
            // Sub-folders hold the parts that the elements share.
            if (name.find('/') == std::string::npos) group.emplace(name, Template(type.TypeName + "/" + name));
        }
    }
    for (const auto& [name, stored] : type.Elements) {
        const bool isNew = group.emplace(name, stored).second;
        Tool::Checker::IsTrue(isNew, "the element {0} of the type {1} is listed twice", name, type.TypeName);
    }
    return group;
}

}  // namespace

void ElementResources::Element::Describe(Fields<Element>& fields) {
    fields.Add("ElementName", &Element::ElementName).Add("ElementObj", &Element::ElementObj);
}

void ElementResources::ElementType::Describe(Fields<ElementType>& fields) {
    fields.Add("TypeName", &ElementType::TypeName)
        .Add("WholeFolder", &ElementType::WholeFolder)
        .Add("Elements", &ElementType::Elements);
}

void ElementResources::Describe(Fields<ElementResources>& fields) {
    fields.Add("Elements", &ElementResources::Elements);
}

ElementResources::Table ElementResources::To() const {
    Table table;
    for (const ElementType& type : Elements) {
        const bool isNew = table.emplace(type.TypeName, GroupOf(type)).second;
        Tool::Checker::IsTrue(isNew, "the type {0} is listed twice", type.TypeName);
    }
    return table;
}

// Writes each element out by hand and leaves WholeFolder false, so To gets the same names back
// without looking into a folder.
void ElementResources::From(const Table& table) {
    Elements.clear();
    for (const auto& [typeName, group] : table) {
        // The reference is good until the next emplace_back, so it must not be kept past this
        // round.
        ElementType& type = Elements.emplace_back(ElementType{.TypeName = typeName});
        for (const auto& [name, stored] : group) type.Elements.push_back({name, stored});
    }
}

}  // namespace Vexa::Data
