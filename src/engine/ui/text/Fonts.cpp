/*
 * Finds system fonts through fontconfig, and measures and rasterises single characters with
 * SDL_ttf. Find picks the face for a character and remembers the answer; Rasterise later uses the
 * face index stored in that Glyph. Each Face opens its file when needed, and Run closes idle ones
 * at the end of a frame. Faces are only added until shutdown, so indices held in glyphs and atlas
 * keys stay valid.
 */
#include "engine/ui/text/Fonts.h"

#include <stdexcept>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/time/Time.h"
#include "engine/ui/draw/Atlas.h"

namespace engine {

namespace {

constexpr const char* kFamily = "Play";
constexpr int kMeasuringSize = 1000;  // large, because the library measures in whole pixels

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct FontFile {
    std::string path;
    int index = 0;  // within a collection
};

// The system's nearest match.
FontFile Locate(const std::string& family, bool bold) {
    const std::string name = family + (bold ? ":bold" : ":regular");
    const Owned<FcPattern> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    // Both substitutions have to be applied before matching, as fontconfig expects a completed
    // pattern.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Owned<FcPattern> match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("There is no font for " + family + ".");
    }
    // Copies the path, which belongs to `match` and goes when that is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

// Anything that is not Japanese, Korean or one of the two traditional Chinese codes gets the
// simplified Chinese family, the empty string included.
std::string FallbackFamily(const std::string& language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    return language == "zh_TW" || language == "zh_HK" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

}  // namespace

class Fonts::Face {
public:
    Face(std::string familyName, bool isBold) : family(std::move(familyName)), bold(isBold) {
        AtSize(kMeasuringSize);  // so that a missing font shows at once
    }

    bool Has(char32_t character) { return TTF_GlyphIsProvided32(AtSize(kMeasuringSize), character) != 0; }

    float Advance(char32_t character) {
        int advance = 0;
        TTF_GlyphMetrics32(AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // At 1000 pixels, an advance of 613 becomes 0.613 of the text's size, good for any size.
        return static_cast<float>(advance) / kMeasuringSize;
    }

    Bitmap Rasterise(char32_t character, int size) {
        TTF_Font* font = AtSize(size);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        Bitmap line = Bitmap::From(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        // The library draws a whole line, made larger where the glyph sticks out of it.
        line.corner = {std::min(left, 0), std::max(top, TTF_FontAscent(font)) - line.size.y};
        // Only coverage is kept. White lets the vertex color decide the text's color.
        for (Bitmap::Pixel& pixel : line.pixels) pixel = {255, 255, 255, pixel[3]};
        return line.Trimmed();
    }

    // The file's tables stay in memory while it is open: megabytes for the Chinese, Japanese and Korean one, which
    // most players need only to read the names of the languages. Opening it again takes a few milliseconds.
    void CloseIfIdle(double now) {
        // Only the open font goes. The family and weight remain, so AtSize can open it again.
        if (now - _lastUse > kSecondsToKeepIdle) _font.reset();
    }

    const std::string family;
    const bool bold;

private:
    static constexpr double kSecondsToKeepIdle = 10.0;  // of real time

    static Owned<TTF_Font> Open(const std::string& family, bool bold) {
        const FontFile file = Locate(family, bold);
        Owned<TTF_Font> font(TTF_OpenFontIndex(file.path.c_str(), kMeasuringSize, file.index), TTF_CloseFont);
        if (!font) throw std::runtime_error("The font " + file.path + " cannot be read: " + TTF_GetError());
        // Without hinting, shapes keep their proportions at each size, in step with advances
        // measured at the large one.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    // Each use of the font passes through here, which keeps the idle clock right. The pointer is
    // good until the face is closed or resized, so it should not be stored.
    TTF_Font* AtSize(int size) {
        _lastUse = Time::RealNow();
        if (!_font) {
            _font = Open(family, bold);
            // A reopened font starts at the measuring size. If `_size` still said 40 from before,
            // a request for 40 would skip the resize and draw at 1000.
            _size = kMeasuringSize;
        }
        if (size != _size) TTF_SetFontSize(_font.get(), size);
        _size = size;
        return _font.get();
    }

    Owned<TTF_Font> _font{nullptr, TTF_CloseFont};
    int _size = kMeasuringSize;
    double _lastUse = 0.0;
};

Fonts::Fonts() : _fallbackFamily(FallbackFamily("")) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Fonts cannot be used: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts have to be closed while SDL_ttf still runs; the members themselves would be
    // destroyed only after this body.
    _faces.clear();
    TTF_Quit();
    FcFini();
}

void Fonts::SetLanguage(const std::string& language) {
    if (FallbackFamily(language) == _fallbackFamily) return;
    _fallbackFamily = FallbackFamily(language);
    // Remembered glyphs may point to the old fallback face. The new version tells holders of
    // glyphs, such as Paragraph, to look them up again.
    _glyphs.clear();
    ++_version;
}

Fonts::Glyph Fonts::Find(char32_t character, bool bold) {
    if (const auto found = _glyphs.find({character, bold}); found != _glyphs.end()) return found->second;
    int face = FaceIndex(kFamily, bold);
    // The fallback is taken without a second check, so a character that neither face has still
    // gets a glyph and an advance from it.
    if (!_faces[face]->Has(character)) face = FaceIndex(_fallbackFamily, bold);
    return _glyphs[{character, bold}] = {face, character, _faces[face]->Advance(character)};
}

void Fonts::Run(Phase phase) {
    if (phase != Phase::FrameEnd) return;
    const double now = Time::RealNow();
    for (const std::unique_ptr<Face>& face : _faces) face->CloseIfIdle(now);
}

Bitmap Fonts::Rasterise(const Glyph& glyph, int size) {
    return _faces[glyph.face]->Rasterise(glyph.character, size);
}

// Finds the face or appends it. A new Face opens its font at once and may throw, in which case the
// list is unchanged.
int Fonts::FaceIndex(const std::string& family, bool bold) {
    std::size_t index = 0;
    while (index < _faces.size() && (_faces[index]->family != family || _faces[index]->bold != bold)) ++index;
    if (index == _faces.size()) _faces.push_back(std::make_unique<Face>(family, bold));
    return static_cast<int>(index);
}

}  // namespace engine
