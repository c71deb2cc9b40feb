#pragma once

namespace engine {

class DrawList;

// A component that shows something. There is nothing to register: while the component is running, each camera whose
// mask holds its object's layer asks it to draw, in tree order.
//
// Frames may go undrawn, so Draw must change nothing that the game can observe.
class Drawable {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~Drawable() = default;
};

}  // namespace engine
