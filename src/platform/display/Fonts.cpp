/*
 * Turns a font name and a character into metrics and a drawable bitmap. A caller gets a Choice
 * from choose, then passes it to the metric functions, which work from unscaled font units, or to
 * glyph, which rasterises once per face, boldness, size and character. All of them share one
 * Library with the open faces, the atlas pages and the glyph cache. A Choice indexes the face
 * list, which only grows while the program runs, so it survives resets. A new pixel scale, a
 * replaced font or a full atlas empties the glyph cache and raises the generation.
 */
#include "platform/display/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace orl::fonts {

namespace {

constexpr int kAtlasStart = 512;
constexpr int kAtlasMax = 4096;
constexpr std::size_t kMaxPages = 4;    // past this many full pages the atlas starts afresh
constexpr int kPadding = 1;             // transparent border so smooth sampling never bleeds
constexpr double kMaxPixelSize = 2048;  // larger text is drawn from a bitmap of this size
constexpr const char* kMainFont = "main";

// One open font file. charSize is the size last set on the FreeType face, in 1/64 pixel, so that
// rasterise can skip setting it again.
struct FaceData {
    std::string path;
    FT_Face face = nullptr;
    FT_F26Dot6 charSize = 0;
    struct Entry {
        FT_UInt index = 0;
        FT_Fixed units = 0;  // advance in font units
    };
    std::unordered_map<char32_t, Entry> cmap;

    ~FaceData() {
        if (face) FT_Done_Face(face);
    }
    // Misses are cached too, with index 0, FreeType's mark for a missing glyph. The reference
    // survives later lookups, since an unordered_map leaves its elements in place when it
    // rehashes.
    const Entry& lookup(char32_t ch) {
        auto it = cmap.find(ch);
        if (it != cmap.end()) return it->second;
        Entry e;
        e.index = FT_Get_Char_Index(face, ch);
        // Unscaled advances do not depend on the size set on the face, so measuring and
        // rasterising cannot disturb each other.
        if (e.index && FT_Get_Advance(face, e.index, FT_LOAD_NO_SCALE, &e.units) != 0) e.units = 0;
        return cmap.emplace(ch, e).first->second;
    }
};

struct FontEntry {
    int regular = -1;
    int bold = -1;
};

struct Library {
    FT_Library ft = nullptr;
    std::vector<std::unique_ptr<FaceData>> faces;
    std::map<std::string, FontEntry> fonts;
    double scale = 1;

    std::vector<TexturePtr> pages;
    TexturePtr atlas;                 // the page glyphs go into now
    std::vector<TexturePtr> retired;  // the pages before the last reset, for draws already queued
    // The next cell goes at shelfX, shelfY; shelfH is the tallest cell on the current shelf.
    int shelfX = 0, shelfY = 0, shelfH = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::uint64_t generation = 1;
    std::uint64_t rasterised = 0;

    Library() {
        if (FT_Init_FreeType(&ft) != 0) {
            log::error("text: FreeType would not start");
            ft = nullptr;
        }
        // Runs even without FreeType, so that atlas() has a page to return; open then refuses
        // every font.
        resetAtlas();
    }
    ~Library() {
        // FT_Done_FreeType destroys faces that are still open, so they must be closed first or
        // ~FaceData would free them a second time.
        faces.clear();
        if (ft) FT_Done_FreeType(ft);
    }

    void resetAtlas() {
        // Glyphs hold raw texture pointers. Keeping the old pages here lets queued draws finish;
        // the next reset drops them.
        retired = std::move(pages);
        pages.clear();
        newPage();
        glyphs.clear();
        ++generation;
    }

    // Earlier pages stay in the list so that their glyphs can still be drawn, but no new glyph
    // goes into them.
    void newPage() {
        atlas = std::make_shared<Texture>(kAtlasStart, kAtlasStart, std::vector<std::uint8_t>{},
                                          "glyphs" + std::to_string(pages.size()));
        pages.push_back(atlas);
        shelfX = shelfY = shelfH = 0;
    }

