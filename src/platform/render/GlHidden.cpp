// The hiding half of GlRenderer: before a run of batches is drawn, what a later
// opaque quad of the same surface covers wholly is left out, and a large quad
// that one covers in part is cut into the pieces that still show. A quad drawn
// over with opaque texels at full alpha, or drawn without blending, writes its
// pixels outright, so nothing drawn there before it can show; the order of
// everything else stays as it was.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/GlRenderer.h"

namespace orl {

namespace {

// Quads that write fewer pixels than this outright are not taken as covers:
// the tests would cost more than the pixels they save.
constexpr long kLeastCover = 64 * 64;
// A quad is cut around a cover only where that hides this many of its pixels.
constexpr long kLeastCut = 64 * 64;
// Covers looked at in one run, the largest.
constexpr std::size_t kMostCovers = 16;
// Pieces that one quad may be cut into.
constexpr int kMostPieces = 16;
// How much further inside its opaque texels a sample must stay than the
// sampling reaches, in texels: a rasteriser's coordinates are not exact.
constexpr double kTexelSlack = 1.0 / 32;
// How far inside a quad's edge a pixel's centre must lie to count as written.
constexpr double kPixelSlack = 1.0 / 64;
// Insets tried for a picture's opaque middle (rounded corners, soft edges), as
// parts of its size, after one texel.
constexpr double kInsets[] = {0.125, 0.25};

// An upright quad whose texture runs along its edges: x from corner 0 to corner
// 1, y from corner 0 to corner 2, with the texture coordinates there.
struct Upright {
    double x0, x1, y0, y1;
    double u0, u1, v0, v1;
    double left() const { return std::min(x0, x1); }
    double right() const { return std::max(x0, x1); }
    double top() const { return std::min(y0, y1); }
    double bottom() const { return std::max(y0, y1); }
    double uAt(double x) const { return x == x0 ? u0 : std::lerp(u0, u1, (x - x0) / (x1 - x0)); }
    double vAt(double y) const { return y == y0 ? v0 : std::lerp(v0, v1, (y - y0) / (y1 - y0)); }
};

template <class V>
bool upright(const V* q, Upright& r) {
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[2].x || q[1].x != q[3].x) return false;
    if (q[0].v != q[1].v || q[2].v != q[3].v || q[0].u != q[2].u || q[1].u != q[3].u) return false;
    if (q[0].x == q[1].x || q[0].y == q[2].y) return false;
    r = {q[0].x, q[1].x, q[0].y, q[2].y, q[0].u, q[1].u, q[0].v, q[2].v};
    return true;
}

// The pixels a quad may touch (all whose centres lie inside it, and more).
struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox pixelBox(double left, double top, double right, double bottom, const Letterbox& m) {
    return {static_cast<int>(std::floor(left * m.scale + m.x)), static_cast<int>(std::floor(top * m.scale + m.y)),
            static_cast<int>(std::ceil(right * m.scale + m.x)), static_cast<int>(std::ceil(bottom * m.scale + m.y))};
}

template <class V>
PixelBox pixelBox(const V* q, const Letterbox& m) {
    float l = q[0].x, r = q[0].x, t = q[0].y, b = q[0].y;
    for (int i = 1; i < 4; ++i) {
        l = std::min(l, q[i].x);
        r = std::max(r, q[i].x);
        t = std::min(t, q[i].y);
        b = std::max(b, q[i].y);
    }
    return pixelBox(l, t, r, b, m);
}

template <class C>
long overlap(const PixelBox& p, const C& c) {
    const long w = std::min(p.x1, c.x1) - std::max(p.x0, c.x0);
    const long h = std::min(p.y1, c.y1) - std::max(p.y0, c.y0);
    return w > 0 && h > 0 ? w * h : 0;
}

template <class C>
bool inside(const PixelBox& p, const C& c) {
    return p.x0 >= c.x0 && p.x1 <= c.x1 && p.y0 >= c.y0 && p.y1 <= c.y1;
}

template <class C>
long area(const C& c) {
    return static_cast<long>(c.x1 - c.x0) * (c.y1 - c.y0);
}

}  // namespace

