#pragma once
// A picture in memory: premultiplied RGBA pixels that the renderer uploads on first
// use. Textures are shared; a region names part of one, with fractional edges.
//
// A texture with a pixel source keeps its pixels in memory only until the GPU has
// them: the renderer drops them after the upload and takes them from the source
// again when it must upload anew (a new context). Such a texture may also start
// without pixels, which its first upload then fetches.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/PixelFacts.h"

namespace orl {

// A picture's pixels in bands of whole rows, top to bottom, with what was read of
// them as they were decoded: an upload hands the GPU one band at a time and frees
// each as it goes, so that a large picture is never held twice.
struct PixelBands {
    int rowsPerBand = 0;  // every band's rows but the last's, which may have fewer
    std::vector<std::vector<std::uint8_t>> bands;
    PixelFacts facts;

    // Whether the bands hold width × height pixels, each band its rows exactly.
    bool fits(int width, int height) const;
    // The bands joined into one block (and emptied).
    std::vector<std::uint8_t> join();
};

// Where a texture's pixels can be had again: a picture file decoded anew.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    // Starts getting the pixels in the background, so that the upload that needs
    // them does not wait as long.
    virtual void prefetch() {}
    // Whether take() would give the pixels without waiting.
    virtual bool ready() { return true; }
    // width × height × 4 bytes, premultiplied RGBA; empty (and logged) when they
    // cannot be had. Waits for a prefetch that is still running.
    virtual std::vector<std::uint8_t> take() = 0;
    // The same pixels in bands; null when this source gives them only whole.
    virtual std::optional<PixelBands> takeBands() { return std::nullopt; }
};

class Texture {
public:
    // pixels: width × height × 4 bytes, premultiplied RGBA, rows top to bottom.
    Texture(int width, int height, std::vector<std::uint8_t> pixels, std::string name = {});
    // A texture whose pixels stay with the source until they are needed.
    Texture(int width, int height, std::shared_ptr<PixelSource> source, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // The pixels in memory: empty while a texture with a source does not hold them
    // (loadPixels() fetches them).
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Changes pixels in place (the glyph atlas grows this way); the GPU copy follows.
    // The pixels now differ from any source's, so they are kept from then on.
    std::vector<std::uint8_t>& editPixels();
    void replace(int width, int height, std::vector<std::uint8_t> pixels);
    std::uint64_t version() const { return version_; }

    // Makes the pixels one texture's worth in memory, from the source if need be.
    // Pixels the source cannot give become transparent, and false is returned.
    bool loadPixels() const;
    // The pixels in bands, straight from the source, when none are in memory and the
    // source gives bands of this texture's size; null otherwise (loadPixels() then).
    std::optional<PixelBands> takeBands() const;
    // Starts fetching pixels that are not in memory (see PixelSource::prefetch).
    void prefetch() const;
    // Whether loadPixels() would not wait; starts fetching them when it would.
    bool pixelsReady() const;
    // Whether the pixels may be dropped once uploaded, and the dropping itself
    // (which the renderer does; a texture without a source keeps its pixels).
    bool hasSource() const { return source_ != nullptr; }
    void setSource(std::shared_ptr<PixelSource> source) { source_ = std::move(source); }
    void dropPixels() const;

    // Bytes of pixels that all textures hold in memory now.
    static std::int64_t heldPixelBytes();

    // GPU side, managed by the renderer (which sees textures as const).
    mutable unsigned gpuName = 0;
    mutable std::uint64_t gpuVersion = 0;

    // The renderer installs this so that a texture freed anywhere frees its GPU copy.
    static void setGpuRelease(void (*fn)(unsigned));

private:
    std::size_t byteSize() const { return static_cast<std::size_t>(width_) * height_ * 4; }
    // Puts new pixels in place, keeping the count of held bytes.
    void hold(std::vector<std::uint8_t> pixels) const;

    int width_;
    int height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::shared_ptr<PixelSource> source_;
    mutable bool prefetched_ = false;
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
