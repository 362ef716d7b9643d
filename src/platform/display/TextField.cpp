/*
 * Lays text out when it is first asked for and keeps the result until text, format, size or
 * autoSize changes. Measuring, caret queries and drawing all go through layout(), so they agree on
 * one set of positions. drawSelf adds a second cache on top, the glyph quads in node space, which
 * lasts as long as the font atlas generation it was built from. Each draw then only applies the
 * matrix, the slant and the colour to those quads.
 */
#include "platform/display/TextField.h"

#include <cmath>
#include <vector>

#include "platform/core/Text.h"
#include "platform/display/TextLayout.h"

namespace orl {

namespace {
std::uint64_t g_allLayoutPasses = 0;  // the loop's thread only
}  // namespace

namespace {

constexpr double kItalicShear = 0.2;  // about 11 degrees

bool sameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Formats that lay out alike and draw alike.
bool sameFormat(const TextFormat& a, const TextFormat& b) {
    return a.font == b.font && a.size == b.size && sameColor(a.color, b.color) && a.bold == b.bold &&
           a.italic == b.italic && a.align == b.align && a.valign == b.valign && a.wrap == b.wrap &&
           a.leading == b.leading;
}

}  // namespace

// Everything worked out from the text, dropped as a whole by invalidate(). The ink can go stale by
// itself when the atlas starts afresh, while the text positions remain good.
struct TextField::Layout {
    TextLayout text;
    bool autoSize = false;
    double w = 0, h = 0;  // the box after autoSize

    // The glyphs' quads in this node's space, valid for one atlas generation.
    struct Ink {
        const Texture* page = nullptr;
        Rect dst;
        Rect uv;
        double baseline = 0;
    };
    std::uint64_t generation = 0;
    std::vector<Ink> ink;
    bool overflows = false;  // some ink outside the box: draw through a clip
};

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), w_(width), h_(height) {}

// Defined here because the unique_ptr must see the whole of Layout to delete it, and the header
// only declares that type.
TextField::~TextField() = default;

void TextField::invalidate() {
    layout_.reset();
}

void TextField::setText(std::string text) {
    // Setting the same text again each frame keeps both the layout and the glyph quads.
    if (text == text_) return;
    text_ = std::move(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& f) {
    if (sameFormat(f, format_)) return;
    format_ = f;
    invalidate();
}

void TextField::setSize(double w, double h) {
    if (w == w_ && h == h_) return;
    w_ = w;
    h_ = h;
    invalidate();
}

const TextLayout& TextField::layout() const {
    // autoSize is a public field with no setter to call invalidate(), so the cached layout
    // remembers the value it was made with and is compared here.
    if (layout_ && layout_->autoSize == autoSize) return layout_->text;
    auto L = std::make_unique<Layout>();
    // Decoding comes first, so that the indices in the layout count code points and not bytes.
    // Without wrapping the width passed is 0, whatever the box.
    L->text = TextLayout::make(text::decodeUtf8(text_), format_, format_.wrap ? std::max(w_, 0.0) : 0);
    L->autoSize = autoSize;
    L->w = w_;
    L->h = h_;
    if (autoSize) {
        // With wrapping the width stays as set, since the lines were broken to it; only the height
        // follows the text.
        if (!format_.wrap) L->w = L->text.width;
        L->h = L->text.height;
    }
    // Alignment needs the final box, so it comes after autoSize has changed it.
    L->text.align(format_, L->w, L->h);
    layout_ = std::move(L);
    ++layoutPasses_;
    ++g_allLayoutPasses;
    return layout_->text;
}

std::uint64_t TextField::allLayoutPasses() {
    return g_allLayoutPasses;
}

double TextField::boxWidth() const {
    layout();
    return layout_->w;
}

double TextField::boxHeight() const {
    layout();
    return layout_->h;
}

double TextField::textWidth() const {
    return layout().width;
}

double TextField::textHeight() const {
    return layout().height;
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines.size());
}

Rect TextField::contentBounds() const {
    layout();
    return {0, 0, layout_->w, layout_->h};
}

Rect TextField::caretRect(std::size_t i) const {
    const TextLayout& L = layout();
    const TextLayout::Caret c = L.caret(i);
    const TextLayout::Line& line = L.lines[static_cast<std::size_t>(c.line)];
    return {c.x, line.top, 0, L.lineHeight};
}

Rect TextField::charRect(std::size_t i) const {
    const TextLayout& L = layout();
    // An index at or past the end gives the caret's place with width 0, so callers can ask for the
    // end of the text.
    if (i >= L.chars.size()) return caretRect(i);
    const TextLayout::Char& c = L.chars[i];
    return {c.x, L.lines[static_cast<std::size_t>(c.line)].top, c.advance, L.lineHeight};
}

