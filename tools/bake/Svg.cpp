/*
 * Turns SVG text into pixels in memory, with both public ways in ending at render(). A whole
 * document gets the palette spliced into its root element, while a fragment is wrapped in a new
 * root whose viewBox is the given box. render() parses the text, settles the pixel size, and lets
 * librsvg draw through cairo straight into the Image's own memory. Failures are thrown as
 * BakeError with the source's name in front.
 */
#include "Svg.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "Error.h"

namespace orl::bake {

namespace {

// Sources are trusted files of the tree, yet a typo must not make a giant picture.
constexpr double kMaxSide = 4096;

struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
struct ObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

std::string insertPalette(std::string_view svg, const std::string& palette, const std::string& name) {
    auto open = svg.find("<svg");
    if (open == std::string_view::npos) throw BakeError(name + ": not an SVG document (no <svg> element)");
    auto close = svg.find('>', open);
    if (close == std::string_view::npos) throw BakeError(name + ": unterminated <svg> element");
    std::string out(svg.substr(0, close + 1));
    // The definitions must sit inside the root element, so that references by id resolve within
    // the one document.
    if (!palette.empty()) out += "<defs>" + palette + "</defs>";
    out += svg.substr(close + 1);
    return out;
}

}  // namespace

Image SvgRenderer::renderDocument(std::string_view svg, const std::string& sourceName, double scale) const {
    return render(insertPalette(svg, palette_, sourceName), sourceName, scale, nullptr);
}

// The viewBox moves the box's corner to the picture's corner: a box at -50, -50 of 100 by 100 at
// scale 2 gives 200 by 200 pixels, with the point -50, -50 at the top left.
Image SvgRenderer::renderFragment(std::string_view elements, const std::string& sourceName, const Box& box,
                                  double scale) const {
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\">",
        box.w, box.h, box.x, box.y, box.w, box.h);
    if (!palette_.empty()) svg += "<defs>" + palette_ + "</defs>";
    svg += elements;
    svg += "</svg>";
    return render(svg, sourceName, scale, &box);
}

Image SvgRenderer::render(const std::string& svg, const std::string& sourceName, double scale, const Box* box) const {
    GError* raw = nullptr;
    std::unique_ptr<RsvgHandle, ObjectUnref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &raw));
    std::unique_ptr<GError, GErrorFree> error(raw);
    if (!handle) {
        throw BakeError(fmt::format("{}: bad SVG: {}", sourceName, error ? error->message : "unreadable"));
    }
    double w = 0, h = 0;
    if (box) {
        w = box->w;
        h = box->h;
    } else if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &w, &h)) {
        throw BakeError(sourceName + ": bad SVG: the <svg> element needs a width and a height");
    }
    // Part pixels round up, but the small subtraction absorbs floating-point noise: 100 × 1.1
    // comes out just above 110 and would otherwise give 111 pixels.
    int pw = int(std::ceil(w * scale - 1e-6)), ph = int(std::ceil(h * scale - 1e-6));
    if (pw <= 0 || ph <= 0 || pw > kMaxSide || ph > kMaxSide) {
        throw BakeError(fmt::format("{}: bad SVG: picture size {}x{} out of range", sourceName, pw, ph));
    }
    Image image(pw, ph);
    // The surface borrows the image's pixels, so it has to be flushed and destroyed before the
    // image is handed out. The row length of pw * 4 relies on four bytes a pixel with no padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.data()),
                                                                   CAIRO_FORMAT_ARGB32, pw, ph, pw * 4);
    cairo_t* cr = cairo_create(surface);
    // The unrounded size keeps the drawing's scale exact: 10.5 units at scale 1 fill 10.5 of the
    // 11 pixels.
    RsvgRectangle viewport{0, 0, w * scale, h * scale};
    gboolean ok = rsvg_handle_render_document(handle.get(), cr, &viewport, &raw);
    error.reset(raw);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Checked after the cairo objects are released, since they have no owner that would free them
    // on a throw.
    if (!ok) throw BakeError(fmt::format("{}: bad SVG: {}", sourceName, error ? error->message : "cannot draw"));
    return image;
}

}  // namespace orl::bake
