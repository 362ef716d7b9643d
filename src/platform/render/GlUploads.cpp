// The uploading half of GlRenderer: what the GPU holds of each picture, and
// what its pixels allow (opaque all over, a white block for solid colour), read
// while they are still in memory.
#include <GLES3/gl3.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {

// The middle of the first opaque white 3×3 block of premultiplied RGBA pixels, or
// false. Rows are walked for three whites in a row, then the rows around them.
bool findWhiteBlock(const std::vector<std::uint8_t>& pixels, int w, int h, int& cx, int& cy) {
    if (w < 3 || h < 3 || pixels.size() < static_cast<std::size_t>(w) * h * 4) return false;
    auto white = [&](int x, int y) {
        std::uint32_t p;
        std::memcpy(&p, pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4, 4);
        return p == kUntinted;
    };
    for (int y = 1; y + 1 < h; ++y) {
        int run = 0;
        for (int x = 0; x < w; ++x) {
            run = white(x, y) ? run + 1 : 0;
            if (run < 3) continue;
            const int mx = x - 1;
            if (white(mx - 1, y - 1) && white(mx, y - 1) && white(mx + 1, y - 1) && white(mx - 1, y + 1) &&
                white(mx, y + 1) && white(mx + 1, y + 1)) {
                cx = mx;
                cy = y;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

unsigned GlRenderer::upload(const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return 0;
    if (texture.width() > maxTextureSize_ || texture.height() > maxTextureSize_) {
        log::problemOnce("texture-size:" + texture.name(),
                         fmt::format("picture '{}' is {}×{}, larger than the GPU takes ({})", texture.name(),
                                     texture.width(), texture.height(), maxTextureSize_));
        return 0;
    }
    if (texture.gpuName && texture.gpuVersion == texture.version()) return texture.gpuName;
    if (!waitForPictures_ && !texture.pixelsReady()) {
        ++picturesPending_;
        return 0;
    }
    // A pending batch may still sample the old pixels.
    if (texture.gpuName && inBatch(texture.gpuName)) flush();
    bool fresh = false;
    if (!texture.gpuName) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.gpuName = name;
        uploaded_[name] = {&texture, 0, 0};
        fresh = true;
    }
    Uploaded& u = uploaded_[texture.gpuName];
    texture.loadPixels();
    ++textureUploads_;
    glBindTexture(GL_TEXTURE_2D, texture.gpuName);  // unit 0 is the active one outside flush
    boundTextures_[0] = texture.gpuName;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (fresh || u.width != texture.width() || u.height != texture.height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels().data());
        u.width = texture.width();
        u.height = texture.height();
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.pixels().data());
    }
    texture.gpuVersion = texture.version();
    u.serial = ++uploadSerial_;
    // What the pixels allow, read while they are here. A picture that changes (the
    // glyph atlas) is never taken as opaque.
    const std::size_t bytes = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    noteOpacity(u, texture.pixels(), texture.version() == 1 && texture.pixels().size() == bytes);
    int wx = 0, wy = 0;
    if (findWhiteBlock(texture.pixels(), texture.width(), texture.height(), wx, wy)) {
        u.whiteU = (static_cast<float>(wx) + 0.5f) / static_cast<float>(texture.width());
        u.whiteV = (static_cast<float>(wy) + 0.5f) / static_cast<float>(texture.height());
    } else {
        u.whiteU = u.whiteV = -1;
    }
    // The GPU has its own copy now; one that a source can give again is not kept twice.
    texture.dropPixels();
    return texture.gpuName;
}

std::int64_t GlRenderer::gpuBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [name, u] : uploaded_) bytes += static_cast<std::int64_t>(u.width) * u.height * 4;
    // Colour and stencil, four bytes each.
    for (const auto& layer : pool_) bytes += static_cast<std::int64_t>(layer->width()) * layer->height() * 8;
    return bytes;
}

bool GlRenderer::opaqueTexture(unsigned name) const {
    if (name == white_) return true;
    auto it = uploaded_.find(name);
    return it != uploaded_.end() && it->second.opaque;
}

bool GlRenderer::whiteTexel(unsigned name, float& u, float& v) const {
    if (name == white_) {
        u = v = 0.5f;
        return true;
    }
    auto it = uploaded_.find(name);
    if (it == uploaded_.end() || it->second.whiteU < 0) return false;
    u = it->second.whiteU;
    v = it->second.whiteV;
    return true;
}

}  // namespace orl
