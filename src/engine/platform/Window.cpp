/*
 * Opens SDL windows that carry an OpenGL ES 3.0 context. The visible window and the hidden one
 * share the private constructor, which starts video, sets the context attributes, and creates
 * first the window and then the context. SDL reads the driver hint when video starts, so both
 * paths set it before that constructor's body or initializers run.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/Graphics.h"

namespace engine {

namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

// Left to itself, SDL falls back on a driver that shows nothing.
unsigned ChooseRealDisplay() {
    // X11 is tried first even in a Wayland session, where Wayland is the second choice.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

// Video stays on until the program ends: a driver that is unloaded does not free all it has.
void StartVideo() {
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
}

SDL_Window* OpenWindow(const char* title, Vec2i size, unsigned flags) {
    // Video must be running before attributes can be set, and the attributes must be set before
    // the window is created, as they shape its pixel format.
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
}

Vec2i SizeOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    Vec2i size{};
    measure(window, &size.x, &size.y);
    return glm::max(size, Vec2i(1));
}

}  // namespace

Window::Window(const std::string& title, Vec2i size) : Window(title.c_str(), size, ChooseRealDisplay()) {
    // Applies to the current context, which the delegated constructor has just made.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::Window(const char* title, Vec2i size, unsigned flags)
    : _window(OpenWindow(title, size, flags), &SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, &SDL_GL_DeleteContext) {
    // Also reached when the window itself could not be created, since no context is attempted
    // then.
    if (!_context) {
        throw GraphicsError(fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError()));
    }
}

void Window::EnsureContext() {
    if (SDL_GL_GetCurrentContext()) return;
    // The override priority beats even a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Never closed: one context serves every engine that the program starts.
    [[gnu::used]] static const Window* const hidden = new Window("", {1, 1}, SDL_WINDOW_HIDDEN);
}

Vec2i Window::PixelSize() const {
    return SizeOf(_window.get(), SDL_GL_GetDrawableSize);
}

Vec2i Window::PointSize() const {
    return SizeOf(_window.get(), SDL_GetWindowSize);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace engine
