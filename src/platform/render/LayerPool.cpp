#include "platform/render/LayerPool.h"

#include <algorithm>

#include "platform/render/GlStateCache.h"

namespace orl {

namespace {
// Layer surfaces come in steps of this many pixels, so that moving nodes reuse them.
constexpr int kSizeStep = 64;
// Idle layer surfaces kept for later frames.
constexpr std::size_t kKeptFree = 12;

int stepUp(int v) {
    return (std::max(v, 1) + kSizeStep - 1) / kSizeStep * kSizeStep;
}
}  // namespace

GlFramebuffer* LayerPool::acquire(int width, int height) {
    const int w = stepUp(width), h = stepUp(height);
    for (auto it = idle_.begin(); it != idle_.end(); ++it) {
        if ((*it)->width() == w && (*it)->height() == h) {
            GlFramebuffer* b = *it;
            idle_.erase(it);
            return b;
        }
    }
    all_.push_back(std::make_unique<GlFramebuffer>(w, h));
    gl_.unknownTexture();  // making it bound its texture
    return all_.back().get();
}

void LayerPool::release(GlFramebuffer* b) {
    if (b) idle_.push_back(b);
}

void LayerPool::trim() {
    // Oldest first: a size that stopped being asked for goes.
    while (idle_.size() > kKeptFree) {
        GlFramebuffer* b = idle_.front();
        idle_.erase(idle_.begin());
        std::erase_if(all_, [&](const auto& owned) { return owned.get() == b; });
    }
}

std::int64_t LayerPool::bytes() const {
    std::int64_t bytes = 0;
    // Colour and stencil, four bytes each.
    for (const auto& layer : all_) bytes += static_cast<std::int64_t>(layer->width()) * layer->height() * 8;
    return bytes;
}

}  // namespace orl
