/*
 * Names an object after the template it was made from, and tells whether a bullet lies within a
 * sphere.
 */
#include "framework/resource/ElementBehavior.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace Vexa::Element {

void ElementBehavior::Describe(Fields<ElementBehavior>& fields) {
    fields.Add("_typeName", &ElementBehavior::_typeName).Add("_elementName", &ElementBehavior::_elementName);
}

std::string ElementBehavior::FullName() const {
    return "[" + _typeName + "]" + _elementName;
}

// Splits at the first slash: "Bullet/EnemyBullet" gives the type "Bullet" and the element
// "EnemyBullet". A name without a slash leaves both fields as they were.
void ElementBehavior::OnMadeFrom(const Template& source) {
    const std::string& path = source.Name();
    const auto slash = path.find('/');
    if (slash == std::string::npos) return;
    _typeName = path.substr(0, slash);
    _elementName = path.substr(slash + 1);
}

// Goes by the bullet's position alone; a distance equal to the radius counts as inside.
bool BulletElement::InSphere(Vec3 center, float radius) const {
    return Distance(Owner().Position(), center) <= radius;
}

void LevelElement::Describe(Fields<LevelElement>& fields) {
    fields.Inherit<ElementBehavior>().Add("_weight", &LevelElement::_weight);
}

}  // namespace Vexa::Element