bool GlRenderer::coverOf(const Pending& b, const Vertex* q, Cover& c) const {
    if (b.kind != Batch::Quads || (b.mode != BlendMode::Normal && b.mode != BlendMode::None)) return false;
    if (b.mode == BlendMode::Normal && (q[0].color >> 24) != 0xFF) return false;
    Upright r{};
    if (!upright(q, r)) return false;
    const Letterbox& m = targets_[b.target].map;
    const double quadPixels = (r.right() - r.left()) * (r.bottom() - r.top()) * m.scale * m.scale;
    if (quadPixels < static_cast<double>(kLeastCover)) return false;
    // What of the quad samples opaque texels only, in design space.
    double left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    const auto slot = static_cast<std::size_t>(q[0].slot + 0.5f);
    const unsigned name = b.textures[slot];
    if (b.mode == BlendMode::None) {
        // Written outright whatever its alpha.
    } else if (r.u0 == r.u1 && r.v0 == r.v1) {
        // Solid colour, read from a white texel.
        float wu = 0, wv = 0;
        if (!textures_.whiteTexel(name, wu, wv) || wu != q[0].u || wv != q[0].v) return false;
    } else if (r.u0 == r.u1 || r.v0 == r.v1) {
        return false;
    } else {
        auto it = textures_.uploaded.find(name);
        if (it == textures_.uploaded.end()) return false;
        const double w = it->second.width, h = it->second.height;
        const double tu0 = std::min(r.u0, r.u1) * w, tu1 = std::max(r.u0, r.u1) * w;
        const double tv0 = std::min(r.v0, r.v1) * h, tv1 = std::max(r.v0, r.v1) * h;
        // A smooth sample reads the texels up to half a texel around it.
        const bool smooth = b.smooth[slot] && b.needsSmooth[slot];
        const double reach = (smooth ? 0.5 : 0) + kTexelSlack;
        // First every texel the quad's samples may read, then its middle.
        int jx0 = static_cast<int>(std::floor(tu0 - reach)), jx1 = static_cast<int>(std::ceil(tu1 + reach));
        int jy0 = static_cast<int>(std::floor(tv0 - reach)), jy1 = static_cast<int>(std::ceil(tv1 + reach));
        bool found = textures_.opaqueTexels(name, jx0, jy0, jx1, jy1);
        for (int i = 0; !found && i <= static_cast<int>(std::size(kInsets)); ++i) {
            const double dx = i == 0 ? 1 : kInsets[i - 1] * (tu1 - tu0);
            const double dy = i == 0 ? 1 : kInsets[i - 1] * (tv1 - tv0);
            jx0 = static_cast<int>(std::ceil(tu0 + dx));
            jx1 = static_cast<int>(std::floor(tu1 - dx));
            jy0 = static_cast<int>(std::ceil(tv0 + dy));
            jy1 = static_cast<int>(std::floor(tv1 - dy));
            found = jx0 < jx1 && jy0 < jy1 && textures_.opaqueTexels(name, jx0, jy0, jx1, jy1);
        }
        if (!found) return false;
        // Where the samples stay within those texels, back in design space.
        const double s0 = std::max(tu0, jx0 + reach), s1 = std::min(tu1, jx1 - reach);
        const double t0 = std::max(tv0, jy0 + reach), t1 = std::min(tv1, jy1 - reach);
        if (s0 >= s1 || t0 >= t1) return false;
        auto xAt = [&](double t) { return r.x0 + (t - r.u0 * w) / ((r.u1 - r.u0) * w) * (r.x1 - r.x0); };
        auto yAt = [&](double t) { return r.y0 + (t - r.v0 * h) / ((r.v1 - r.v0) * h) * (r.y1 - r.y0); };
        left = std::max(left, std::min(xAt(s0), xAt(s1)));
        right = std::min(right, std::max(xAt(s0), xAt(s1)));
        top = std::max(top, std::min(yAt(t0), yAt(t1)));
        bottom = std::min(bottom, std::max(yAt(t0), yAt(t1)));
    }
    // The pixels whose centres lie inside, clear of the edges.
    const double pl = left * m.scale + m.x, pr = right * m.scale + m.x;
    const double pt = top * m.scale + m.y, pb = bottom * m.scale + m.y;
    c.x0 = static_cast<int>(std::ceil(pl + kPixelSlack - 0.5));
    c.x1 = static_cast<int>(std::floor(pr - kPixelSlack - 0.5)) + 1;
    c.y0 = static_cast<int>(std::ceil(pt + kPixelSlack - 0.5));
    c.y1 = static_cast<int>(std::floor(pb - kPixelSlack - 0.5)) + 1;
    return c.x1 > c.x0 && c.y1 > c.y0 && area(c) >= kLeastCover;
}

