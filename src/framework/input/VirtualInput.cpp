/*
 * Answers reads of named axes and buttons from one of two places. The touch source looks the name
 * up in tables that the touch controls fill by writing, so a value stays until the next write. The
 * keyboard source reads past those tables and asks the keys, knowing just three names; its
 * smoothed axes are all that it carries from frame to frame.
 */
#include "framework/input/VirtualInput.h"

#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "framework/input/InputManager.h"

using engine::Key;

namespace Vexa::Input {
namespace {

using Keyboard = engine::Input;
using Names = InputManager::Names;

constexpr float kKeyboardAxisSpeed = 3.0f;  // units of the axis in a real second

template <class Control>
using Table = std::map<std::string, std::shared_ptr<Control>>;

template <class Control>
void Regist(Table<Control>& table, const std::shared_ptr<Control>& control, const char* kind) {
    // emplace leaves a taken name as it is, so values written to a second control of that name
    // reach no reader here.
    if (!table.emplace(control->Name(), control).second) engine::Log::Info("{0} {1} is Exist.", kind, control->Name());
}

// A control that is not there reads 0 or false.
template <class Control, class Result>
Result Read(const Table<Control>& table, const std::string& name, Result (Control::*read)() const) {
    const auto entry = table.find(name);
    return entry == table.end() ? Result{} : (*entry->second.*read)();
}

template <class Control>
Control& FindOrMake(Table<Control>& table, const std::string& name) {
    // A new name gets a null pointer here, which the next line fills through the reference.
    std::shared_ptr<Control>& control = table[name];
    if (!control) control = std::make_shared<Control>(name);
    return *control;
}

float KeyAxis(Key negative, Key positive) {
    // Both keys held cancel out: 1 - 1 = 0.
    return (Keyboard::IsKeyHeld(positive) ? 1.0f : 0.0f) - (Keyboard::IsKeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

void VirtualInput::RegistAxis(std::shared_ptr<VirtualAxis> axis) {
    Regist(_axisDict, axis, "VirtualAxis");
}

void VirtualInput::RegistButton(std::shared_ptr<VirtualButton> button) {
    Regist(_buttonDict, button, "VirtualButton");
}

float MobileInput::GetAxis(const std::string& name) {
    return Read(_axisDict, name, &VirtualAxis::Value);
}

float MobileInput::GetAxisRaw(const std::string& name) {
    return Read(_axisDict, name, &VirtualAxis::ValueRaw);
}

bool MobileInput::GetButton(const std::string& name) {
    return Read(_buttonDict, name, &VirtualButton::GetButton);
}

bool MobileInput::GetButtonDown(const std::string& name) {
    return Read(_buttonDict, name, &VirtualButton::GetButtonDown);
}

bool MobileInput::GetButtonUp(const std::string& name) {
    return Read(_buttonDict, name, &VirtualButton::GetButtonUp);
}

void MobileInput::SetAxis(const std::string& name, float value) {
    FindOrMake(_axisDict, name).Update(value);
}

void MobileInput::SetButtonDown(const std::string& name) {
    FindOrMake(_buttonDict, name).Pressed();
}

// Counts even for a button that was never pressed: it is made here, and GetButtonUp shows the
// release in the next frame.
void MobileInput::SetButtonUp(const std::string& name) {
    FindOrMake(_buttonDict, name).Released();
}

float StandAloneInput::GetAxis(const std::string& name) {
    Smoothed& axis = _smoothed[name];
    // exchange stores this frame and returns that of the last move, so several readers in one
    // frame move the axis once. A frame without a read moves nothing.
    if (std::exchange(axis.frame, engine::Time::Frame()) != engine::Time::Frame()) {
        // With a real delta of 0.02 s the step is 3 * 0.02 = 0.06, so a full push from 0 takes
        // about a third of a second.
        axis.value = engine::MoveTowards(axis.value, GetAxisRaw(name), kKeyboardAxisSpeed * engine::Time::RealDelta());
    }
    return axis.value;
}

float StandAloneInput::GetAxisRaw(const std::string& name) {
    if (name == Names::Horizontal) return KeyAxis(Key::Left, Key::Right);
    if (name == Names::Vertical) return KeyAxis(Key::Down, Key::Up);
    return 0.0f;
}

bool StandAloneInput::GetButton(const std::string& name) {
    return name == Names::Joystick && Keyboard::IsKeyHeld(Key::Space);
}

bool StandAloneInput::GetButtonDown(const std::string& name) {
    return name == Names::Joystick && Keyboard::WasKeyPressed(Key::Space);
}

bool StandAloneInput::GetButtonUp(const std::string& name) {
    return name == Names::Joystick && Keyboard::WasKeyReleased(Key::Space);
}

}  // namespace Vexa::Input
