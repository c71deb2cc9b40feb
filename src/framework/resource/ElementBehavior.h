#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vexa::Element {

// The mark on an object that is made by the resource manager: the pair of names by which it finds its way back
// into its pool. The pair is where the object's template lies, templates/TYPE/ELEMENT.yaml, so no file spells it out.
class ElementBehavior : public engine::Component {
public:
    static void Describe(engine::Fields<ElementBehavior>& fields);

    const std::string& TypeName() const { return _typeName; }
    void SetTypeName(std::string name) { _typeName = std::move(name); }
    const std::string& ElementName() const { return _elementName; }
    void SetElementName(std::string name) { _elementName = std::move(name); }
    // Such as "[UI]StartPanel".
    std::string FullName() const;

private:
    void OnMadeFrom(const engine::Template& source) final;

    std::string _typeName;
    std::string _elementName;
};

// The mark of every bullet, by which blasts and shields find the bullets within their reach.
class BulletElement : public ElementBehavior {
public:
    virtual bool InSphere(engine::Vec3 center, float radius) const;
};

// A piece of a level, with how much it adds to the level's difficulty.
class LevelElement : public ElementBehavior {
public:
    static void Describe(engine::Fields<LevelElement>& fields);

    int Weight() const { return _weight; }

private:
    int _weight = 0;
};

}  // namespace Vexa::Element
