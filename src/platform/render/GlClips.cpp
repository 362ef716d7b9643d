// The clipping half of GlRenderer: the scissor for upright rectangles, the
// stencil for turned rectangles and for masks, nesting as a stack.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {
// Rotations built from sine and cosine leave residues near 1e-17 where an exact 0 is meant, so the
// terms are compared with a tolerance.
constexpr double kUpright = 1e-9;
}

// Both diagonal pairs are tested, so quarter turns count as upright too: a = 0, b = 1, c = -1, d =
// 0 still maps a rectangle onto an upright one.
void GlRenderer::pushClipRect(const Matrix& transform, const Rect& rect) {
    const bool upright = (std::fabs(transform.b) < kUpright && std::fabs(transform.c) < kUpright) ||
                         (std::fabs(transform.a) < kUpright && std::fabs(transform.d) < kUpright);
    if (upright) {
        Target& t = targets_.back();
        // The outer scissor is saved before it is narrowed. glScissor, the rectangle GL was last
        // given, is saved beside it because useScissor() may change it while this clip is open.
        t.clips.push_back({false, t.scissor, {}, t.glScissor});
        t.scissor = toPixels(t, transform.applyBounds(rect), false).intersected(t.scissor);
        // The quads drawn inside are cut to it as they come, so that the batches
        // around stay open; only what cannot be cut so needs the scissor.
        if (!saving(kClipQuads)) useScissor();
        return;
    }
    flush();
    Quad q;
    // Corners go top left, top right, bottom left, bottom right; clipToScissor() relies on that
    // order to tell an upright quad.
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
    // Quads still waiting in the batch belong to the outer clip and must be drawn before the
    // stencil state changes.
    flush();
    const std::size_t back = targets_.size() - 1;
    realize(back);
    if (boundTarget_ != back) bindTarget(back);
    if (!targets_.back().stencilCleared) {
        // glClear obeys the scissor, so the test is off while the whole stencil buffer is zeroed;
        // otherwise pixels outside the current clip would keep stale values.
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
    // With level 0 and two overlapping shapes, the first raises a shared pixel to 1; the second
    // then fails the test against 0 and leaves it at 1.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    mask_.on = true;
    mask_.target = targets_.size() - 1;
    mask_.touched = false;
    draw();
    // The mask's quads have to reach GL while colour writes are off and the stencil counts up.
    flush();
    mask_.on = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Target& t = targets_.back();
    t.stencilLevel = level + 1;
    glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Kept so that popClip() can undo just this area. A mask that drew nothing gets an empty
    // shape, yet the level still rises, so no pixel matches and everything inside is hidden.
    const PixelRect shape = mask_.touched ? toPixels(t, mask_.bounds, true).intersected(t.scissor) : PixelRect{};
    t.clips.push_back({true, t.scissor, shape, t.glScissor});
}

// Converts whole pixels back to design space because drawQuads() takes design coordinates, then
// flushes so that the quad is drawn under the stencil state the caller has just set.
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
    Target& t = targets_.back();
    // A surplus pop is logged and leaves scissor and stencil as they are.
    if (t.clips.empty()) {
        flush();
        log::error("a clip was popped that was never pushed");
        return;
    }
    // Quads drawn inside a stencil clip still need its test. Those inside a scissor clip were cut
    // on arrival or drawn under glScissor, so that path flushes only if the GL scissor must
    // change.
    if (t.clips.back().stencil) flush();
    // Copied, since pop_back() would leave a reference dangling.
    const Clip c = t.clips.back();
    t.clips.pop_back();
    if (!c.stencil) {
        t.scissor = c.scissor;
        if (t.glScissor.x != c.glScissor.x || t.glScissor.y != c.glScissor.y || t.glScissor.w != c.glScissor.w ||
            t.glScissor.h != c.glScissor.h) {
            flush();
            t.glScissor = c.glScissor;
            applyScissor(t);
        }
        return;
    }
    // The stencil belongs to the surface of the layer that pushed it.
    if (boundTarget_ != targets_.size() - 1) bindTarget(targets_.size() - 1);
    // Step the shape's pixels back down to the outer level.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    // Only pixels at the current level step down, so going from 2 to 1 restores the outer clip's
    // count and leaves pixels outside the inner shape untouched.
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    fillPixels(t, c.shape);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    --t.stencilLevel;
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // At level 0 no stencil clip is left on this target and the test can go; above that, drawing
    // must match the outer level again.
    if (t.stencilLevel > 0)
        glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    else
        glDisable(GL_STENCIL_TEST);
}

}  // namespace orl

