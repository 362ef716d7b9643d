#pragma once
// A picture in memory: premultiplied RGBA pixels that the renderer uploads on first
// use. Textures are shared; a region names part of one, with fractional edges.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"

namespace orl {

class Texture {
public:
    // pixels: width × height × 4 bytes, premultiplied RGBA, rows top to bottom.
    Texture(int width, int height, std::vector<std::uint8_t> pixels, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Changes pixels in place (the glyph atlas grows this way); the GPU copy follows.
    std::vector<std::uint8_t>& editPixels() {
        ++version_;
        return pixels_;
    }
    void replace(int width, int height, std::vector<std::uint8_t> pixels);
    std::uint64_t version() const { return version_; }

    // GPU side, managed by the renderer (which sees textures as const).
    mutable unsigned gpuName = 0;
    mutable std::uint64_t gpuVersion = 0;

    // The renderer installs this so that a texture freed anywhere frees its GPU copy.
    static void setGpuRelease(void (*fn)(unsigned));

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// Part of a texture: the frame in texture pixels, and where it sits in its
// untrimmed size (atlases trim transparent edges).
struct TextureRegion {
    TexturePtr texture;
    Rect frame;          // in texture pixels; fractions allowed
    double offsetX = 0;  // trimmed frame's place inside the full size
    double offsetY = 0;
    double fullWidth = 0;  // untrimmed size
    double fullHeight = 0;

    static TextureRegion whole(TexturePtr t) {
        const double w = t ? t->width() : 0, h = t ? t->height() : 0;
        return {std::move(t), {0, 0, w, h}, 0, 0, w, h};
    }
    // A sub-region of this one, in this region's untrimmed coordinates.
    TextureRegion sub(const Rect& r) const;
    explicit operator bool() const { return texture != nullptr; }
    double width() const { return fullWidth; }
    double height() const { return fullHeight; }
};

}  // namespace orl
