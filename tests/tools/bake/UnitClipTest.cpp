// The baked unit pack: every partner and monster clip has the frames and labels
// the game plays, loops without a jump, stays about 80 by 100 and light enough
// to show a red tint, and a hundred partners do not look alike.

#include <cairo.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Files.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads the baked layout and atlas files once for the whole suite, then checks every clip with
// plain arithmetic and, for brightness, by drawing it with cairo. The suite set-up unpacks the
// layout and gathers the frames of all pages into one map. The tests share both and look up each
// child's picture there by name. ORL_BUILD_DIR must point to a build whose bake has run. Frames
// count from 1: the idle is 1 to 17, the cheer 18 to 30.
constexpr int kFrames = 30;
constexpr int kPlay = 1;
constexpr int kWin = 18;
constexpr double kNear = 1.5;  // px: frames that join may differ this much
constexpr double kNearLinear = 0.03;

// The picture's rectangle on its page, and in ox and oy where that trimmed rectangle sat in the
// full picture. Placements are in full-picture coordinates, so corners run from ox to ox + w and
// from oy to oy + h.
struct AtlasFrame {
    std::string page;
    double x, y, w, h, ox, oy;
};

class UnitPack : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* build = std::getenv("ORL_BUILD_DIR");
        ASSERT_NE(build, nullptr) << "ORL_BUILD_DIR is not set";
        dir_ = fs::path(build) / "assets" / "roles";
        ASSERT_TRUE(fs::exists(dir_ / "juese.lay")) << "the bake has not run: " << dir_;
        std::string packed = orl::bake::readFile(dir_ / "juese.lay");
        // uncompress needs its whole output buffer beforehand. A layout that unpacks to more than
        // 40 times its packed size does not fit, and the Z_OK check fails.
        std::string text(packed.size() * 40, '\0');
        uLongf size = text.size();
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                             reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
                  Z_OK);
        // uncompress has replaced size with the real length. Without the cut, the zero bytes left
        // behind the text would make the JSON parser fail.
        text.resize(size);
        layout_ = json::parse(text);
        for (const auto& e : fs::directory_iterator(dir_)) {
            // A large pack spills onto further pages named juese_1, juese_2 and so on, so every
            // atlas whose name starts with juese is read.
            if (e.path().extension() != ".atlas" || e.path().stem().string().rfind("juese", 0) != 0) continue;
            auto doc = json::parse(orl::bake::readFile(e.path()));
            for (auto& [name, f] : doc["frames"].items()) {
                frames_[name] = {doc["image"], f["x"], f["y"], f["w"], f["h"], f["ox"], f["oy"]};
            }
        }
    }

    // Both ends of the range are included. The ids follow the text order of the clip names, so
    // 1000 comes before 101.
    static std::vector<int> ids(int from, int to) {
        std::vector<int> out;
        for (auto& [name, clip] : layout_["mc"].items()) {
            int id = std::atoi(name.c_str() + std::string("mc_juese_").size());
            if (name.rfind("mc_juese_", 0) == 0 && id >= from && id <= to) out.push_back(id);
        }
        return out;
    }
    // Pass ids that came from ids(): operator[] on this non-const json would add a null entry for
    // an unknown name instead of failing.
    static const json& clip(int id) { return layout_["mc"]["mc_juese_" + std::to_string(id)]; }

    // How far the drawn pixels of one child move between two placements: the
    // largest shift of a corner of its trimmed picture, and of the linear part.
    static double distance(const json& a, const json& b, double& linear) {
        // A child is an array: its picture name at 0, the linear part at 2 to 5, the shift at 6
        // and 7, the opacity at 8. linear is reset on each call, so it describes just the latest
        // pair.
        linear = 0;
        for (int k = 2; k <= 5; ++k) linear = std::max(linear, std::fabs(a[k].get<double>() - b[k].get<double>()));
        const AtlasFrame& f = frames_.at(a[0].get<std::string>());
        double worst = 0;
        // The gap between two affine placements is largest at a corner of the rectangle, so four
        // points are enough.
        for (auto [u, v] : {std::pair{f.ox, f.oy}, std::pair{f.ox + f.w, f.oy}, std::pair{f.ox, f.oy + f.h},
                            std::pair{f.ox + f.w, f.oy + f.h}}) {
            // The copies u = u and v = v are needed because C++17 does not let a lambda capture
            // structured bindings directly.
            auto at = [&, u = u, v = v](const json& m) {
                return std::pair{m[2].get<double>() * u + m[4].get<double>() * v + m[6].get<double>(),
                                 m[3].get<double>() * u + m[5].get<double>() * v + m[7].get<double>()};
            };
            auto [x1, y1] = at(a);
            auto [x2, y2] = at(b);
            worst = std::max(worst, std::hypot(x1 - x2, y1 - y2));
        }
        return worst;
    }

    static fs::path dir_;
    static json layout_;
    static std::map<std::string, AtlasFrame> frames_;
};

