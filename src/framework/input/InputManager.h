#pragma once

#include "framework/IManager.h"
#include "framework/input/VirtualInput.h"

namespace Vexa {

class ISteeringView;

// What the player's finger says. Gameplay never reads the screen: the joystick writes named axes and a button here,
// and the ball, the robot and the skills read them back once a frame.
class InputManager : public IManager {
public:
    struct Names {
        static constexpr const char* Joystick = "Joystick";  // the button: a finger is on the stick
        static constexpr const char* Horizontal = "Horizontal";
        static constexpr const char* Vertical = "Vertical";
    };

    enum class ActiveInputMethod { None, StandAlone, Mobile };

    void OnInit() override;
    void OnRemove() override;

    // Where the stick points in the level, after the camera's tilt and the reverse-axis setting.
    engine::Vec2 GetAxis();
    // The finger is on the stick; it touched the stick in the frame before; it left it in the frame before.
    bool GetAxisPress() const { return GetButton(Names::Joystick); }
    bool GetAxisDown() const { return GetButtonDown(Names::Joystick); }
    bool GetAxisUp() const { return GetButtonUp(Names::Joystick); }
    // Takes back a touch that has only just begun.
    void ResetAxis();

    float GetAxis(const std::string& name) const { return _activeInput->GetAxis(name); }
    float GetAxisRaw(const std::string& name) const { return _activeInput->GetAxisRaw(name); }
    bool GetButton(const std::string& name) const { return _activeInput->GetButton(name); }
    bool GetButtonDown(const std::string& name) const { return _activeInput->GetButtonDown(name); }
    bool GetButtonUp(const std::string& name) const { return _activeInput->GetButtonUp(name); }

    void SetAxis(const std::string& name, float value) { _activeInput->SetAxis(name, value); }
    void SetAxisRaw(const std::string& name, float value) { _activeInput->SetAxisRaw(name, value); }
    void SetButtonDown(const std::string& name) { _activeInput->SetButtonDown(name); }
    void SetButtonUp(const std::string& name) { _activeInput->SetButtonUp(name); }

    void RegistAxis(std::shared_ptr<Input::VirtualAxis> axis) { _activeInput->RegistAxis(std::move(axis)); }
    void UnRegistAxis(const std::string& name) { _activeInput->UnRegistAxis(name); }
    void RegistButton(std::shared_ptr<Input::VirtualButton> button) { _activeInput->RegistButton(std::move(button)); }
    void UnRegistButton(const std::string& name) { _activeInput->UnRegistButton(name); }
    bool ButtonExist(const std::string& name) const { return _activeInput->ButtonExist(name); }

    // The new source starts empty.
    void SwitchActiveInputMethod(ActiveInputMethod activeInputMethod);

private:
    std::unique_ptr<Input::VirtualInput> _activeInput = std::make_unique<Input::MobileInput>();
    bool _reverseAxis = false;
    engine::Ref<ISteeringView> _cameraController;
};

}  // namespace Vexa
