#pragma once
// The fonts behind text fields: FreeType faces registered by name, their metrics in
// design pixels, and one glyph atlas that glyphs are rasterised into on first use
// at the window's real pixel scale. Main thread only.
//
// Layout uses unhinted metrics in design pixels, so a text measures the same at
// every pixel scale; only the rasterised bitmaps follow the scale.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/render/Texture.h"

namespace orl::fonts {

// Registers a font by name ("main" the body font, "title" the lettering). boldPath,
// when given, is the font's own bold face; otherwise bold text is emboldened.
// Registering the same files again changes nothing. False (logged) when a file
// cannot be opened as a font.
bool registerFont(const std::string& name, const std::string& path, const std::string& boldPath);
bool registerFont(const std::string& name, const std::string& path);
// Registers "main" and "title" from the fonts folder of the assets; false when
// either is missing.
bool registerFolder(const std::filesystem::path& fontsDir);
// The scale from design pixels to real pixels, for crisp glyphs. Changing it
// rasterises every glyph afresh.
void setPixelScale(double s);
double pixelScale();

// The face a format draws with. Unknown names fall back to "main" (logged once).
struct Choice {
    int face = -1;          // -1: no font at all
    bool embolden = false;  // bold asked for, and the font has no bold face
    explicit operator bool() const { return face >= 0; }
};
Choice choose(const std::string& font, bool bold);

// Vertical metrics of a face at a size, in design pixels; descent is positive.
struct LineMetrics {
    double ascent = 0, descent = 0;
};
LineMetrics lineMetrics(Choice c, double size);

// The advance of a character in design pixels; found is false (and the advance 0)
// when the face has no glyph for it.
double advance(Choice c, char32_t ch, double size, bool& found);
// Whether the face has a glyph for a character, without logging; true when
// there is no font at all to ask.
bool canDraw(Choice c, char32_t ch);

// A rasterised glyph: where its bitmap sits relative to the pen on the baseline,
// in design pixels (top is negative above the baseline), and its place on an
// atlas page in texture pixels.
struct Glyph {
    bool ink = false;                  // false for blanks and missing glyphs: nothing to draw
    const Texture* texture = nullptr;  // the atlas page
    Rect uv;
    double left = 0, top = 0, width = 0, height = 0;
};
// Rasterises on first use. The pointer stays valid until the generation changes.
const Glyph& glyph(Choice c, char32_t ch, double size);

// The atlas page glyphs go into now (premultiplied white, coverage as alpha).
// Each page grows to 4096 pixels square before another is opened.
TexturePtr atlas();
// Changes whenever glyphs already handed out become invalid (a scale change, or
// every page full).
std::uint64_t generation();

// Glyphs rasterised so far (for tests and diagnostics).
std::uint64_t rasterisedCount();

}  // namespace orl::fonts
