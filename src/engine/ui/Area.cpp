/*
 * Computes transformed and fitted rectangles, and reads margins and spots from content in their
 * short and long forms.
 */
#include "engine/ui/Area.h"

#include "engine/content/Fields.h"

namespace engine {

Area Area::Transformed(const Mat4& matrix) const {
    const Vec2 center(matrix * Vec4(Center(), 0.0f, 1.0f));
    // Half of what both turned sides cover on each axis: a 4 by 2 area turned by 90 degrees
    // reaches 1 sideways and 2 upwards, so it becomes 2 by 4.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * Size().x + glm::abs(Vec2(matrix[1])) * Size().y) * 0.5f;
    return {center - reach, center + reach};
}

Area Area::Fitted(Vec2 shape) const {
    const Vec2 reach = shape * std::min(Size().x / shape.x, Size().y / shape.y) * 0.5f;
    return {Center() - reach, Center() + reach};
}

void Margins::Read(const Node& node) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto sides = ReadAs<Vec4>(node);
        *this = {sides.x, sides.y, sides.z, sides.w};
    } else {
        const auto both = ReadAs<Vec2>(node);
        *this = {both.x, both.y, both.x, both.y};
    }
}

void Spot::Read(const Node& node) {
    // In rows from the bottom left.
    enum class Name { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
    if (node.IsList()) {
        share = ReadAs<Vec2>(node);
    } else {
        const int index = static_cast<int>(ReadAs<Name>(node));
        // Relies on the order of Name: TopLeft is 6, so column 0 and row 2 give the share (0, 1).
        share = Vec2(index % 3, index / 3) * 0.5f;
    }
}

}  // namespace engine