fs::path UnitPack::dir_;
json UnitPack::layout_;
std::map<std::string, AtlasFrame> UnitPack::frames_;

}  // namespace

TEST_F(UnitPack, HoldsAHundredPartnersAndEightMonsterBodies) {
    EXPECT_GE(ids(100, 599).size(), 100u);
    std::set<int> bodies;
    // Ids that differ only in the last digit count as one body: 1001 and 1009 both give 100.
    for (int id : ids(1000, 9999)) bodies.insert(id / 10);
    EXPECT_GE(bodies.size(), 8u);
}

TEST_F(UnitPack, EveryClipHasThirtyFramesAndThePlayAndWinLabels) {
    auto all = ids(100, 9999);
    // Without this an empty pack would pass, since the loop would check nothing.
    ASSERT_FALSE(all.empty());
    for (int id : all) {
        const json& c = clip(id);
        ASSERT_EQ(c["frames"].size(), std::size_t(kFrames)) << id;
        EXPECT_EQ(c["labels"]["play"], kPlay) << id;
        EXPECT_EQ(c["labels"]["win"], kWin) << id;
        EXPECT_TRUE(c["loop"].get<bool>()) << id;
        for (const auto& frame : c["frames"]) {
            // A constant child count lets the smoothness test compare child k of one frame with
            // child k of another.
            ASSERT_EQ(frame.size(), c["frames"][0].size()) << id << ": children come and go";
            for (const auto& child : frame) {
                ASSERT_TRUE(frames_.count(child[0].get<std::string>())) << id << ": no texture " << child[0];
                ASSERT_TRUE(c["objCount"].contains(child[0].get<std::string>())) << id;
            }
        }
    }
}

TEST_F(UnitPack, IdleLoopsAndTheCheerJoinsBothLabelsSmoothly) {
    for (int id : ids(100, 9999)) {
        const json& f = clip(id)["frames"];
        auto frame = [&](int n) -> const json& { return f[std::size_t(n - 1)]; };
        double moved = 0, hop = 0;
        for (std::size_t k = 0; k < frame(1).size(); ++k) {
            double linear = 0;
            // The end of the idle runs into its start, the end of the cheer into either label.
            for (auto [a, b] : {std::pair{17, 1}, std::pair{30, 1}, std::pair{30, 18}, std::pair{18, 1}}) {
                EXPECT_LE(distance(frame(a)[k], frame(b)[k], linear), kNear) << id << " frames " << a << "→" << b;
                EXPECT_LE(linear, kNearLinear) << id << " frames " << a << "→" << b;
            }
            // No jumps between neighbours either.
            for (int n = 1; n < kFrames; ++n) {
                // The step from 17 to 18 leaves the idle for the cheer and is not measured
                // directly. The pairs above hold both frames close to frame 1.
                if (n == 17) continue;
                EXPECT_LE(distance(frame(n)[k], frame(n + 1)[k], linear), 12.0) << id << " frame " << n;
            }
            // One moving child is enough: the maximum runs over all children and frames of the
            // idle.
            for (int n = 2; n <= 17; ++n) moved = std::max(moved, distance(frame(1)[k], frame(n)[k], linear));
            // y grows downwards, so a smaller shift at index 7 means higher up. From -40 in frame
            // 1 to -52 in the cheer is a hop of 12.
            for (int n = 18; n <= 30; ++n)
                hop = std::max(hop, frame(1)[k][7].get<double>() - frame(n)[k][7].get<double>());
        }
        EXPECT_GT(moved, 0.5) << id << " stands still while idle";
        EXPECT_GT(hop, 5.0) << id << " does not hop";
    }
}

TEST_F(UnitPack, PartnersLookLikeDifferentPeople) {
    std::map<std::set<std::string>, int> looks;
    for (int id : ids(100, 599)) {
        std::set<std::string> parts;
        for (const auto& child : clip(id)["frames"][0]) parts.insert(child[0].get<std::string>());
        // emplace keeps the first partner with a given set of parts, so on a clash it->second
        // names the one already there. Order and placement of the parts do not count.
        auto [it, fresh] = looks.emplace(parts, id);
        EXPECT_TRUE(fresh) << id << " looks exactly like " << it->second;
    }
}

