#pragma once
// Packs named pictures into atlas pages of at most 2048 wide and 4096 tall:
// transparent edges are trimmed, frames are kept apart by padding, and each page
// is written as a PNG with a JSON description (the texture atlas format of the
// assets). A tall page rather than a second one keeps a pack on one texture, so
// that its pictures draw together.

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace orl::bake {

struct AtlasFrame {
    std::string name;
    int page = 0;
    IntRect rect;     // where the trimmed picture sits in its page
    int offsetX = 0;  // where the trimmed picture sits in the full one
    int offsetY = 0;
    int fullWidth = 0;
    int fullHeight = 0;
};

struct AtlasPage {
    Image image;
    std::vector<AtlasFrame> frames;  // by name
};

struct AtlasOptions {
    int maxSide = 2048;    // a picture's largest side, and a page's width
    int maxHeight = 4096;  // a page's height
    int padding = 2;       // transparent pixels between frames, half of it filled by extrusion
    bool trim = true;
};

class AtlasPacker {
public:
    explicit AtlasPacker(AtlasOptions options = {}) : options_(options) {}

    // Names must be unique; a picture larger than a page is an error naming it.
    void add(std::string name, const Image& image);
    // Deterministic: the same pictures give the same pages whatever the order of add().
    std::vector<AtlasPage> pack() const;

    // Writes base.png (base_1.png, … for further pages) and the .atlas beside each.
    static void write(const std::vector<AtlasPage>& pages, const std::filesystem::path& base);
    static std::string pageFileStem(const std::filesystem::path& base, std::size_t page);

private:
    struct Entry {
        std::string name;
        Image trimmed;
        IntRect bounds;
        int fullWidth, fullHeight;
    };
    AtlasOptions options_;
    std::vector<Entry> entries_;
};

}  // namespace orl::bake
