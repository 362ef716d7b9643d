/*
 * Gathers named pictures, lays them out on as few and as small pages as its shelf method finds,
 * and writes each page as a PNG with a JSON frame table. add() trims and checks a picture, pack()
 * places the stored ones without changing them, and write() saves the pages pack() returned. The
 * size check in add() is what lets pack() assume that every picture fits a page of the largest
 * size.
 */
#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "Error.h"
#include "Files.h"

namespace orl::bake {

void AtlasPacker::add(std::string name, const Image& image) {
    // Names become keys of the frame table, where a second picture of the same name would replace
    // the first.
    for (const auto& e : entries_) {
        if (e.name == name) throw BakeError(name + ": two pictures of the same name in one atlas");
    }
    IntRect bounds{0, 0, image.width(), image.height()};
    if (options_.trim) bounds = image.opaqueBounds();
    // An empty picture keeps one transparent pixel so that it still has a frame.
    if (bounds.w == 0 || bounds.h == 0) bounds = {0, 0, std::min(image.width(), 1), std::min(image.height(), 1)};
    // Padding is needed on both sides: with maxSide 2048 and padding 2, a picture may be at most
    // 2044 wide or high.
    int inner = options_.maxSide - 2 * options_.padding;
    if (bounds.w > inner || bounds.h > inner) {
        throw BakeError(fmt::format("{}: {}x{} does not fit an atlas page", name, bounds.w, bounds.h));
    }
    Image trimmed = image.crop(bounds);
    entries_.push_back({std::move(name), std::move(trimmed), bounds, image.width(), image.height()});
}

namespace {

// Shelf packing, tallest first: rows left to right, a new row when one is full.
struct Placement {
    std::size_t entry;
    int page, x, y;
};

}  // namespace

std::vector<AtlasPage> AtlasPacker::pack() const {
    std::vector<std::size_t> order(entries_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Similar heights share a row, which wastes little space. Names are unique, so the last
    // comparison settles every tie and the layout does not depend on the order of add().
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto &ea = entries_[a], &eb = entries_[b];
        if (ea.bounds.h != eb.bounds.h) return ea.bounds.h > eb.bounds.h;
        if (ea.bounds.w != eb.bounds.w) return ea.bounds.w > eb.bounds.w;
        return ea.name < eb.name;
    });
    const int pad = options_.padding;

    auto layout = [&](int width, int maxHeight, std::vector<Placement>& out, std::vector<int>& heights) {
        out.clear();
        heights.assign(1, 0);
        int page = 0, x = pad, y = pad, rowHeight = 0;
        for (std::size_t i : order) {
            const auto& b = entries_[i].bounds;
            // With pad 2 and width 64, a 30 px picture goes to x = 2; a second would start at 34
            // and need 66, so it opens a new row.
            if (x + b.w + pad > width) {
                x = pad;
                y += rowHeight + pad;
                rowHeight = 0;
            }
            // A picture taller than maxHeight lands on a new page even when the current one is
            // empty. That happens only at trial widths, and the extra page gets the trial
            // rejected.
            if (y + b.h + pad > maxHeight) {
                ++page;
                heights.push_back(0);
                x = pad;
                y = pad;
                rowHeight = 0;
            }
            out.push_back({i, page, x, y});
            rowHeight = std::max(rowHeight, b.h);
            heights[page] = std::max(heights[page], y + b.h + pad);
            x += b.w + pad;
        }
    };

    // The narrowest power-of-two width whose single page is no taller than wide.
    std::vector<Placement> places;
    std::vector<int> heights;
    int widest = 0;
    for (const auto& e : entries_) widest = std::max(widest, e.bounds.w + 2 * pad);
    int width = 64;
    while (width < widest) width *= 2;
    for (;; width *= 2) {
        // Doubling can overshoot a maxSide that is not a power of two, so the width is clamped.
        // This last layout is accepted with any number of pages.
        if (width >= options_.maxSide) {
            width = options_.maxSide;
            layout(width, std::max(options_.maxSide, options_.maxHeight), places, heights);
            break;
        }
        layout(width, width, places, heights);
        if (heights.size() == 1) break;
    }

    std::vector<AtlasPage> pages(heights.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Rounds up to a multiple of 4, so 61 becomes 64, and an empty atlas still gets a height
        // of 4. The minimum below stops the rounding from passing the page limit.
        int h = std::max(4, (heights[p] + 3) / 4 * 4);
        pages[p].image = Image(pages.size() == 1 ? width : options_.maxSide,
                               std::min(h, std::max(options_.maxSide, options_.maxHeight)));
    }
    // Neighbours lie pad apart, so half of it on each side cannot overlap: pad 3 gives 1.
    int extrude = pad / 2;
    for (const auto& pl : places) {
        const auto& e = entries_[pl.entry];
        auto& page = pages[std::size_t(pl.page)];
        page.image.blit(e.trimmed, pl.x, pl.y, extrude);
        page.frames.push_back(
            {e.name, pl.page, {pl.x, pl.y, e.bounds.w, e.bounds.h}, e.bounds.x, e.bounds.y, e.fullWidth, e.fullHeight});
    }
    for (auto& page : pages) {
        std::sort(page.frames.begin(), page.frames.end(),
                  [](const AtlasFrame& a, const AtlasFrame& b) { return a.name < b.name; });
    }
    return pages;
}

// The first page keeps the plain name and later ones get a number: juese, juese_1, juese_2.
std::string AtlasPacker::pageFileStem(const std::filesystem::path& base, std::size_t page) {
    std::string stem = base.filename().string();
    return page == 0 ? stem : fmt::format("{}_{}", stem, page);
}

void AtlasPacker::write(const std::vector<AtlasPage>& pages, const std::filesystem::path& base) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::string stem = pageFileStem(base, p);
        auto dir = base.parent_path();
        pages[p].image.writePng(dir / (stem + ".png"));
        // The ordered variant keeps the frames in the name order set by pack().
        nlohmann::ordered_json frames = nlohmann::ordered_json::object();
        for (const auto& f : pages[p].frames) {
            frames[f.name] = {{"x", f.rect.x},   {"y", f.rect.y},   {"w", f.rect.w},     {"h", f.rect.h},
                              {"ox", f.offsetX}, {"oy", f.offsetY}, {"fw", f.fullWidth}, {"fh", f.fullHeight}};
        }
        nlohmann::ordered_json doc = {{"image", stem + ".png"}, {"scale", 1}, {"frames", frames}};
        writeFileAtomic(dir / (stem + ".atlas"), doc.dump(1) + "\n");
    }
}

}  // namespace orl::bake
