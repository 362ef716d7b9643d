#pragma once
// A picture being baked: premultiplied ARGB pixels (cairo's layout), with the
// trimming, blitting and file writers that atlases and backdrops need.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orl::bake {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height, 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint32_t& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    static std::uint8_t alpha(std::uint32_t px) { return std::uint8_t(px >> 24); }

    // The smallest rectangle holding every pixel that is not fully transparent;
    // w and h are 0 for an empty picture.
    IntRect opaqueBounds() const;
    Image crop(const IntRect& r) const;
    // Copies src into this picture at (x, y), then repeats its outermost pixels
    // `extrude` times around it so that filtering at the edges stays clean.
    void blit(const Image& src, int x, int y, int extrude = 0);

    // Straight-alpha PNG; throws naming `path` on failure. Same pixels, same bytes.
    void writePng(const std::filesystem::path& path) const;
    // Opaque JPEG, composed over black.
    void writeJpeg(const std::filesystem::path& path, int quality) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace orl::bake
