#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace engine {

// Lines up those active children that have a Rect, left to right or top to bottom. With `size: fit` on its own Rect,
// the object is as large as they need.
class Layout final : public Component {
public:
    enum class Direction { Horizontal, Vertical };

    static void Describe(Fields<Layout>& fields);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& value) { padding = value; }

    // Places the children now, rather than at the end of the frame.
    void Rebuild();

private:
    friend class Arranger;

    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }

    Direction direction = Direction::Horizontal;
    float spacing = 0.0f;
    Margins padding;
    Spot align;  // where the children go when there is room to spare
};

}  // namespace engine
