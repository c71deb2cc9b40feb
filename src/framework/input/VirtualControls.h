// The named axes and buttons that touch controls write and gameplay reads.
#pragma once

#include <cstdint>
#include <string>

namespace Vexa::Input {

class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    float DeadZoom() const { return _deadZoom; }

    void Update(float value) { _value = value; }
    // 0 inside the dead zone.
    float Value() const;
    // -1, 0 or 1.
    float ValueRaw() const;

private:
    std::string _name;
    float _value = 0.0f;
    float _deadZoom = 0.0f;
};

// A press or a release shows during the whole of the frame after it, so every reader sees it exactly once, whether
// it runs before or after the touch control.
class VirtualButton {
public:
    explicit VirtualButton(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void Pressed();
    void Released();

    bool GetButton() const { return _pressed; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;

private:
    static constexpr std::int64_t kNever = -5;

    std::string _name;
    std::int64_t _lastPressedFrame = kNever;
    std::int64_t _releasedFrame = kNever;
    bool _pressed = false;
};

}  // namespace Vexa::Input
