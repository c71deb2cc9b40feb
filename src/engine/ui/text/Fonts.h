#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

struct Bitmap;

// The game's typeface, regular and bold, and the one that stands in for it in Chinese, Japanese and Korean.
// They are the system's fonts, opened when a character needs them and closed when none has for a while. Measuring
// needs no graphics.
class Fonts : public System {
public:
    struct Glyph {
        int face = 0;
        char32_t character = 0;
        float advance = 0.0f;  // as a share of the text's size
    };

    Fonts();
    ~Fonts() override;

    void SetLanguage(const std::string& language);
    // Changes when the same character may give another glyph.
    int Version() const { return _version; }

    Glyph Find(char32_t character, bool bold);
    // `size` is in pixels.
    Bitmap Rasterise(const Glyph& glyph, int size);

private:
    class Face;

    void Run(Phase phase) override;

    int FaceIndex(const std::string& family, bool bold);

    std::vector<std::unique_ptr<Face>> _faces;
    std::map<std::pair<char32_t, bool>, Glyph> _glyphs;
    std::string _fallbackFamily;
    int _version = 0;
};

}  // namespace engine
