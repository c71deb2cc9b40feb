#pragma once

namespace Vexa::Data {

// Not the numbering of the stored graphic level.
enum class GraphicLevelType { High, Middle, Low };
enum class LanguageType { English, Chinese };

// The player's settings as one record.
struct SettingData {
    GraphicLevelType GraphicLevel = GraphicLevelType::High;
    bool UseAudio = false;
    bool UseHighFPS = false;
    bool UseSSAO = false;
    bool UseShadow = false;
    bool UseBloom = false;
    bool UseHDR = false;
    bool UseSquintMode = false;
    bool UseReverseAxis = false;
    bool UseDisplayAxis = false;
    LanguageType Language = LanguageType::English;
};

}  // namespace Vexa::Data
