// The sources that can stand behind the input manager.
#pragma once

#include <map>
#include <memory>

#include "framework/input/VirtualControls.h"

namespace Vexa::Input {

// A source of named axes and buttons. On its own it keeps their tables, reads nothing and ignores what is written.
class VirtualInput {
public:
    virtual ~VirtualInput() = default;

    // Under a name that is taken, the first one stays.
    void RegistAxis(std::shared_ptr<VirtualAxis> axis);
    void UnRegistAxis(const std::string& name) { _axisDict.erase(name); }
    bool AxisExist(const std::string& name) const { return _axisDict.contains(name); }
    void RegistButton(std::shared_ptr<VirtualButton> button);
    void UnRegistButton(const std::string& name) { _buttonDict.erase(name); }
    bool ButtonExist(const std::string& name) const { return _buttonDict.contains(name); }

    virtual float GetAxis(const std::string&) { return 0.0f; }
    virtual float GetAxisRaw(const std::string&) { return 0.0f; }
    virtual bool GetButton(const std::string&) { return false; }
    virtual bool GetButtonDown(const std::string&) { return false; }
    virtual bool GetButtonUp(const std::string&) { return false; }

    virtual void SetAxis(const std::string&, float) {}
    virtual void SetAxisRaw(const std::string&, float) {}
    virtual void SetButtonDown(const std::string&) {}
    virtual void SetButtonUp(const std::string&) {}

protected:
    VirtualInput() = default;

    std::map<std::string, std::shared_ptr<VirtualAxis>> _axisDict;
    std::map<std::string, std::shared_ptr<VirtualButton>> _buttonDict;
};

class NoneInput final : public VirtualInput {};

// Fed by the touch controls. Writing to a name makes its axis or button.
class MobileInput final : public VirtualInput {
public:
    float GetAxis(const std::string& name) override;
    float GetAxisRaw(const std::string& name) override;
    bool GetButton(const std::string& name) override;
    bool GetButtonDown(const std::string& name) override;
    bool GetButtonUp(const std::string& name) override;

    void SetAxis(const std::string& name, float value) override;
    void SetAxisRaw(const std::string& name, float value) override { SetAxis(name, value); }
    void SetButtonDown(const std::string& name) override;
    void SetButtonUp(const std::string& name) override;
};

// Reads a keyboard: the arrow keys are the stick's two axes, and the space bar is the finger on it.
class StandAloneInput final : public VirtualInput {
public:
    // Follows the keys with a little inertia.
    float GetAxis(const std::string& name) override;
    float GetAxisRaw(const std::string& name) override;
    bool GetButton(const std::string& name) override;
    bool GetButtonDown(const std::string& name) override;
    bool GetButtonUp(const std::string& name) override;

private:
    struct Smoothed {
        float value = 0.0f;
        std::int64_t frame = -1;  // when it last moved
    };

    std::map<std::string, Smoothed> _smoothed;
};

}  // namespace Vexa::Input
