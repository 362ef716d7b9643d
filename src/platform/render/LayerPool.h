#pragma once
// The offscreen surfaces that filter layers draw into, kept for reuse: sizes
// come in steps, so that a moving node finds its surface again, and the idle
// ones beyond a few go, the longest idle first. Needs a current GL context.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/GlFramebuffer.h"

namespace orl {

class GlStateCache;

class LayerPool {
public:
    explicit LayerPool(GlStateCache& gl) : gl_(gl) {}

    // An idle surface of at least width × height, or a new one.
    GlFramebuffer* acquire(int width, int height);
    // Gives a surface back (null is ignored).
    void release(GlFramebuffer* b);
    // Deletes the idle surfaces beyond the few kept.
    void trim();
    // Forgets the idle surfaces (they stay owned until the pool goes).
    void forgetIdle() { idle_.clear(); }
    // Deletes every surface.
    void clear() {
        idle_.clear();
        all_.clear();
    }
    // Bytes of colour and stencil that the surfaces hold.
    std::int64_t bytes() const;

private:
    GlStateCache& gl_;
    std::vector<std::unique_ptr<GlFramebuffer>> all_;
    std::vector<GlFramebuffer*> idle_;
};

}  // namespace orl
