/*
 * Runs the engine in a desktop window through SDL. Each round runs a frame, in which BeginFrame
 * hands over the collected events, and then waits for the next one. SDL events pass through Take
 * into the pending list, both while polling and while dozing, so nothing that arrives during a
 * wait is lost. Signals only raise a flag, which ends the doze and becomes a quit event in the
 * next frame. Pointer positions are turned into pixels with y running upwards.
 */
#include "engine/platform/DesktopPlatform.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/Pipeline.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// How long a minimised game may take to notice a signal.
constexpr int kDozeMilliseconds = 200;
constexpr int kMouseId = 0;
// A power of two, so that one less serves as a mask for the low 30 bits of SDL's 64-bit finger
// ids.
constexpr SDL_FingerID kFingerIds = 1 << 30;

// Set in a signal handler and never lowered, so each later frame gets a quit event.
std::atomic<bool> isSignalled = false;

// Draws each frame into the window.
class Presenter : public System {
public:
    explicit Presenter(Window& window) : _window(window) {}

private:
    void Run(Phase phase) override {
        if (phase != Phase::Draw) return;
        gl::Pipeline::Get().DrawToWindow();
        _window.Present();
    }

    Window& _window;
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string UserFolder(const char* variable, const char* belowHome) {
    std::string folder = Environment(variable);
    // Only an absolute path is accepted. Otherwise the folder goes below the home folder, or below
    // the current one if HOME is unset or empty.
    if (folder.starts_with('/')) return folder;
    const std::string home = Environment("HOME");
    return (home.empty() ? "." : home) + belowHome;
}

// "de_AT.UTF-8@euro" is "de_AT".
std::string UserLanguage() {
    // In order of precedence: the first that is not empty decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        const std::string name = locale.substr(0, locale.find_first_of(".@"));
        // "C.UTF-8" has been cut to "C" by now, and names no language.
        return name == "C" || name == "POSIX" ? "en" : name;
    }
    return "en";
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Relies on both enumerations running in the same order without gaps: C is two after A in
    // each.
    const auto counted = [code](Key first, SDL_Keycode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDLK_a && code <= SDLK_z) return counted(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return counted(Key::Digit0, SDLK_0);
    // The keypad's zero comes after its nine in SDL, so it is handled on its own below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return counted(Key::Digit1, SDLK_KP_1);
    if (code >= SDLK_F1 && code <= SDLK_F12) return counted(Key::F1, SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_0: return Key::Digit0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftControl;
        default: return std::nullopt;
    }
}

}  // namespace

PlatformInfo DesktopPlatform::DescribeMachine(const std::string& appFolder) {
    // Hashed with the app's name, so that the machine's own id never leaves it.
    const std::string machine = files::Read("/etc/machine-id").value_or("") + appFolder;
    return {.deviceId = fmt::format("{:016x}", std::hash<std::string>()(machine)),
            .systemLanguage = UserLanguage(),
            .dataFolder = UserFolder("XDG_DATA_HOME", "/.local/share") + '/' + appFolder,
            .cacheFolder = UserFolder("XDG_CACHE_HOME", "/.cache") + '/' + appFolder};
}

DesktopPlatform::DesktopPlatform(PlatformInfo info, const std::string& title, Vec2i size)
    : Platform(std::move(info)), _window(title, size), _pixelSize(_window.PixelSize()), _seed(std::random_device()()) {
    // Without this a touch would arrive twice, as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The handler does no more than set the flag, since little else is allowed inside one.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { isSignalled = true; });
}

void DesktopPlatform::Run(Engine& engine) {
    AddSystem(std::make_unique<Presenter>(_window));
    for (engine.RunFrame(); !engine.IsQuitRequested(); engine.RunFrame()) WaitForNextFrame();
}

void DesktopPlatform::WaitForNextFrame() {
    const auto isQuit = [](const PlatformEvent& event) { return std::holds_alternative<QuitEvent>(event); };
    // The pause event has already reached the game in the frame before. The loop ends on a
    // restored window, a signal or a quit.
    while (_isMinimised && !isSignalled && std::ranges::none_of(_pending, isQuit)) {
        SDL_Event event;
        // The handler puts nothing in SDL's queue, so the timeout is what lets the flag be seen.
        if (SDL_WaitEventTimeout(&event, kDozeMilliseconds)) Take(event);
    }

    // A late frame is not made up for.
    const auto period = std::chrono::nanoseconds(std::nano::den / std::max(Time::TargetFrameRate(), 1));
    // Adding to the last deadline keeps the pace steady however long a frame took. If that
    // deadline has passed, the count restarts from now.
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void DesktopPlatform::BeginFrame(std::vector<PlatformEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    if (isSignalled) _pending.emplace_back(QuitEvent{});
    _pixelSize = _window.PixelSize();
    events.insert(events.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

void DesktopPlatform::Take(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: _pending.emplace_back(QuitEvent{}); break;
        case SDL_WINDOWEVENT: TakeWindowChange(event); break;
        case SDL_FINGERDOWN: TakeFinger(Down, event); break;
        case SDL_FINGERMOTION: TakeFinger(Move, event); break;
        case SDL_FINGERUP: TakeFinger(Up, event); break;
        case SDL_MOUSEMOTION:
            // Movement matters only as a drag, with the left button held.
            if (event.motion.state & SDL_BUTTON_LMASK) TakeMouse(Move, {event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            TakeMouse(event.button.state == SDL_PRESSED ? Down : Up, {event.button.x, event.button.y});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without a counterpart are dropped, and so are the repeats of a held key.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
                _pending.emplace_back(KeyEvent{*key, event.key.state == SDL_PRESSED});
            }
            break;
    }
}

void DesktopPlatform::TakeMouse(PointerEvent::Kind kind, Vec2i point) {
    // The mouse is reported in points, which can be larger than pixels, and the half aims at a
    // point's middle. In a window 100 points and 200 pixels high, y 0 becomes 0.005 from the top
    // and so pixel 199 from the bottom.
    const Vec2 share = (Vec2(point) + 0.5f) / Vec2(_window.PointSize());
    _pending.emplace_back(PointerEvent{kind, kMouseId, Vec2(share.x, 1.0f - share.y) * Vec2(_pixelSize)});
}

void DesktopPlatform::TakeFinger(PointerEvent::Kind kind, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Finger ids start at 1, clear of the mouse, and still fit an int.
    const int id = kMouseId + 1 + static_cast<int>(finger.fingerId & (kFingerIds - 1));
    _pending.emplace_back(PointerEvent{kind, id, Vec2(finger.x, 1.0f - finger.y) * Vec2(_pixelSize)});
}

void DesktopPlatform::TakeWindowChange(const SDL_Event& event) {
    const bool wasMinimised = _isMinimised;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _isMinimised = false; break;
    }
    // Only a change is passed on, so being minimised and then hidden pauses once.
    if (_isMinimised != wasMinimised) _pending.emplace_back(PauseEvent{_isMinimised});
}

double DesktopPlatform::Seconds() const {
    return std::chrono::duration<double>(Clock::now() - _start).count();
}

void DesktopPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace engine
