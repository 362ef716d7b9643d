/*
 * Each setter compares the wanted value with the one recorded and calls GL only when they differ.
 * Projections are recorded per program, because a uniform keeps its value in its program while
 * others are in use.
 */
#include "platform/render/GlStateCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace orl {

void GlStateCache::forget() {
    program_ = kUnknown;
    textures_.fill(kUnknown);
    samplers_.fill(kUnknown);
    blend_ = -1;
    projections_.clear();
}

void GlStateCache::useProgram(const GlProgram& p) {
    if (program_ != p.id) {
        glUseProgram(p.id);
        program_ = p.id;
    }
}

void GlStateCache::setProjection(const GlProgram& p, const Letterbox& map, int width, int height) {
    // Scale x, y, then offset x, y, taking pixels to clip space with y flipped. At 1080×1280 with
    // scale 1 and x 180, design x 0 gives -0.667 and 720 gives 0.667.
    const std::array<float, 4> proj{
        static_cast<float>(2 * map.scale / width), static_cast<float>(-2 * map.scale / height),
        static_cast<float>(2 * map.x / width - 1), static_cast<float>(1 - 2 * map.y / height)};
    auto it = std::find_if(projections_.begin(), projections_.end(), [&](const auto& e) { return e.first == p.id; });
    if (it != projections_.end() && it->second == proj) return;
    if (it == projections_.end())
        projections_.emplace_back(p.id, proj);
    else
        it->second = proj;
    // Writes to the program in use, so useProgram(p) must come first.
    glUniform4fv(p.proj, 1, proj.data());
}

void GlStateCache::applyBlend(BlendMode mode) {
    const int state = static_cast<int>(mode);
    if (blend_ == state) return;
    blend_ = state;
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, so "over" is (1, 1 − source alpha).
    switch (mode) {
        case BlendMode::Add:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Multiply:
            glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
            break;
        case BlendMode::Erase:
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Below:
            // Draws only where the target isn't yet covered: at target alpha 1 the source adds
            // nothing.
            glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
            break;
        default:
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

bool GlStateCache::bindTexture(std::size_t unit, unsigned texture) {
    // A hit leaves the active unit as it was, perhaps not this one.
    if (textures_[unit] == texture) return false;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    textures_[unit] = texture;
    return true;
}

void GlStateCache::bindSampler(std::size_t unit, unsigned sampler) {
    if (samplers_[unit] == sampler) return;
    glBindSampler(static_cast<GLuint>(unit), sampler);
    samplers_[unit] = sampler;
}

void GlStateCache::dropTexture(unsigned texture) {
    // GL may hand a deleted name out again; a stale entry would then skip binding the new texture.
    for (unsigned& bound : textures_)
        if (bound == texture) bound = kUnknown;
}

}  // namespace orl