void GlRenderer::dropHidden(std::size_t from) {
    covers_.clear();
    if (!saving(kHideCovered)) return;
    for (std::size_t j = from; j < batches_.count; ++j) {
        const Pending& b = batches_.pending[j];
        if (b.kind != Batch::Quads || (b.mode != BlendMode::Normal && b.mode != BlendMode::None)) continue;
        const double s = targets_[b.target].map.scale;
        const double boundsPixels = double(b.bounds.right - b.bounds.left) * (b.bounds.bottom - b.bounds.top) * s * s;
        if (boundsPixels < static_cast<double>(kLeastCover)) continue;
        const std::size_t quads = b.vertices.size() / 4;
        for (std::size_t k = 0; k < quads; ++k) {
            Cover c;
            if (!coverOf(b, b.vertices.data() + k * 4, c)) continue;
            c.batch = j;
            c.quad = k;
            c.target = b.target;
            covers_.push_back(c);
        }
    }
    if (covers_.empty()) return;
    if (covers_.size() > kMostCovers) {
        std::nth_element(covers_.begin(), covers_.begin() + kMostCovers, covers_.end(),
                         [](const Cover& a, const Cover& b) { return area(a) > area(b); });
        covers_.resize(kMostCovers);
    }
    std::size_t lastBatch = 0;
    for (const Cover& c : covers_) lastBatch = std::max(lastBatch, c.batch);

    for (std::size_t i = from; i <= lastBatch; ++i) {
        Pending& b = batches_.pending[i];
        if (b.kind != Batch::Quads || b.vertices.empty()) continue;
        if (std::none_of(covers_.begin(), covers_.end(),
                         [&](const Cover& c) { return c.target == b.target && c.batch >= i; }))
            continue;
        const Letterbox& m = targets_[b.target].map;
        const std::size_t quads = b.vertices.size() / 4;
        bool rewriting = false;
        for (std::size_t k = 0; k < quads; ++k) {
            const Vertex* q = b.vertices.data() + k * 4;
            // The covers drawn after this quad, over its surface.
            auto later = [&](const Cover& c) {
                return c.target == b.target && (c.batch > i || (c.batch == i && c.quad > k));
            };
            const PixelBox box = pixelBox(q, m);
            bool hidden = false, cut = false;
            for (const Cover& c : covers_) {
                if (!later(c)) continue;
                if (inside(box, c)) {
                    hidden = true;
                    break;
                }
                if (overlap(box, c) >= kLeastCut) cut = true;
            }
            Upright r{};
            if (!hidden && cut) cut = upright(q, r);
            if (!hidden && !cut) {
                if (rewriting) rewritten_.insert(rewritten_.end(), q, q + 4);
                continue;
            }
            if (!rewriting) {
                rewriting = true;
                rewritten_.assign(b.vertices.begin(), b.vertices.begin() + static_cast<std::ptrdiff_t>(k * 4));
            }
            if (hidden) {
                ++counts_.hidden;
                continue;
            }
            ++counts_.cut;
            // Pieces of the quad in design space, cut around each cover in turn.
            struct Piece {
                double l, t, r, b;
            };
            Piece stack[kMostPieces];
            int count = 0;
            stack[count++] = {r.left(), r.top(), r.right(), r.bottom()};
            while (count > 0) {
                const Piece p = stack[--count];
                const PixelBox pb = pixelBox(p.l, p.t, p.r, p.b, m);
                const Cover* by = nullptr;
                bool gone = false;
                for (const Cover& c : covers_) {
                    if (!later(c)) continue;
                    if (inside(pb, c)) {
                        gone = true;
                        break;
                    }
                    if (!by && overlap(pb, c) >= kLeastCut) by = &c;
                }
                if (gone) continue;
                if (by && count + 4 <= kMostPieces) {
                    // Cut on pixel edges, where no pixel's centre lies.
                    const double cl = std::max(p.l, (by->x0 - m.x) / m.scale);
                    const double cr = std::min(p.r, (by->x1 - m.x) / m.scale);
                    const double ct = std::max(p.t, (by->y0 - m.y) / m.scale);
                    const double cb = std::min(p.b, (by->y1 - m.y) / m.scale);
                    if (ct > p.t) stack[count++] = {p.l, p.t, p.r, ct};
                    if (cb < p.b) stack[count++] = {p.l, cb, p.r, p.b};
                    if (cl > p.l) stack[count++] = {p.l, ct, cl, cb};
                    if (cr < p.r) stack[count++] = {cr, ct, p.r, cb};
                    continue;
                }
                const float u0 = static_cast<float>(r.uAt(p.l)), u1 = static_cast<float>(r.uAt(p.r));
                const float v0 = static_cast<float>(r.vAt(p.t)), v1 = static_cast<float>(r.vAt(p.b));
                const auto l = static_cast<float>(p.l), rr = static_cast<float>(p.r);
                const auto t = static_cast<float>(p.t), bb = static_cast<float>(p.b);
                const std::uint32_t colour = q[0].color;
                const float slot = q[0].slot;
                for (const Vertex& v : {Vertex{l, t, u0, v0, colour, slot}, Vertex{rr, t, u1, v0, colour, slot},
                                        Vertex{l, bb, u0, v1, colour, slot}, Vertex{rr, bb, u1, v1, colour, slot}})
                    rewritten_.push_back(v);
            }
        }
        if (rewriting) b.vertices.assign(rewritten_.begin(), rewritten_.end());
    }
}

}  // namespace orl
