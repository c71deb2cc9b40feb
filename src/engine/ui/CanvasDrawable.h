#pragma once

namespace engine {

class Painter;

// A component that draws as part of the canvas it is under, in tree order, faded by groups and cut by masks.
class CanvasDrawable {
public:
    virtual void Paint(Painter& painter) const = 0;

protected:
    ~CanvasDrawable() = default;
};

}  // namespace engine