std::size_t TextField::indexAt(Point local) const {
    return layout().indexAt(local.x, local.y);
}

void TextField::drawSelf(Renderer& r, const Matrix& world, float alpha, BlendMode blend) {
    const TextLayout& L = layout();
    Layout& cache = *layout_;
    const double shear = format_.italic ? kItalicShear : 0;

    // Rasterise what is missing; a full atlas starts afresh, so try again once.
    for (int attempt = 0; attempt < 2 && cache.generation != fonts::generation(); ++attempt) {
        const std::uint64_t gen = fonts::generation();
        cache.ink.clear();
        cache.overflows = false;
        for (const TextLayout::Char& c : L.chars) {
            if (!c.ink) continue;
            const fonts::Glyph& g = fonts::glyph(L.font, c.ch, L.size);
            if (!g.ink) continue;
            const double baseline = L.lines[static_cast<std::size_t>(c.line)].baseline;
            Layout::Ink ink{g.texture, {c.x + g.left, baseline + g.top, g.width, g.height}, g.uv, baseline};
            // The slant shifts each edge by its height above the baseline. With shear 0.2, a top
            // edge 20 above moves right by 4 and a bottom edge 5 below moves left by 1.
            const double lean = shear * (baseline - ink.dst.y);
            const double back = shear * (baseline - ink.dst.bottom());
            // The slanted corners are tested, not the upright box, as an italic glyph can lean out
            // of a box that its upright form fits. One such glyph is enough to clip the whole
            // text.
            if (ink.dst.x + std::min(0.0, back) < 0 || ink.dst.right() + lean > cache.w || ink.dst.y < 0 ||
                ink.dst.bottom() > cache.h)
                cache.overflows = true;
            cache.ink.push_back(ink);
        }
        // If a glyph() call restarted the atlas midway, the quads gathered before it point at old
        // contents. Storing 0 marks the pass as unfinished and leads to the second attempt.
        cache.generation = fonts::generation() == gen ? gen : 0;
    }
    // A text too big for every page at once shows nothing rather than stale glyphs.
    if (cache.ink.empty() || cache.generation != fonts::generation()) return;

    const Color& col = format_.color;
    const float a = col.a * alpha;
    const Color premultiplied{col.r * a, col.g * a, col.b * a, a};
    // Unrotated, unscaled text snaps to real pixels so that glyphs stay sharp.
    const bool snap = world.b == 0 && world.c == 0 && world.a == 1 && world.d == 1;
    const double scale = fonts::pixelScale();

    // Kept between frames, so that drawing a steady text allocates nothing.
    static std::vector<Quad> quads;
    quads.clear();
    const Texture* page = cache.ink.front().page;
    // One batch per run of glyphs on the same page (nearly always one in all).
    auto submit = [&] {
        if (!quads.empty()) r.drawQuads(page, quads, blend, true);
        quads.clear();
    };
    if (cache.overflows) r.pushClipRect(world, {0, 0, cache.w, cache.h});
    for (const Layout::Ink& ink : cache.ink) {
        if (ink.page != page) {
            submit();
            page = ink.page;
        }
        Rect d = ink.dst;
        if (snap) {
            // Rounds the position on screen and then takes the translation off again, because
            // world.apply adds it back. At scale 1.5 with tx 10 and d.x 0.5, 10.5 becomes 15.75
            // pixels, rounds to 16, and d.x ends as about 0.667.
            d.x = std::round((d.x + world.tx) * scale) / scale - world.tx;
            d.y = std::round((d.y + world.ty) * scale) / scale - world.ty;
        }
        // Worked out again from the snapped rectangle, so that the corners use the edges really
        // drawn. The corners go top left, top right, bottom left, bottom right.
        const double lean = shear * (ink.baseline - d.y);
        const double back = shear * (ink.baseline - d.bottom());
        Quad q;
        q.corner[0] = world.apply({d.x + lean, d.y});
        q.corner[1] = world.apply({d.right() + lean, d.y});
        q.corner[2] = world.apply({d.x + back, d.bottom()});
        q.corner[3] = world.apply({d.right() + back, d.bottom()});
        q.uv = ink.uv;
        q.color = premultiplied;
        quads.push_back(q);
    }
    // The last run has no page change after it to send it, and it must go out before the clip is
    // popped.
    submit();
    if (cache.overflows) r.popClip();
}

}  // namespace orl
