#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

// A window with a current OpenGL ES 3.0 context.
class Window {
public:
    // Throws a GraphicsError when there is no display or no such context.
    Window(const std::string& title, Vec2i size);

    // Unless a context is current, makes one that needs no display and lasts as long as the program.
    static void EnsureContext();

    // On a dense screen a point has several pixels. Both sizes are at least 1 by 1.
    Vec2i PixelSize() const;
    Vec2i PointSize() const;
    // Shows what has been drawn.
    void Present();

private:
    Window(const char* title, Vec2i size, unsigned flags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
