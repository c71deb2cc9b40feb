#pragma once

#include "framework/resource/ElementBehavior.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Vexa::UI {

// The one canvas of the run, with its camera and the containers that panels are put in.
class UIRoot : public Element::ElementBehavior {
public:
    static void Describe(engine::Fields<UIRoot>& fields);

    engine::Ref<engine::Canvas> Canvas() const { return _canvas; }
    engine::Ref<engine::CanvasGroup> CanvasGroup() const { return _canvasGroup; }
    // The canvas scales itself.
    engine::Ref<engine::Canvas> CanvasScaler() const { return _canvas; }
    engine::Ref<engine::Camera> Cam() const { return _cam; }
    // A full-screen picture behind the panels.
    engine::Ref<engine::Image> View() const { return _view; }

    engine::Ref<engine::Object> Input() const { return _input; }
    engine::Ref<engine::Object> Common() const { return _common; }
    engine::Ref<engine::Object> Normal() const { return _normal; }
    engine::Ref<engine::Object> Tips() const { return _tips; }
    engine::Ref<engine::Object> Transition() const { return _transition; }
    engine::Ref<engine::Object> MessageBox() const { return _messageBox; }
    engine::Ref<engine::Object> GameTransition() const { return _gameTransition; }
    engine::Ref<engine::Object> Tech() const { return _tech; }
    engine::Ref<engine::Object> Pool() const { return _pool; }

    // While the UI is switched off, a mask over everything swallows each touch.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    // Until every lock has been removed the UI takes no touches, whatever SetInteractable says meanwhile.
    void AddLock();
    void RemoveLock();

private:
    void OnCreate() override;
    void RefreshInteractable();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _view;
    engine::Ref<engine::Object> _input;
    engine::Ref<engine::Object> _common;
    engine::Ref<engine::Object> _normal;
    engine::Ref<engine::Object> _tips;
    engine::Ref<engine::Object> _transition;
    engine::Ref<engine::Object> _messageBox;
    engine::Ref<engine::Object> _gameTransition;
    engine::Ref<engine::Object> _tech;
    engine::Ref<engine::Object> _pool;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Image> BtnMask;

    bool _wantsTouches = true;
    int _lockCount = 0;
};

}  // namespace Vexa::UI
