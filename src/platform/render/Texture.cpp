#include "platform/render/Texture.h"

#include "platform/core/LiveCounts.h"

namespace orl {

namespace {
void (*gpuRelease)(unsigned) = nullptr;
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, std::string name)
    : width_(width), height_(height), pixels_(std::move(pixels)), name_(std::move(name)) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    live::added(live::Kind::Texture);
}

Texture::~Texture() {
    if (gpuName && gpuRelease) gpuRelease(gpuName);
    live::removed(live::Kind::Texture);
}

void Texture::replace(int width, int height, std::vector<std::uint8_t> pixels) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    ++version_;
}

void Texture::setGpuRelease(void (*fn)(unsigned)) {
    gpuRelease = fn;
}

TextureRegion TextureRegion::sub(const Rect& r) const {
    // r is in untrimmed coordinates; clip it to the trimmed frame.
    const Rect trimmed{offsetX, offsetY, frame.w, frame.h};
    const Rect clipped = r.intersected(trimmed);
    TextureRegion out;
    out.texture = texture;
    out.frame = {frame.x + clipped.x - offsetX, frame.y + clipped.y - offsetY, clipped.w, clipped.h};
    out.offsetX = clipped.x - r.x;
    out.offsetY = clipped.y - r.y;
    out.fullWidth = r.w;
    out.fullHeight = r.h;
    return out;
}

}  // namespace orl