namespace orl {

namespace {

// Outside quads are dropped, Inside ones pass unchanged, and Across ones must be cut or left to
// the scissor.
enum class Reach { Outside, Inside, Across };

// Where the pixels a quad may touch lie against a clip's pixels (the
// renderer's own rectangle of whole pixels).
template <class Rect>
Reach reachOf(const Quad& q, const Letterbox& m, const Rect& s) {
    double x0 = q.corner[0].x, x1 = x0, y0 = q.corner[0].y, y1 = y0;
    for (const Point& p : q.corner) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Rounded outwards to whole pixels: at scale 2 and offset 10, a side from 5 to 20.25 covers
    // pixels 20 to 51, which is Across for a clip ending at 50.
    const double px0 = std::floor(x0 * m.scale + m.x), px1 = std::ceil(x1 * m.scale + m.x);
    const double py0 = std::floor(y0 * m.scale + m.y), py1 = std::ceil(y1 * m.scale + m.y);
    if (px1 <= s.x || px0 >= s.x + s.w || py1 <= s.y || py0 >= s.y + s.h) return Reach::Outside;
    if (px0 >= s.x && px1 <= s.x + s.w && py0 >= s.y && py1 <= s.y + s.h) return Reach::Inside;
    return Reach::Across;
}

}  // namespace

void GlRenderer::useScissor() {
    Target& t = targets_.back();
    const PixelRect& s = t.scissor;
    const PixelRect& g = t.glScissor;
    if (s.x == g.x && s.y == g.y && s.w == g.w && s.h == g.h) return;
    // Batched quads were accepted under the old GL scissor, so they are drawn before it moves.
    flush();
    t.glScissor = s;
    if (boundTarget_ == targets_.size() - 1) applyScissor(t);
}

// On true, out holds the quads to draw, either the input itself or clipped_, whose contents last
// until a later call refills it. On false, out is not set and the batch needs useScissor().
bool GlRenderer::clipToScissor(std::span<const Quad> quads, std::span<const Quad>& out) {
    const Target& t = targets_.back();
    const PixelRect& s = t.scissor;
    const PixelRect& g = t.glScissor;
    // GL already cuts to this very rectangle, so nothing has to be done per quad.
    if (s.x == g.x && s.y == g.y && s.w == g.w && s.h == g.h) {
        out = quads;
        return true;
    }
    const Letterbox& m = t.map;
    // The clip in design space: its pixels' edges.
    const double l = (s.x - m.x) / m.scale, r = (s.x + s.w - m.x) / m.scale;
    const double top = (s.y - m.y) / m.scale, bottom = (s.y + s.h - m.y) / m.scale;
    // The first pass only decides: a batch lying wholly inside is passed on without copying, and
    // one crossing quad that is not upright rejects the whole batch before clipped_ is touched.
    bool cut = false;
    for (const Quad& q : quads) {
        const Reach reach = reachOf(q, m, s);
        if (reach == Reach::Outside || s.w <= 0 || s.h <= 0) {
            cut = true;
            continue;
        }
        if (reach == Reach::Inside) continue;
        const Point &a = q.corner[0], &b = q.corner[1], &c = q.corner[2], &d = q.corner[3];
        // Only an upright quad can be cut along pixel edges; any other needs the scissor.
        if (a.y != b.y || c.y != d.y || a.x != c.x || b.x != d.x) return false;
        cut = true;
    }
    if (!cut) {
        out = quads;
        return true;
    }
    clipped_.clear();
    for (const Quad& q : quads) {
        const Point &a = q.corner[0], &b = q.corner[1], &c = q.corner[2];
        const double qx0 = std::min(a.x, b.x), qx1 = std::max(a.x, b.x);
        const double qy0 = std::min(a.y, c.y), qy1 = std::max(a.y, c.y);
        const Reach reach = reachOf(q, m, s);
        if (reach == Reach::Outside) continue;
        if (reach == Reach::Inside) {
            clipped_.push_back(q);
            continue;
        }
        // Drops quads without width or height and everything under an empty clip. Past this point
        // l < r and top < bottom, which std::clamp needs.
        if (std::max(qx0, l) >= std::min(qx1, r) || std::max(qy0, top) >= std::min(qy1, bottom)) continue;
        // Each end moved onto the clip's edge, the texture coordinates with it;
        // a mirrored quad stays mirrored.
        Quad p = q;
        const double ax = std::clamp(a.x, l, r), bx = std::clamp(b.x, l, r);
        const double ay = std::clamp(a.y, top, bottom), cy = std::clamp(c.y, top, bottom);
        auto along = [](double v, double from, double to, double t0, double t1) {
            return to == from ? t0 : t0 + (v - from) / (to - from) * (t1 - t0);
        };
        // For a side from 0 to 10 with u from 0 to 100, a clip from 4 to 8 gives u 40 to 80.
        // Mirrored, from 10 to 0, the ends become 8 and 4 and u runs 20 to 60.
        const double u0 = along(ax, a.x, b.x, q.uv.x, q.uv.right()), u1 = along(bx, a.x, b.x, q.uv.x, q.uv.right());
        const double v0 = along(ay, a.y, c.y, q.uv.y, q.uv.bottom()), v1 = along(cy, a.y, c.y, q.uv.y, q.uv.bottom());
        p.corner[0] = {ax, ay};
        p.corner[1] = {bx, ay};
        p.corner[2] = {ax, cy};
        p.corner[3] = {bx, cy};
        p.uv = {u0, v0, u1 - u0, v1 - v0};
        clipped_.push_back(p);
    }
    out = std::span<const Quad>(clipped_.data(), clipped_.size());
    return true;
}

}  // namespace orl
