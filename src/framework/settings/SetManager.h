#pragma once

#include "framework/IManager.h"

// The player's settings, kept in the preferences. Changing one stores it, applies it where that is this manager's
// job (sound, frame rate, shadows, the frame-time display) and announces it with its "Set" event, which cameras and
// controls follow.
class SetManager : public Vexa::IManager {
public:
    // The keys in the preferences.
    struct Keys {
        static constexpr const char* GraphicLevel = "graphicLevel";
        static constexpr const char* Audio = "Audio";
        static constexpr const char* HighFPS = "HighFPS";
        static constexpr const char* SSAO = "SSAO";
        static constexpr const char* SquintMode = "SquintMode";
        static constexpr const char* DisplayAxis = "DisplayAxis";
        static constexpr const char* ReverseAxis = "ReverseAxis";
        static constexpr const char* FPSDisplay = "DisplayFps";
        static constexpr const char* AppVersion = "AppVersion";
        static constexpr const char* Shadow = "Shadow";
        static constexpr const char* Bloom = "Bloom";
        static constexpr const char* HDR = "HDR";
    };

    static constexpr int kLowGraphics = 1;
    static constexpr int kMiddleGraphics = 2;
    static constexpr int kHighGraphics = 3;

    void OnRegist() override;
    void OnInit() override;
    void OnRemove() override;

    int GraphicLevel() const;
    bool Audio() const { return Flag(Keys::Audio); }
    bool HighFPS() const { return Flag(Keys::HighFPS); }
    bool SSAO() const { return Flag(Keys::SSAO); }
    // The tilted camera.
    bool SquintMode() const { return Flag(Keys::SquintMode); }
    // Whether the joystick is drawn.
    bool DisplayAxis() const { return Flag(Keys::DisplayAxis); }
    bool ReverseAxis() const { return Flag(Keys::ReverseAxis); }
    bool FPSDisplay() const { return Flag(Keys::FPSDisplay); }
    bool Shadow() const { return Flag(Keys::Shadow); }
    bool Bloom() const { return Flag(Keys::Bloom); }
    bool HDR() const { return Flag(Keys::HDR); }

    void SetGraphicLevel(int level);
    void SetAudio(bool isok);
    void SetHighFPS(bool isok);
    // Ambient occlusion stays off whatever is asked.
    void SetSSAO(bool isok);
    void SetSquintMode(bool isok);
    void SetDisplayAxis(bool isok);
    void SetReverseAxis(bool isok);
    // Has no event.
    void SetFPSDisplay(bool isok);
    void SetShadow(bool isok);
    void SetBloom(bool isok);
    void SetHDR(bool isok);

    // The version of the app that ran last; empty before the first run.
    std::string AppVersion() const;
    void SetVersion(const std::string& version);
    bool IsVersionDiff() const;
    // Stores the running app's version, and returns it.
    std::string RefreshVersion();

    bool ExistSetting(const std::string& name) const;
    // Writes a setting without applying or announcing it. A flag is 1 or 0.
    void Store(const std::string& name, int value);

private:
    bool Flag(const char* name) const;
    void CheckSeting();
    void UseNormalSetting();
};