TEST_F(UnitPack, UnitsAreAboutEightyByAHundredAndLightEnoughToTint) {
    std::map<std::string, cairo_surface_t*> pages;
    for (int id : ids(100, 9999)) {
        const json& children = clip(id)["frames"][0];
        bool hero = false;
        // A part whose name starts with head_ marks a partner; the size and standing limits below
        // depend on it.
        for (const auto& child : children) hero |= child[0].get<std::string>().rfind("head_", 0) == 0;
        // Bounds of the drawn (trimmed) parts, which stand on the origin.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        constexpr int kSide = 200;
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
        cairo_t* cr = cairo_create(canvas);
        // The origin lands at (100, 160), which leaves 160 px above the feet and 40 below.
        // Anything outside the canvas is missing from the brightness but still counts in the
        // bounds, which are computed without it.
        cairo_translate(cr, kSide / 2.0, kSide * 0.8);
        for (const auto& child : children) {
            const AtlasFrame& f = frames_.at(child[0].get<std::string>());
            double a = child[2], b = child[3], c = child[4], d = child[5], tx = child[6], ty = child[7];
            // An empty picture is packed as a single pixel. Counting it would stretch the bounds
            // with something that is not seen.
            if (f.w <= 1 && f.h <= 1) continue;
            for (auto [u, v] : {std::pair{f.ox, f.oy}, std::pair{f.ox + f.w, f.oy}, std::pair{f.ox, f.oy + f.h},
                                std::pair{f.ox + f.w, f.oy + f.h}}) {
                double x = a * u + c * v + tx, y = b * u + d * v + ty;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            // Units share pages, so each is loaded once and released after the last unit.
            auto& page = pages[f.page];
            if (!page) page = cairo_image_surface_create_from_png((dir_ / f.page).c_str());
            cairo_save(cr);
            cairo_matrix_t m{a, b, c, d, tx, ty};
            cairo_transform(cr, &m);
            // The clip keeps the neighbours on the atlas page out of the drawing; save and restore
            // confine it and the transform to this child.
            cairo_rectangle(cr, f.ox, f.oy, f.w, f.h);
            cairo_clip(cr);
            // Shifts the page so that the frame's corner falls on (ox, oy). With x = 200 and ox =
            // 10 the page starts at -190, and its column 200 lands on 10.
            cairo_set_source_surface(cr, page, f.ox - f.x, f.oy - f.y);
            cairo_paint_with_alpha(cr, child[8].get<double>());
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        // cairo must finish pending drawing before the pixels are read directly.
        cairo_surface_flush(canvas);
        // Partners stand on the origin; some monsters hover a little above it.
        EXPECT_LE(maxY, 8) << id << ": reaches below the feet";
        EXPECT_GE(maxY, hero ? -4 : -20) << id << ": does not stand on the origin";
        EXPECT_NEAR((minX + maxX) / 2, 0, 16) << id << ": not centred on the feet";
        if (hero) {
            EXPECT_GE(maxX - minX, 55) << id;
            EXPECT_LE(maxX - minX, 125) << id;
            EXPECT_GE(maxY - minY, 85) << id;
            EXPECT_LE(maxY - minY, 135) << id;
        } else {
            EXPECT_GE(maxX - minX, 40) << id;
            EXPECT_GE(maxY - minY, 40) << id;
        }
        // Mean brightness of what is drawn: a red tint needs light colours to show.
        const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas));
        double sum = 0, count = 0;
        for (int i = 0; i < kSide * kSide; ++i) {
            std::uint32_t p = px[i];
            double alpha = (p >> 24) / 255.0;
            // ARGB32 colours are premultiplied by alpha, so soft edges would read as darker than
            // they are.
            if (alpha < 0.9) continue;
            double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, bl = (p & 255) / 255.0;
            // The strongest channel counts as the brightness, so pure red scores as high as white.
            sum += std::max({r, g, bl});
            count += 1;
        }
        cairo_surface_destroy(canvas);
        // Also keeps the division below from dividing by zero.
        ASSERT_GT(count, 500) << id << " draws almost nothing";
        EXPECT_GT(sum / count, 0.45) << id << " is too dark to show a tint";
    }
    for (auto& [name, page] : pages) cairo_surface_destroy(page);
}