    // Returns an index into faces, or -1. A path already open is reused, so two names can share a
    // face.
    int open(const std::string& path) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i]->path == path) return static_cast<int>(i);
        if (!ft) return -1;
        auto data = std::make_unique<FaceData>();
        data->path = path;
        if (const FT_Error err = FT_New_Face(ft, path.c_str(), 0, &data->face); err != 0) {
            data->face = nullptr;
            log::error("text: cannot open the font {} (FreeType error {})", path, err);
            return -1;
        }
        // lineMetrics and advance divide by units_per_EM, so a face where it is 0 must not get
        // into the list.
        if (!FT_IS_SCALABLE(data->face) || data->face->units_per_EM == 0) {
            log::error("text: the font {} has no outlines", path);
            return -1;
        }
        faces.push_back(std::move(data));
        return static_cast<int>(faces.size() - 1);
    }

    // Finds room for a w × h cell, growing the page when it is full and then
    // opening another. False when every page is full.
    bool place(int w, int h, int& outX, int& outY) {
        if (w > kAtlasMax || h > kAtlasMax) return false;
        for (;;) {
            const int aw = atlas->width(), ah = atlas->height();
            // The cell does not fit beside the others, so a new shelf begins below the tallest of
            // them. With shelfX 500 on a page 512 wide, a cell 20 wide and a shelfH of 30, the
            // cell goes to x 0, 30 pixels further down.
            if (shelfX + w > aw) {
                shelfY += shelfH;
                shelfX = 0;
                shelfH = 0;
            }
            if (shelfX + w <= aw && shelfY + h <= ah) {
                outX = shelfX;
                outY = shelfY;
                shelfX += w;
                shelfH = std::max(shelfH, h);
                return true;
            }
            if (grow()) continue;
            if (pages.size() >= kMaxPages) return false;
            newPage();
        }
    }

    // Doubles the atlas, keeping every glyph where it is (uv are in texture pixels).
    bool grow() {
        const int aw = atlas->width(), ah = atlas->height();
        // A square page doubles its height, a tall one its width: 512×512, 512×1024, 1024×1024 and
        // so on up to 4096×4096.
        const int nw = ah > aw ? aw * 2 : aw, nh = ah > aw ? ah : ah * 2;
        if (nw > kAtlasMax || nh > kAtlasMax) return false;
        std::vector<std::uint8_t> bigger(static_cast<std::size_t>(nw) * nh * 4, 0);
        const auto& old = atlas->pixels();
        // Rows are copied one at a time because a wider page has a longer stride. The added area
        // stays zero, which is transparent.
        const std::size_t row = static_cast<std::size_t>(aw) * 4;
        for (int y = 0; y < ah; ++y)
            std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                        bigger.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(nw) * 4 * y));
        // A new shelf starts below the old area when the width grew.
        if (nw != aw) {
            shelfY += shelfH;
            shelfX = 0;
            shelfH = 0;
        }
        atlas->replace(nw, nh, std::move(bigger));
        return true;
    }

    // A glyph's bitmap into the atlas; full tells that there was no room left.
    Glyph rasterise(FaceData& fd, FT_UInt index, bool embolden, FT_F26Dot6 charSize, bool& full) {
        Glyph g;
        full = false;
        if (fd.charSize != charSize) {
            // At 72 dpi a point is a pixel, so charSize is the em size in 1/64 pixel. Failures
            // here and below leave full false, so that glyph does not reset the atlas over a glyph
            // FreeType cannot draw.
            if (FT_Set_Char_Size(fd.face, 0, charSize, 72, 72) != 0) return g;
            fd.charSize = charSize;
        }
        if (FT_Load_Glyph(fd.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return g;
        FT_GlyphSlot slot = fd.face->glyph;
        // Has to come before rendering, as it thickens the outline that the bitmap is made from.
        if (embolden) FT_GlyphSlot_Embolden(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        // A space ends here: no ink, and no room taken in the atlas.
        if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
        const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        int ax = 0, ay = 0;
        if (!place(w + 2 * kPadding, h + 2 * kPadding, ax, ay)) {
            full = true;
            return g;
        }
        // Read only after place, which may have widened the page or moved on to another one.
        const int stride = atlas->width() * 4;
        auto& px = atlas->editPixels();
        for (int y = 0; y < h; ++y) {
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::uint8_t* dst = px.data() + static_cast<std::ptrdiff_t>(ay + kPadding + y) * stride +
                                static_cast<std::ptrdiff_t>(ax + kPadding) * 4;
            // Equal coverage in all four channels is premultiplied white, which a tint can
            // multiply directly.
            for (int x = 0; x < w; ++x, dst += 4) dst[0] = dst[1] = dst[2] = dst[3] = src[x];
        }
        g.ink = true;
        g.texture = atlas.get();
        // Leaves the padding out. The caller fills in left, top, width and height, because they
        // depend on the design size.
        g.uv = {static_cast<double>(ax + kPadding), static_cast<double>(ay + kPadding), static_cast<double>(w),
                static_cast<double>(h)};
        return g;
    }
};

Library& lib() {
    static Library instance;
    return instance;
}

std::string hexOf(char32_t ch) {
    return fmt::format("U+{:04X}", static_cast<std::uint32_t>(ch));
}

}  // namespace

// Without a regular face nothing changes. If only the bold face fails to open, the name is still
// registered and its bold text is emboldened.
bool registerFont(const std::string& name, const std::string& path, const std::string& boldPath) {
    Library& l = lib();
    FontEntry e;
    e.regular = l.open(path);
    if (e.regular < 0) return false;
    if (!boldPath.empty()) e.bold = l.open(boldPath);
    auto it = l.fonts.find(name);
    if (it != l.fonts.end() && it->second.regular == e.regular && it->second.bold == e.bold) return true;
    const bool replacing = it != l.fonts.end();
    l.fonts[name] = e;
    // Raises the generation, which tells holders of the old font's glyphs to ask again.
    if (replacing) l.resetAtlas();
    return boldPath.empty() || e.bold >= 0;
}

bool registerFont(const std::string& name, const std::string& path) {
    return registerFont(name, path, {});
}

bool registerFolder(const std::filesystem::path& fontsDir) {
    const bool main = registerFont(kMainFont, (fontsDir / "wqy-microhei.ttc").string());
    const auto boldTitle = fontsDir / "LXGWWenKai-Bold.ttf";
    std::error_code ec;
    const bool title = registerFont("title", (fontsDir / "LXGWWenKai-Regular.ttf").string(),
                                    std::filesystem::exists(boldTitle, ec) ? boldTitle.string() : std::string());
    return main && title;
}

void setPixelScale(double s) {
    if (!std::isfinite(s) || s <= 0) return;
    Library& l = lib();
    // Setting the same scale repeatedly costs nothing; only a real change empties the cache.
    if (s == l.scale) return;
    l.scale = s;
    l.resetAtlas();
}

double pixelScale() {
    return lib().scale;
}

Choice choose(const std::string& font, bool bold) {
    Library& l = lib();
    auto it = l.fonts.find(font);
    if (it == l.fonts.end()) {
        log::problemOnce("font:" + font, fmt::format("text: no font named \"{}\"", font));
        it = l.fonts.find(kMainFont);
        if (it == l.fonts.end()) return {};
    }
    const FontEntry& e = it->second;
    if (bold && e.bold >= 0) return {e.bold, false};
    return {e.regular, bold};
}

LineMetrics lineMetrics(Choice c, double size) {
    // With no font, lines still get a height equal to the size: 20 gives 16 above the baseline and
    // 4 below.
    if (!c) return {size * 0.8, size * 0.2};
    FT_Face f = lib().faces[static_cast<std::size_t>(c.face)]->face;
    const double k = size / f->units_per_EM;
    // FreeType's descender is negative below the baseline, hence the sign change. At size 20, an
    // ascender of 900 and a descender of -200 in a 1000-unit em give 18 and 4.
    return {f->ascender * k, -f->descender * k};
}

double advance(Choice c, char32_t ch, double size, bool& found) {
    found = false;
    if (!c) return 0;
    FaceData& fd = *lib().faces[static_cast<std::size_t>(c.face)];
    const FaceData::Entry& e = fd.lookup(ch);
    if (e.index == 0) {
        log::problemOnce("glyph:" + fd.path + ":" + hexOf(ch),
                         fmt::format("text: {} has no glyph for {}", fd.path, hexOf(ch)));
        return 0;
    }
    found = true;
    // 500 units of a 1000-unit em at size 24 advance by 12; emboldening makes that 13.
    double adv = static_cast<double>(e.units) * size / fd.face->units_per_EM;
    // FreeType's emboldening widens each glyph by a 24th of the em.
    if (c.embolden) adv += size / 24.0;
    return adv;
}

bool canDraw(Choice c, char32_t ch) {
    if (!c) return true;
    return lib().faces[static_cast<std::size_t>(c.face)]->lookup(ch).index != 0;
}

const Glyph& glyph(Choice c, char32_t ch, double size) {
    static const Glyph kNone;
    Library& l = lib();
    if (!c) return kNone;
    const double px = std::min(size * l.scale, kMaxPixelSize);
    // Size 24 at scale 1.5 is 36 pixels, so charSize is 2304. Sizes that round to 0 draw nothing.
    const auto charSize = static_cast<FT_F26Dot6>(std::lround(px * 64));
    if (charSize <= 0) return kNone;
    // The character takes the low 21 bits, enough for all of Unicode, then come 22 bits of
    // charSize, one bit for emboldening and the face above. The size cap keeps charSize within
    // 131072, so the fields cannot overlap.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(c.face) << 44) | (static_cast<std::uint64_t>(c.embolden) << 43) |
        (static_cast<std::uint64_t>(charSize) << 21) | (static_cast<std::uint64_t>(ch) & 0x1FFFFF);
    if (auto it = l.glyphs.find(key); it != l.glyphs.end()) return it->second;

    FaceData& fd = *l.faces[static_cast<std::size_t>(c.face)];
    const FaceData::Entry& e = fd.lookup(ch);
    Glyph g;
    if (e.index != 0) {
        bool full = false;
        g = l.rasterise(fd, e.index, c.embolden, charSize, full);
        if (full) {
            // Every page is full: start afresh (every glyph handed out becomes
            // invalid, which the generation tells) and try once more.
            l.resetAtlas();
            g = l.rasterise(fd, e.index, c.embolden, charSize, full);
        }
        if (g.ink) {
            ++l.rasterised;
            // Bitmap pixels back to design pixels; px may be capped below size × scale.
            const double k = size / px;
            // The face's glyph slot still holds the glyph just rendered, so it must be read before
            // another is loaded. FreeType counts bitmap_top upwards while y runs down here, hence
            // the minus on top.
            g.left = fd.face->glyph->bitmap_left * k;
            g.top = -fd.face->glyph->bitmap_top * k;
            g.width = g.uv.w * k;
            g.height = g.uv.h * k;
        }
    }
    // Blanks and failures are stored as well, so they are not tried again before the next reset.
    return l.glyphs.emplace(key, g).first->second;
}

// With several pages open this is just the newest; a glyph's own page is in its texture field.
TexturePtr atlas() {
    return lib().atlas;
}

std::uint64_t generation() {
    return lib().generation;
}

std::uint64_t rasterisedCount() {
    return lib().rasterised;
}

}  // namespace orl::fonts
