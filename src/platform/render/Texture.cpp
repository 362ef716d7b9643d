#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/core/LiveCounts.h"
#include "platform/core/Log.h"

namespace orl {

namespace {
void (*gpuRelease)(unsigned) = nullptr;
std::atomic<std::int64_t> heldBytes{0};
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
    pixels.resize(byteSize());
    hold(std::move(pixels));
    live::added(live::Kind::Texture);
}

Texture::Texture(int width, int height, std::shared_ptr<PixelSource> source, std::string name)
    : width_(width), height_(height), source_(std::move(source)), name_(std::move(name)) {
    live::added(live::Kind::Texture);
}

Texture::~Texture() {
    if (gpuName && gpuRelease) gpuRelease(gpuName);
    hold({});
    live::removed(live::Kind::Texture);
}

void Texture::hold(std::vector<std::uint8_t> pixels) const {
    heldBytes.fetch_add(static_cast<std::int64_t>(pixels.capacity()) - static_cast<std::int64_t>(pixels_.capacity()),
                        std::memory_order_relaxed);
    pixels_ = std::move(pixels);
}

std::vector<std::uint8_t>& Texture::editPixels() {
    loadPixels();
    source_.reset();
    ++version_;
    return pixels_;
}

void Texture::replace(int width, int height, std::vector<std::uint8_t> pixels) {
    width_ = width;
    height_ = height;
    source_.reset();
    pixels.resize(byteSize());
    hold(std::move(pixels));
    ++version_;
}

bool Texture::loadPixels() const {
    if (pixels_.size() == byteSize()) return true;
    std::vector<std::uint8_t> fetched;
    if (source_) fetched = source_->take();
    prefetched_ = false;
    const bool ok = fetched.size() == byteSize();
    if (!ok) {
        // A source that gives nothing has said why.
        if (!fetched.empty())
            log::problemOnce(
                "texture-source:" + name_,
                fmt::format("picture '{}' cannot be had again at {}×{}; it is left out", name_, width_, height_));
        // Transparent from now on, rather than asked for again at every upload.
        source_.reset();
        fetched.assign(byteSize(), 0);
    }
    hold(std::move(fetched));
    return ok;
}

std::optional<PixelBands> Texture::takeBands() const {
    if (!source_ || pixels_.size() == byteSize()) return std::nullopt;
    auto bands = source_->takeBands();
    prefetched_ = false;
    if (!bands || !bands->fits(width_, height_)) return std::nullopt;
    return bands;
}

void Texture::prefetch() const {
    if (!source_ || prefetched_ || pixels_.size() == byteSize()) return;
    prefetched_ = true;
    source_->prefetch();
}

bool Texture::pixelsReady() const {
    if (!source_ || pixels_.size() == byteSize()) return true;
    prefetch();
    return source_->ready();
}

void Texture::dropPixels() const {
    if (source_ && !pixels_.empty()) hold({});
}

std::int64_t Texture::heldPixelBytes() {
    return heldBytes.load(std::memory_order_relaxed);
}

void Texture::setGpuRelease(void (*fn)(unsigned)) {
    gpuRelease = fn;
}

bool PixelBands::fits(int width, int height) const {
    if (width <= 0 || height <= 0 || rowsPerBand <= 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    int rows = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int expected = std::min(rowsPerBand, height - rows);
        if (expected <= 0 || bands[i].size() != rowBytes * static_cast<std::size_t>(expected)) return false;
        rows += expected;
    }
    return rows == height;
}

std::vector<std::uint8_t> PixelBands::join() {
    if (bands.size() == 1) return std::exchange(bands, {}).front();
    std::size_t total = 0;
    for (const auto& b : bands) total += b.size();
    std::vector<std::uint8_t> out;
    out.reserve(total);
    for (auto& b : bands) {
        out.insert(out.end(), b.begin(), b.end());
        std::vector<std::uint8_t>().swap(b);
    }
    bands.clear();
    return out;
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
