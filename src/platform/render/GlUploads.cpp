// The uploading half of GlRenderer: what the GPU holds of each picture, and
// what its pixels allow (opaque all over, a white block for solid colour), read
// while they are still in memory. Pictures that come in bands go up band by band.
#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlRenderer.h"

namespace orl {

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
    ++textureUploads_;
    glBindTexture(GL_TEXTURE_2D, texture.gpuName);  // unit 0 is the active one outside flush
    boundTextures_[0] = texture.gpuName;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const int w = texture.width(), h = texture.height();
    const bool allocate = fresh || u.width != w || u.height != h;
    PixelFacts facts;
    if (auto bands = texture.takeBands()) {
        // Band by band, each freed once the GPU has it: the picture is never held
        // twice, whole, beside the driver's copy.
        if (allocate) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        int y = 0;
        for (auto& band : bands->bands) {
            const int rows = std::min(bands->rowsPerBand, h - y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, w, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
            std::vector<std::uint8_t>().swap(band);
            y += rows;
        }
        facts = std::move(bands->facts);
    } else {
        texture.loadPixels();
        const auto& pixels = texture.pixels();
        if (allocate)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        facts = readPixelFacts(
            w, h, [&](int row) { return pixels.data() + static_cast<std::size_t>(row) * w * 4; },
            texture.version() == 1);
    }
    u.width = w;
    u.height = h;
    texture.gpuVersion = texture.version();
    u.serial = ++uploadSerial_;
    const int whiteX = facts.whiteX, whiteY = facts.whiteY;
    // A picture that changes (the glyph atlas) is never taken as opaque anywhere.
    noteOpacity(u, std::move(facts), texture.version() == 1);
    if (whiteX >= 0) {
        u.whiteU = (static_cast<float>(whiteX) + 0.5f) / static_cast<float>(w);
        u.whiteV = (static_cast<float>(whiteY) + 0.5f) / static_cast<float>(h);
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
