#pragma once

#include <string>

#include "framework/ui/UIPanel.h"

namespace engine {
class Rect;
class Text;
class Toggle;
}  // namespace engine

class UIText;

// The controls of the settings page: four switches, a carousel of three graphics levels, and a list of languages that
// folds out. It reads the settings once, and hands the manager only what differs from what it knows.
class SettingPanel : public Vexa::UI::UIPanel {
public:
    enum class graphicType { low, middle, high };

    static void Describe(engine::Fields<SettingPanel>& fields);

    void Initialize() override;
    void OnPreEnter() override;

    void OnSquintModeChange(bool isOn);
    void OnAudioChange(bool isOn);
    void OnHighFPSChange(bool isOn);
    void OnReverseAxisChange(bool isOn);
    void OnDisplayAxisChange(bool isOn);
    void OnBloomChange(bool isOn);
    void OnHDRChange(bool isOn);
    void OnShadowChange(bool isOn);
    void OnSSAOChange(bool isOn);
    void OnFPSDisplayChange(bool isOn);

    void OnGraphicLowChange(bool isOn);
    void OnGraphicMiddleChange(bool isOn);
    void OnGraphicHighChange(bool isOn);
    void OnGraphicUp() { StepGraphics(1); }
    void OnGraphicDown() { StepGraphics(-1); }

    // Opens or closes the list.
    void OnLanguageClick() { ShowLanguageList(!isShowLanguage); }
    // Takes a language's own name for itself.
    void OnLanguageClick(const std::string& language);
    void OnBackClick();

private:
    void OnCreate() override;

    void SetGraphicLevel(int level);
    void StepGraphics(int direction);
    void ShowGraphicsLabel();
    void ShowLanguageList(bool isShown);
    void ShowCurrentLanguage();

    engine::Ref<engine::Toggle> _is45;  // the tilted camera
    engine::Ref<engine::Toggle> _audio;
    engine::Ref<engine::Toggle> _reverseAxis;
    engine::Ref<engine::Toggle> _showAxis;
    engine::Ref<UIText> graphicText;
    engine::Ref<engine::Object> LanguageArr;
    engine::Ref<engine::Rect> LanguageElement;
    engine::Ref<engine::Text> currentLanguageText;

    bool _highFPSValue = false;
    bool _audioValue = false;
    bool _reverseAxisValue = false;
    bool _showAxisValue = false;
    bool _shadowValue = false;
    bool _SSAOValue = false;
    bool _bloomValue = false;
    bool _hdrValue = false;
    bool _squintModeValue = false;
    bool _fpsDisplayValue = false;
    int _graphicLevelValue = 0;

    graphicType currentGraphic = graphicType::low;
    engine::Tween Graphictw;
    bool isShowLanguage = false;
    engine::Tween Languagetw;
};
