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
    if (texture.width() > textures_.maxSize || texture.height() > textures_.maxSize) {
        log::problemOnce("texture-size:" + texture.name(),
                         fmt::format("picture '{}' is {}×{}, larger than the GPU takes ({})", texture.name(),
                                     texture.width(), texture.height(), textures_.maxSize));
        return 0;
    }
    if (texture.gpuName && texture.gpuVersion == texture.version()) return texture.gpuName;
    if (!waitForPictures_ && !texture.pixelsReady()) {
        ++counts_.picturesPending;
        return 0;
    }
    // A pending batch may still sample the old pixels.
    if (texture.gpuName && batches_.holds(texture.gpuName)) flush();
    bool fresh = false;
    if (!texture.gpuName) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.gpuName = name;
        textures_.uploaded[name] = {&texture, 0, 0};
        fresh = true;
    }
    Uploaded& u = textures_.uploaded[texture.gpuName];
    ++counts_.uploads;
    glBindTexture(GL_TEXTURE_2D, texture.gpuName);  // unit 0 is the active one outside flush
    gl_.boundElsewhere(texture.gpuName);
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
    u.serial = ++textures_.serial;
    const int whiteX = facts.whiteX, whiteY = facts.whiteY;
    // A picture that changes (the glyph atlas) is never taken as opaque anywhere.
    TextureTable::noteOpacity(u, std::move(facts), texture.version() == 1);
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
    return textures_.bytes() + layers_.bytes();
}

std::int64_t GlRenderer::TextureTable::bytes() const {
    std::int64_t total = 0;
    for (const auto& [name, u] : uploaded) total += static_cast<std::int64_t>(u.width) * u.height * 4;
    return total;
}

bool GlRenderer::TextureTable::opaque(unsigned name) const {
    if (name == white) return true;
    auto it = uploaded.find(name);
    return it != uploaded.end() && it->second.opaque;
}

bool GlRenderer::TextureTable::whiteTexel(unsigned name, float& u, float& v) const {
    if (name == white) {
        u = v = 0.5f;
        return true;
    }
    auto it = uploaded.find(name);
    if (it == uploaded.end() || it->second.whiteU < 0) return false;
    u = it->second.whiteU;
    v = it->second.whiteV;
    return true;
}

void GlRenderer::TextureTable::noteOpacity(Uploaded& u, PixelFacts&& facts, bool fixed) {
    u.opaque = fixed && facts.opaque;
    std::vector<std::uint64_t>().swap(u.opaqueBits);
    u.opaqueWords = 0;
    u.rows = {};
    u.columns = {};
    if (!fixed) return;
    u.rows = std::move(facts.rows);
    u.columns = std::move(facts.columns);
    if (facts.opaqueBits.empty()) return;
    u.opaqueBits = std::move(facts.opaqueBits);
    u.opaqueWords = facts.opaqueWords;
}

bool GlRenderer::TextureTable::opaqueTexels(unsigned name, int x0, int y0, int x1, int y1) const {
    auto it = uploaded.find(name);
    if (it == uploaded.end()) return false;
    const Uploaded& u = it->second;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, u.width);
    y1 = std::min(y1, u.height);
    if (x0 >= x1 || y0 >= y1) return false;
    if (u.opaque) return true;
    if (u.opaqueBits.empty()) return false;
    const auto w0 = static_cast<std::size_t>(x0 / 64), w1 = static_cast<std::size_t>((x1 - 1) / 64);
    const std::uint64_t first = ~std::uint64_t{0} << (x0 % 64);
    const std::uint64_t last = ~std::uint64_t{0} >> (63 - (x1 - 1) % 64);
    const auto words = static_cast<std::size_t>(u.opaqueWords);
    for (int y = y0; y < y1; ++y) {
        const std::uint64_t* row = u.opaqueBits.data() + static_cast<std::size_t>(y) * words;
        if (w0 == w1) {
            if ((row[w0] & first & last) != (first & last)) return false;
            continue;
        }
        if ((row[w0] & first) != first || (row[w1] & last) != last) return false;
        for (std::size_t i = w0 + 1; i < w1; ++i)
            if (row[i] != ~std::uint64_t{0}) return false;
    }
    return true;
}

}  // namespace orl
