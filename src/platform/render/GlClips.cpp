// The clipping half of GlRenderer: the scissor for upright rectangles, the
// stencil for turned rectangles and for masks, nesting as a stack.
#include <GLES3/gl3.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {
constexpr double kUpright = 1e-9;
}

void GlRenderer::pushClipRect(const Matrix& transform, const Rect& rect) {
    flush();
    const bool upright = (std::fabs(transform.b) < kUpright && std::fabs(transform.c) < kUpright) ||
                         (std::fabs(transform.a) < kUpright && std::fabs(transform.d) < kUpright);
    if (upright) {
        Target& t = targets_.back();
        t.clips.push_back({false, t.scissor, {}});
        t.scissor = toPixels(t, transform.applyBounds(rect), false).intersected(t.scissor);
        applyScissor(t);
        return;
    }
    Quad q;
    q.corner[0] = transform.apply({rect.x, rect.y});
    q.corner[1] = transform.apply({rect.right(), rect.y});
    q.corner[2] = transform.apply({rect.x, rect.bottom()});
    q.corner[3] = transform.apply({rect.right(), rect.bottom()});
    q.color = Color{1, 1, 1, 1};
    pushStencil([&] { drawQuads(nullptr, std::span<const Quad>(&q, 1), BlendMode::Normal, false); });
}

void GlRenderer::pushClipMask(const std::function<void()>& drawMask) {
    pushStencil(drawMask);
}

void GlRenderer::pushStencil(const std::function<void()>& draw) {
    flush();
    const std::size_t back = targets_.size() - 1;
    realize(back);
    if (boundTarget_ != back) bindTarget(back);
    if (!targets_.back().stencilCleared) {
        glDisable(GL_SCISSOR_TEST);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        applyScissor(targets_.back());
        targets_.back().stencilCleared = true;
    }
    const int level = targets_.back().stencilLevel;
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels inside every outer clip step up, and each steps up once.
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    masking_ = true;
    maskTarget_ = targets_.size() - 1;
    maskTouched_ = false;
    draw();
    flush();
    masking_ = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Target& t = targets_.back();
    t.stencilLevel = level + 1;
    glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    const PixelRect shape = maskTouched_ ? toPixels(t, maskBounds_, true).intersected(t.scissor) : PixelRect{};
    t.clips.push_back({true, t.scissor, shape});
}

void GlRenderer::fillPixels(const Target& t, const PixelRect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    const Rect d = t.map.toDesign(Rect{double(r.x), double(r.y), double(r.w), double(r.h)});
    Quad q;
    q.corner[0] = {d.x, d.y};
    q.corner[1] = {d.right(), d.y};
    q.corner[2] = {d.x, d.bottom()};
    q.corner[3] = {d.right(), d.bottom()};
    drawQuads(nullptr, std::span<const Quad>(&q, 1), BlendMode::Normal, false);
    flush();
}

void GlRenderer::popClip() {
    flush();
    Target& t = targets_.back();
    if (t.clips.empty()) {
        log::error("a clip was popped that was never pushed");
        return;
    }
    const Clip c = t.clips.back();
    t.clips.pop_back();
    if (!c.stencil) {
        t.scissor = c.scissor;
        applyScissor(t);
        return;
    }
    // The stencil belongs to the surface of the layer that pushed it.
    if (boundTarget_ != targets_.size() - 1) bindTarget(targets_.size() - 1);
    // Step the shape's pixels back down to the outer level.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    fillPixels(t, c.shape);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    --t.stencilLevel;
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (t.stencilLevel > 0)
        glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    else
        glDisable(GL_STENCIL_TEST);
}

}  // namespace orl
