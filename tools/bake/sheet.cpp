// orlendia-sheet: draws contact sheets of baked clips for review, without the
// game. orlendia-sheet PACK_DIR PACK OUT.png [--frame N] [--prefix mc_juese_1]
// draws every clip whose name starts with the prefix at frame N in a grid.

#include <cairo.h>
#include <fmt/format.h>
#include <zlib.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "Files.h"
#include "platform/core/CommandLine.h"

namespace fs = std::filesystem;
using orl::bake::readFile;

namespace {

// A picture's rectangle on its atlas page (x, y, w, h) and where its top left corner lies in the
// clip child's own coordinates (ox, oy). The page is borrowed from the list in main, which
// destroys it at the end.
struct Frame {
    cairo_surface_t* page;
    double x, y, w, h, ox, oy;
};

// The unpacked size is not known beforehand, so a buffer is guessed and doubled while zlib finds
// it too small: 1000 bytes of input start with 21024, then 42048.
std::string inflate(const std::string& in) {
    std::string out(in.size() * 20 + 1024, '\0');
    for (;;) {
        // Holds the capacity going in and the byte count coming out, so it must be set anew for
        // each attempt.
        uLongf size = out.size();
        int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                            in.size());
        if (rc == Z_OK) {
            out.resize(size);
            return out;
        }
        if (rc != Z_BUF_ERROR) throw std::runtime_error("bad layout file");
        out.resize(out.size() * 2);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Draws a contact sheet of the clips of a baked pack."};
    std::string dir, pack, out, prefix;
    int frame = 1, columns = 10;
    double cell = 100, zoom = 1;
    app.add_option("dir", dir)->required();
    app.add_option("pack", pack)->required();
    app.add_option("out", out)->required();
    app.add_option("--frame", frame);
    app.add_option("--prefix", prefix);
    app.add_option("--columns", columns);
    app.add_option("--zoom", zoom);
    std::string clipName;
    app.add_option("--clip", clipName, "draw every frame of this one clip");
    if (auto code = orl::parseCommandLine(app, argc, argv, "orlendia-sheet")) return *code;

    // Frames of all the atlases in the folder share this one map, so a child is found by name
    // whichever page holds it.
    std::map<std::string, Frame> frames;
    std::vector<cairo_surface_t*> pages;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".atlas") continue;
        auto doc = nlohmann::json::parse(readFile(e.path()));
        auto png = e.path().parent_path() / doc["image"].get<std::string>();
        cairo_surface_t* page = cairo_image_surface_create_from_png(png.c_str());
        pages.push_back(page);
        for (auto& [name, f] : doc["frames"].items()) {
            frames[name] = {page, f["x"], f["y"], f["w"], f["h"], f["ox"], f["oy"]};
        }
    }
    auto layout = nlohmann::json::parse(inflate(readFile(fs::path(dir) / (pack + ".lay"))));
    std::vector<std::string> names;
    std::vector<int> frameOf;
    if (!clipName.empty()) {
        for (std::size_t f = 1; f <= layout["mc"][clipName]["frames"].size(); ++f) {
            names.push_back(clipName);
            frameOf.push_back(int(f));
        }
    } else {
        for (auto& [name, clip] : layout["mc"].items()) {
            // Searching backwards from position 0 can match only at the start, and an empty prefix
            // matches every name.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
            frameOf.push_back(frame);
        }
    }
    // Rounds up so that a part-filled last row counts: 23 clips in 10 columns make 3 rows.
    int rows = (int(names.size()) + columns - 1) / columns;
    double cw = cell * zoom, ch = cell * 1.3 * zoom;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(cw * columns), int(ch * rows));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.55, 0.75, 0.45);
    cairo_paint(cr);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& clip = layout["mc"][names[i]];
        // Frames count from 1, and a clip shorter than asked shows its last one: frame 9 of a clip
        // with 4 frames becomes 4.
        int shown = std::min<int>(frameOf[i], int(clip["frames"].size()));
        const auto& list = clip["frames"][std::size_t(shown - 1)];
        // The clip's origin goes to the middle of the cell, nine tenths of the way down. With the
        // defaults, clip 12 is in column 2 of row 1, at 250, 247.
        double cx = (double(i % columns) + 0.5) * cw, cy = (double(i / columns) + 0.9) * ch;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, zoom, zoom);
        for (const auto& child : list) {
            auto it = frames.find(child[0].get<std::string>());
            // A child whose name is in no atlas is left out, and the rest of the clip is still
            // drawn.
            if (it == frames.end()) continue;
            const Frame& f = it->second;
            cairo_save(cr);
            // Entries 2 to 7 are the child's matrix in cairo's order: xx, yx, xy, yy, x0, y0. It
            // applies on top of the cell's shift and zoom, and the restore below undoes it
            // together with the clip before the next child.
            cairo_matrix_t m{child[2], child[3], child[4], child[5], child[6], child[7]};
            cairo_transform(cr, &m);
            cairo_rectangle(cr, f.ox, f.oy, f.w, f.h);
            cairo_clip(cr);
            // Shifts the whole page so that the frame's corner lands on ox, oy: with x 200 and ox
            // -16 the page starts at -216, and its column 200 falls on -16. The clip rectangle
            // keeps the page's other pictures out.
            cairo_set_source_surface(cr, f.page, f.ox - f.x, f.oy - f.y);
            cairo_paint_with_alpha(cr, child[8].get<double>());
            cairo_restore(cr);
        }
        // The zoom ends here, so the label's offset and font size below multiply by it themselves.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.2, 0.1, 0.05);
        cairo_move_to(cr, cx - 30, cy + 22 * zoom);
        cairo_set_font_size(cr, 11 * zoom);
        // Takes what follows the last underscore, so mc_juese_1 is labelled 1. Without an
        // underscore, npos + 1 wraps to 0 and the whole name is kept.
        std::string label = names[i].substr(names[i].rfind('_') + 1);
        if (!clipName.empty()) label = fmt::format("frame {}", shown);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    for (auto* p : pages) cairo_surface_destroy(p);
    fmt::print("{} clips drawn into {}\n", names.size(), out);
    return 0;
} catch (const std::exception& e) {
    // Whatever escapes the program ends it with its reason, not an abort.
    std::fprintf(stderr, "orlendia-sheet: %s\n", e.what());
    return 1;
} catch (...) {
    std::fprintf(stderr, "orlendia-sheet: stopped by an unknown error\n");
    return 1;
}
