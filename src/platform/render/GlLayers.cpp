// The offscreen half of GlRenderer: layers and the filter passes.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/core/Log.h"
#include "platform/render/GlFramebuffer.h"
#include "platform/render/GlRenderer.h"

namespace orl {

namespace {
// Taps on each side of a blur pass; wider blurs get a wider Gaussian, not more taps.
constexpr int kMaxRadius = 48;
// A blur of b has a standard deviation of b / 2 and reaches three of them.
constexpr double kSpread = 3.0;

// Filtered layers kept for the next frame on surfaces of their own, at most.
constexpr std::size_t kKeptLayers = 48;

// FNV-1a over the bytes of what a layer draws.
struct KeyHash {
    std::uint64_t value = 14695981039346656037ull;
    template <class T>
    void add(const T& v) {
        // The raw bytes of the value go in, so callers hand over plain numbers and enums one field
        // at a time; padding inside a struct could make equal values hash differently.
        const auto* p = reinterpret_cast<const unsigned char*>(&v);
        bytes(p, sizeof v);
    }
    void bytes(const unsigned char* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
};
}  // namespace

// Only records the layer: it gets no surface here, because endLayer may find its picture kept
// already and drop its batches undrawn. Each call needs an endLayer to match.
void GlRenderer::beginLayer(const Rect& bounds) {
    // The parent's batches stay open: a layer kept from before is one more quad among them.
    const Target& parent = targets_.back();
    PixelRect area = toPixels(parent, bounds, true);
    // An empty layer still gets one pixel, so that no surface of size zero is asked for and the
    // divisions by its size stay valid.
    if (area.w <= 0 || area.h <= 0) area = {0, 0, 1, 1};
    Target t;
    t.layer.area = area;
    t.width = area.w;
    t.height = area.h;
    t.map = parent.map;
    // Vertices stay in design space; moving the map's origin is enough to land them in the layer's
    // own pixels. With scale 2, a parent origin of 10 and area.x 30, the origin becomes -20:
    // design x 25 is pixel 60 in the parent and pixel 30 here.
    t.map.x -= area.x;
    t.map.y -= area.y;
    t.scissor = t.glScissor = {0, 0, area.w, area.h};
    t.realized = false;
    // The layer's batches start here in the shared list: layerKey hashes from this index on, and
    // endLayer flushes from it or cuts the list back to it.
    t.firstPending = batches_.count;
    // The new target takes the index targets_.size(). If an earlier layer at that index was the
    // last one bound, the new one would pass for bound already.
    if (boundTarget_ == targets_.size()) boundTarget_ = kNoTarget;
    targets_.push_back(t);
}

// Draws at once, past the pending batches, so whatever belongs in the source must be flushed
// before. The caller sets the program's own uniforms first, and the two surfaces must differ,
// since sampling a texture while drawing into it is undefined in GL.
void GlRenderer::pass(const GlProgram& p, GlFramebuffer& from, GlFramebuffer& to, int w, int h, BlendMode mode,
                      double dx, double dy, bool clear, int atX, int atY) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
    boundTarget_ = kNoTarget;
    glViewport(atX, atY, w, h);
    // The scissor would clip the clear as well as the quad, so it goes off before both. The
    // viewport does not limit glClear: the whole target is wiped, not just w by h.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    if (clear) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    gl_.useProgram(p);
    gl_.setProjection(p, Letterbox{}, w, h);
    gl_.applyBlend(mode);
    gl_.bindTexture(0, from.texture());
    gl_.bindSampler(0, samplers_[0]);
    // A layer's rows run bottom up in its texture.
    const float u1 = static_cast<float>(w) / static_cast<float>(from.width());
    // Only the w by h part of the source is sampled, as the surface may be larger: 100 pixels of a
    // width of 128 end at 0.78125. The top corners take v1 and the bottom ones 0.
    const float v1 = static_cast<float>(h) / static_cast<float>(from.height());
    const float x0 = static_cast<float>(dx), y0 = static_cast<float>(dy);
    const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
    const Vertex quad[4] = {{x0, y0, 0, v1, ~0u}, {x1, y0, u1, v1, ~0u}, {x0, y1, 0, 0, ~0u}, {x1, y1, u1, 0, ~0u}};
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    ++counts_.drawCalls;
}

// Blurs across into one pooled surface and then down into another. The caller must release the
// surface returned; the source stays the caller's too.
GlFramebuffer* GlRenderer::blurred(GlFramebuffer& src, int w, int h, const Filter& f, bool tint) {
    // The layer itself is popped by now, so this is its parent's scale, which is the same because
    // beginLayer copies the map and moves only its origin.
    const double scale = targets_.back().map.scale;
    const GlProgram& p = programs_.blur;
    gl_.useProgram(p);
    auto axis = [&](double blur, GlFramebuffer& from, GlFramebuffer& to, float sx, float sy, bool tinted) {
        // The floor of 0.1 keeps the shader from dividing by zero. Blur 8 at scale 2 gives sigma 8
        // and radius 24; blur 40 gives sigma 40, where the radius stops at 48 and the spread at
        // 16, so that the taps still reach three deviations.
        const double sigma = std::max(0.1, blur * scale / 2);
        const int radius = std::min(kMaxRadius, static_cast<int>(std::ceil(sigma * kSpread)));
        const double spread = std::min(sigma, kMaxRadius / kSpread);
        glUniform2f(p.step, sx, sy);
        // Radius 0 leaves a single tap of weight one, so an axis without blur is a plain copy.
        glUniform1i(p.radius, blur > 0 ? radius : 0);
        glUniform1f(p.sigma, static_cast<float>(spread));
        glUniform1i(p.tintMode, tinted ? 1 : 0);
        if (tinted) {
            // The tint is premultiplied, as the surfaces are. Strength 3 on an alpha of 0.5 makes
            // k 1.5: coverage 0.5 comes out at 0.75, and full coverage is clamped to 1 in the
            // shader.
            const float k = f.color.a * static_cast<float>(f.strength);
            glUniform4f(p.tint, f.color.r * k, f.color.g * k, f.color.b * k, k);
        }
        pass(p, from, to, w, h, BlendMode::None);
    };
    GlFramebuffer* across = layers_.acquire(w, h);
    GlFramebuffer* out = layers_.acquire(w, h);
    axis(f.blurX, src, *across, 1.0f / static_cast<float>(src.width()), 0, false);
    // The tint belongs to the second axis alone; applied on both, its alpha would be multiplied in
    // twice.
    axis(f.blurY, *across, *out, 0, 1.0f / static_cast<float>(across->height()), tint);
    layers_.release(across);
    return out;
}

// Sums up what decides the layer's finished pixels, with 0 for a layer that cannot be recognised
// again. The alpha and blend mode given to endLayer stay out, as they act only on compositing: a
// layer that merely fades keeps its key.
std::uint64_t GlRenderer::layerKey(const Target& t, const std::vector<Filter>& filters) const {
    // Drawn in part already (a clip, a mask or an upload came between): unknown.
    if (t.realized || batches_.count <= t.firstPending) return 0;
    KeyHash h;
    h.add(t.width);
    h.add(t.height);
    h.add(t.map.scale);
    h.add(t.map.x);
    h.add(t.map.y);
    for (const Filter& f : filters) {
        h.add(f.kind);
        for (double v : {f.blurX, f.blurY, f.strength, f.offsetX, f.offsetY, f.saturation}) h.add(v);
        for (float c : {f.color.r, f.color.g, f.color.b, f.color.a}) h.add(c);
    }
    for (std::size_t j = t.firstPending; j < batches_.count; ++j) {
        const Pending& b = batches_.pending[j];
        h.add(b.mode);
        h.add(b.kind);
        h.add(b.tinted);
        for (int i = 0; i < b.slots; ++i) {
            const unsigned name = b.textures[static_cast<std::size_t>(i)];
            std::uint64_t serial = 0;
            // The texture's name is not hashed, since GL may give a deleted name out again. A
            // texture that is neither the white one nor an uploaded one has no serial to stand for
            // its contents, so the layer gets no key.
            if (name != textures_.white) {
                auto it = textures_.uploaded.find(name);
                if (it == textures_.uploaded.end()) return 0;
                serial = it->second.serial;
            }
            h.add(serial);
            h.add(b.smooth[static_cast<std::size_t>(i)]);
        }
        h.bytes(reinterpret_cast<const unsigned char*>(b.vertices.data()), b.vertices.size() * sizeof(Vertex));
    }
    // Zero is taken for "no key", so a hash that happens to be zero becomes 1.
    return h.value ? h.value : 1;
}

// Forgets the pictures not used in the given frame, or all of them. Space on the shared surface is
// not freed piece by piece: it is counted as dead until the whole surface can be packed anew, and
// a crowded surface with nothing dead is left alone, as repacking would gain no room.
void GlRenderer::KeptLayers::drop(bool all, std::uint64_t frame, LayerPool& layers) {
    // A crowded shared surface is emptied: its pictures are drawn afresh and packed anew.
    const bool emptyShared = all || (crowded && deadArea > 0);
    crowded = false;
    std::erase_if(pictures, [&](const Picture& k) {
        // Returning false keeps the picture. Those with a surface of their own survive a crowded
        // shared surface; those on it do not, even if used in this frame.
        if (k.buffer ? !all && k.lastFrame == frame : !emptyShared && k.lastFrame == frame) return false;
        if (k.buffer)
            layers.release(k.buffer);
        else
            deadArea += static_cast<long>(k.shared.w) * k.shared.h;
        return true;
    });
    // Packing may start over only when no picture is left on the shared surface, or new ones would
    // be drawn over those still in use.
    if (std::none_of(pictures.begin(), pictures.end(), [](const Picture& k) { return !k.buffer; })) {
        packer.reset();
        deadArea = 0;
    }
    if (all) {
        layers.forgetIdle();
        shared.reset();
    }
}

bool GlRenderer::KeptLayers::placeShared(int w, int h, PixelRect& at, GlStateCache& gl) {
    // A picture too large for sharing does not mark the surface as crowded, because emptying it
    // would not make this one fit.
    if (w > kSharedSide / 2 || h > kSharedSide / 4) return false;
    if (!packer.place(w, h, at.x, at.y)) {
        crowded = true;
        return false;
    }
    if (!shared) {
        shared = std::make_unique<GlFramebuffer>(kSharedSide, kSharedSide);
        // The framebuffer is created without going through the state cache, so what the cache
        // holds about the bound texture can no longer be relied on.
        gl.unknownTexture();
    }
    at.w = w;
    at.h = h;
    return true;
}

std::ptrdiff_t GlRenderer::KeptLayers::ownSurfaces() const {
    return std::count_if(pictures.begin(), pictures.end(), [](const Picture& k) { return k.buffer != nullptr; });
}

void GlRenderer::endLayer(const std::vector<Filter>& filters, float alpha, BlendMode mode) {
    // The first target is the base that layers are composited into, so it must never be popped.
    if (targets_.size() < 2) {
        flush();
        log::error("a layer was ended that was never begun");
        return;
    }
    const std::size_t index = targets_.size() - 1;
    // The key has to be taken before realize and flush: layerKey gives 0 for a realized layer and
    // needs the batches still pending.
    const std::uint64_t key = layerKey(targets_.back(), filters);
    auto kept = key ? std::find_if(kept_.pictures.begin(), kept_.pictures.end(),
                                   [&](const KeptLayers::Picture& k) { return k.key == key; })
                    : kept_.pictures.end();
    if (kept != kept_.pictures.end()) {
        // Drawn and filtered the same before: the picture of then stands, and the
        // layer's own batches are dropped unseen.
        batches_.count = targets_.back().firstPending;
        kept->lastFrame = frame_;
    } else {
        realize(index);
        flush(targets_.back().firstPending);
    }
    // A copy, since the entry is gone after pop_back and its size, map and content are needed to
    // the end.
    const Target t = targets_.back();
    targets_.pop_back();
    if (boundTarget_ >= targets_.size()) boundTarget_ = kNoTarget;
    const int w = t.width, h = t.height;
    const double scale = t.map.scale;
    GlFramebuffer* current = t.layer.buffer;
    PixelRect shared;
    if (kept != kept_.pictures.end()) {
        layers_.release(current);
        // From here on a null current means that the picture lies on the shared surface.
        current = kept->buffer;
        shared = kept->shared;
    }
    const std::span<const Filter> passes =
        kept != kept_.pictures.end() ? std::span<const Filter>{} : std::span<const Filter>(filters);
    for (const Filter& f : passes) {
        GlFramebuffer* next = nullptr;
        switch (f.kind) {
            case Filter::Kind::Saturation: {
                next = layers_.acquire(w, h);
                gl_.useProgram(programs_.saturation);
                // The shader mixes from grey to the colour by this amount: a saturation of 0 gives
                // 1 and changes nothing, -1 gives 0 and leaves grey.
                glUniform1f(programs_.saturation.amount, static_cast<float>(1 + f.saturation));
                pass(programs_.saturation, *current, *next, w, h, BlendMode::None);
                break;
            }
            case Filter::Kind::Blur:
                next = blurred(*current, w, h, f, false);
                break;
            case Filter::Kind::Glow:
            case Filter::Kind::DropShadow: {
                // The tinted, blurred coverage goes below the picture itself.
                GlFramebuffer* halo = blurred(*current, w, h, f, true);
                next = layers_.acquire(w, h);
                const double dx = f.kind == Filter::Kind::DropShadow ? f.offsetX * scale : 0;
                const double dy = f.kind == Filter::Kind::DropShadow ? f.offsetY * scale : 0;
                // The offset is rounded to whole pixels so that the halo's texels fall on pixels:
                // 1.5 at scale 1.5 is 2.25 and moves it by 2. The next pass must not clear, or the
                // halo would be lost.
                pass(programs_.quad, *halo, *next, w, h, BlendMode::None, std::round(dx), std::round(dy));
                pass(programs_.quad, *current, *next, w, h, BlendMode::Normal, 0, 0, false);
                layers_.release(halo);
                break;
            }
        }
        layers_.release(current);
        current = next;
    }
    // Only the part that can show is put in place and kept: what was drawn, grown
    // by the filter's reach (a text field's box is mostly empty).
    PixelRect used{0, 0, w, h};
    if (!t.hasContent) {
        used = {};
    } else if (filters.size() <= 1) {
        const Box& c = t.content;
        // This is worked out for a kept picture too, and must come out the same size as when it
        // was stored, as it is laid over the stored texels one for one.
        used = toPixels(t, Filter::expand(Rect{c.left, c.top, c.right - c.left, c.bottom - c.top}, filters), true);
    }
    if (used.w <= 0 || used.h <= 0) {
        if (kept == kept_.pictures.end()) layers_.release(current);
        return;
    }
    // The part's rows in its surface, which run bottom up.
    const PixelRect rows{used.x, h - used.y - used.h, used.w, used.h};

    // A new picture to keep goes to the shared surface when it fits there. The
    // shared surface bounds how many of those it holds; surfaces of their own are
    // bounded by count.
    bool keep = kept == kept_.pictures.end() && key;
    if (keep && kept_.placeShared(used.w, used.h, shared, gl_)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, current->framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_.shared->framebuffer());
        boundTarget_ = kNoTarget;
        // A blit is clipped by the scissor of the surface it writes to. Both rectangles have the
        // same size, so nearest sampling copies texel for texel.
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(rows.x, rows.y, rows.x + rows.w, rows.y + rows.h, shared.x, shared.y, shared.x + shared.w,
                          shared.y + shared.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        layers_.release(current);
        current = nullptr;
    } else if (keep) {
        keep = kept_.ownSurfaces() < static_cast<std::ptrdiff_t>(kKeptLayers);
    }

    // Composite into the parent, pixel for pixel.
    const Target& parent = targets_.back();
    const Rect d = parent.map.toDesign(
        Rect{double(t.layer.area.x + used.x), double(t.layer.area.y + used.y), double(used.w), double(used.h)});
    GlFramebuffer& from = current ? *current : *kept_.shared;
    const PixelRect src = current ? rows : shared;
    const float fw = static_cast<float>(from.width()), fh = static_cast<float>(from.height());
    const float u0 = static_cast<float>(src.x) / fw, u1 = static_cast<float>(src.x + src.w) / fw;
    const float v0 = static_cast<float>(src.y) / fh, v1 = static_cast<float>(src.y + src.h) / fh;
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    // Colours are premultiplied, so the alpha goes into all four bytes: 0.5 gives 128 and
    // 0x80808080. Full alpha gives ~0u, which leaves the batch untinted below.
    const std::uint32_t c = [&] {
        const auto q = static_cast<std::uint32_t>(std::lround(a * 255.0f));
        return q | (q << 8) | (q << 16) | (q << 24);
    }();
    // Cut to the parent's clip like any quad (upright: it always can be).
    Quad whole;
    whole.corner[0] = {d.x, d.y};
    whole.corner[1] = {d.right(), d.y};
    whole.corner[2] = {d.x, d.bottom()};
    whole.corner[3] = {d.right(), d.bottom()};
    // The height is negative because the rows run bottom up: the top edge reads v1 and the bottom
    // edge v0.
    whole.uv = {u0, v1, u1 - u0, v0 - v1};
    std::span<const Quad> inside;
    if (!clipToScissor(std::span<const Quad>(&whole, 1), inside)) {
        useScissor();
        inside = std::span<const Quad>(&whole, 1);
    }
    for (const Quad& q : inside) {
        const Box box{static_cast<float>(q.corner[0].x), static_cast<float>(q.corner[0].y),
                      static_cast<float>(q.corner[3].x), static_cast<float>(q.corner[3].y)};
        const auto [batch, slotIndex] =
            place(from.texture(), mode == BlendMode::Auto ? BlendMode::Normal : mode, false, 1, box);
        batch->boxes.push_back(box);
        batch->bounds.unite(box);
        batch->tinted |= c != ~0u;
        batch->opaque = false;
        noteContent(box);
        const auto slot = static_cast<float>(slotIndex);
        const auto x0 = box.left, y0 = box.top, x1 = box.right, y1 = box.bottom;
        const auto s0 = static_cast<float>(q.uv.x), s1 = static_cast<float>(q.uv.right());
        const auto t0 = static_cast<float>(q.uv.y), t1 = static_cast<float>(q.uv.bottom());
        for (const Vertex& v : {Vertex{x0, y0, s0, t0, c, slot}, Vertex{x1, y0, s1, t0, c, slot},
                                Vertex{x0, y1, s0, t1, c, slot}, Vertex{x1, y1, s1, t1, c, slot}})
            batch->vertices.push_back(v);
    }
    if (mask_.on)
        for (const Point& p : {Point{d.x, d.y}, Point{d.right(), d.bottom()}}) mask_.noteCorner(p);
    // The picture is listed already and its surface belongs to kept_, so nothing is released. As
    // kept is an iterator, the list must not change before this point.
    if (kept != kept_.pictures.end()) return;
    if (!current) {
        kept_.pictures.push_back({key, nullptr, shared, frame_});
    } else if (keep) {
        // The surface now belongs to kept_, and goes back to the pool in drop.
        kept_.pictures.push_back({key, current, {}, frame_});
    } else {
        // The surface goes back to the pool and may be written again, so draw from it now.
        flush();
        layers_.release(current);
    }
}

}  // namespace orl
