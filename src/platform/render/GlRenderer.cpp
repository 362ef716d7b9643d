#include "platform/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/GlFramebuffer.h"

namespace orl {

namespace {

// 16-bit indices reach 65,536 vertices: 16,384 quads in one draw.
constexpr std::size_t kMaxQuads = 16384;
// How many batches a quad looks back past for one of its texture; bounds the
// overlap tests a quad costs.
constexpr std::size_t kLookBack = 24;
// Solid rectangles of this many pixels and more are drawn in batches of plain colour.
constexpr double kLargeSolid = 256 * 256;
// Pictures that show the same sampled nearest (texel on pixel, or stretched
// along equal texels) over this many pixels and more are drawn in batches that
// sample nearest, and quads that sample opaque texels only in batches that do
// not blend.
constexpr double kLargeWay = 128 * 128;

// The renderer whose context holds the GPU copies, and names freed on other
// threads (a loader dropping the last reference), deleted at the next frame.
std::mutex activeLock;
GlRenderer* active = nullptr;
std::thread::id activeThread;
std::vector<unsigned> releasedElsewhere;

// Whether two quads' boxes overlap (edges that only touch do not).
bool overlapping(const Quad& a, const Quad& b) {
    auto span = [](const Quad& q, double Point::*axis, double& lo, double& hi) {
        lo = hi = q.corner[0].*axis;
        for (const Point& p : q.corner) {
            lo = std::min(lo, p.*axis);
            hi = std::max(hi, p.*axis);
        }
    };
    double al, ar, at, ab, bl, br, bt, bb;
    span(a, &Point::x, al, ar);
    span(a, &Point::y, at, ab);
    span(b, &Point::x, bl, br);
    span(b, &Point::y, bt, bb);
    return al < br && bl < ar && at < bb && bt < ab;
}

std::uint32_t packColor(const Color& c) {
    auto q = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return q(c.r) | (q(c.g) << 8) | (q(c.b) << 16) | (q(c.a) << 24);
}

}  // namespace

GlRenderer::PixelRect GlRenderer::PixelRect::intersected(const PixelRect& o) const {
    const int l = std::max(x, o.x), t = std::max(y, o.y);
    const int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

namespace {
int chooseSlots(int asked) {
    if (asked <= 0)
        if (const char* env = std::getenv("ORLENDIA_TEXTURE_SLOTS")) asked = std::atoi(env);
    if (asked <= 0) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        const bool software = renderer.find("llvmpipe") != std::string::npos ||
                              renderer.find("softpipe") != std::string::npos ||
                              renderer.find("SwiftShader") != std::string::npos;
        asked = software ? 1 : GlRenderer::kSlots;
    }
    return std::clamp(asked, 1, GlRenderer::kSlots);
}
}  // namespace

GlRenderer::GlRenderer(int slots) : slots_(chooseSlots(slots)), programs_(slots_) {
    ok_ = programs_.ok();
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, slot)));

    // The index buffer never changes: two triangles per quad.
    std::vector<std::uint16_t> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto v = static_cast<std::uint16_t>(q * 4);
        const std::uint16_t quad[6] = {v,
                                       static_cast<std::uint16_t>(v + 1),
                                       static_cast<std::uint16_t>(v + 2),
                                       static_cast<std::uint16_t>(v + 2),
                                       static_cast<std::uint16_t>(v + 1),
                                       static_cast<std::uint16_t>(v + 3)};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);

    const std::uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &textures_.white);
    glBindTexture(GL_TEXTURE_2D, textures_.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);

    glGenSamplers(2, samplers_);
    for (int i = 0; i < 2; ++i) {
        const GLint filter = i ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textures_.maxSize);
    targets_.resize(1);
    setTarget(0, static_cast<int>(Letterbox::kDesignWidth), static_cast<int>(Letterbox::kDesignHeight));

    {
        std::lock_guard lock(activeLock);
        active = this;
        activeThread = std::this_thread::get_id();
        releasedElsewhere.clear();
    }
    Texture::setGpuRelease(&GlRenderer::releaseTexture);
    if (glGetError() != GL_NO_ERROR) ok_ = false;
}

GlRenderer::~GlRenderer() {
    forgetReleasedElsewhere();
    kept_.drop(true, frame_, layers_);
    // Textures outlive the renderer: mark them as not uploaded, so that a later
    // renderer uploads them again and their destructors leave the GPU alone.
    for (auto& [name, u] : textures_.uploaded) {
        u.texture->gpuName = 0;
        u.texture->gpuVersion = 0;
        glDeleteTextures(1, &name);
    }
    {
        std::lock_guard lock(activeLock);
        if (active == this) {
            active = nullptr;
            Texture::setGpuRelease(nullptr);
        }
    }
    layers_.clear();
    letDriverRelease();
    glDeleteSamplers(2, samplers_);
    glDeleteTextures(1, &textures_.white);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlRenderer::letDriverRelease() {
    // The driver keeps the textures of the last draw bound until a later draw binds
    // others, and the GL context outlives this renderer: one draw that covers no
    // pixel, with the white texture on every unit, lets it free them now.
    gl_.useProgram(programs_.plain);
    for (int i = 0; i < kSlots; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, textures_.white);
    }
    glActiveTexture(GL_TEXTURE0);
    const Vertex nothing[4]{};
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    glFinish();
}

void GlRenderer::releaseTexture(unsigned name) {
    std::unique_lock lock(activeLock);
    if (!active) return;
    if (std::this_thread::get_id() != activeThread) {
        releasedElsewhere.push_back(name);
        return;
    }
    GlRenderer* r = active;
    lock.unlock();
    r->forget(name);
}

void GlRenderer::forgetReleasedElsewhere() {
    std::vector<unsigned> names;
    {
        std::lock_guard lock(activeLock);
        if (active != this) return;
        names.swap(releasedElsewhere);
    }
    for (unsigned name : names) forget(name);
}

void GlRenderer::forget(unsigned name) {
    if (batches_.holds(name)) flush();
    if (textures_.uploaded.erase(name)) glDeleteTextures(1, &name);
    gl_.dropTexture(name);
}

void GlRenderer::setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight) {
    Target& t = targets_.front();
    t.framebuffer = framebuffer;
    t.width = t.storeWidth = std::max(1, pixelWidth);
    t.height = t.storeHeight = std::max(1, pixelHeight);
    t.map = Letterbox::fit(t.width, t.height);
}

GlRenderer::PixelRect GlRenderer::toPixels(const Target& t, const Rect& design, bool outward) const {
    const Rect p = t.map.toPixels(design);
    double l = p.x, top = p.y, r = p.right(), b = p.bottom();
    if (p.w < 0) std::swap(l, r);
    if (p.h < 0) std::swap(top, b);
    if (outward) {
        l = std::floor(l);
        top = std::floor(top);
        r = std::ceil(r);
        b = std::ceil(b);
    } else {
        l = std::round(l);
        top = std::round(top);
        r = std::round(r);
        b = std::round(b);
    }
    const PixelRect whole{0, 0, t.width, t.height};
    // Clamp before converting, so huge bounds cannot overflow an int.
    auto clampTo = [](double v, int lo, int hi) { return static_cast<int>(std::clamp(v, double(lo), double(hi))); };
    const int x0 = clampTo(l, -1, t.width + 1), y0 = clampTo(top, -1, t.height + 1);
    const int x1 = clampTo(r, -1, t.width + 1), y1 = clampTo(b, -1, t.height + 1);
    return PixelRect{x0, y0, x1 - x0, y1 - y0}.intersected(whole);
}

void GlRenderer::bindTarget(std::size_t index) {
    const Target& t = targets_[index];
    boundTarget_ = index;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    applyScissor(t);
    // A mask that draws through a layer of its own comes back here to step the stencil.
    const bool maskedHere = mask_.on && mask_.target < targets_.size() && &t == &targets_[mask_.target];
    if (maskedHere) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (t.stencilLevel > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, t.stencilLevel, 0xFF);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::applyScissor(const Target& t) {
    const PixelRect& s = t.glScissor;
    // No scissor at all when it would cut nothing: the rasteriser is quicker without.
    if (s.x <= 0 && s.y <= 0 && s.w >= t.width && s.h >= t.height) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(s.x, t.height - (s.y + s.h), s.w, s.h);
}

void GlRenderer::beginFrame(Color clear) {
    forgetReleasedElsewhere();
    ++frame_;
    targets_.resize(1);
    Target& t = targets_.front();
    t.clips.clear();
    t.stencilLevel = 0;
    // Another user of the context may have changed anything.
    gl_.forget();
    counts_ = {};
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    t.stencilCleared = false;
    t.scissor = t.glScissor = toPixels(t, {0, 0, Letterbox::kDesignWidth, Letterbox::kDesignHeight}, false);
    if (t.scissor.x > 0 || t.scissor.y > 0 || t.scissor.w < t.width || t.scissor.h < t.height) {
        // The bars, then the design area in the clear colour.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    bindTarget(0);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    flush();
    while (targets_.size() > 1) {
        log::error("a layer was begun and never ended");
        layers_.release(targets_.back().layer.buffer);
        targets_.pop_back();
    }
    kept_.drop(false, frame_, layers_);
    layers_.trim();
    bindTarget(0);
}

bool GlRenderer::Batches::holds(unsigned texture) const {
    for (std::size_t j = 0; j < count; ++j) {
        const Pending& b = pending[j];
        for (int i = 0; i < b.slots; ++i)
            if (b.textures[static_cast<std::size_t>(i)] == texture) return true;
    }
    return false;
}

void GlRenderer::Box::unite(const Box& o) {
    left = std::min(left, o.left);
    top = std::min(top, o.top);
    right = std::max(right, o.right);
    bottom = std::max(bottom, o.bottom);
}

int GlRenderer::Pending::slotFor(unsigned texture, bool smoothly, int most) {
    for (int i = 0; i < slots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (textures[k] == texture && smooth[k] == smoothly) return i;
    }
    if (slots == most) return -1;
    const auto k = static_cast<std::size_t>(slots);
    textures[k] = texture;
    smooth[k] = smoothly;
    needsSmooth[k] = false;
    return slots++;
}

bool GlRenderer::Pending::covers(const Box& box) const {
    if (!bounds.overlaps(box)) return false;
    for (const Box& b : boxes)
        if (b.overlaps(box)) return true;
    return false;
}

void GlRenderer::flush(std::size_t from) {
    dropHidden(from);
    for (std::size_t j = from; j < batches_.count; ++j) {
        const Pending& b = batches_.pending[j];
        if (b.vertices.empty()) continue;
        if (b.target != boundTarget_) {
            realize(b.target);
            if (b.target != boundTarget_) bindTarget(b.target);
        }
        drawBatch(b);
    }
    batches_.count = std::min(batches_.count, from);
    // The batches of layers begun since are drawn: theirs start anew here.
    for (Target& t : targets_) t.firstPending = std::min(t.firstPending, batches_.count);
}

void GlRenderer::realize(std::size_t index) {
    Target& t = targets_[index];
    if (t.realized) return;
    t.realized = true;
    if (!t.layer.buffer) t.layer.buffer = layers_.acquire(t.width, t.height);
    t.framebuffer = t.layer.buffer->framebuffer();
    t.storeWidth = t.layer.buffer->width();
    t.storeHeight = t.layer.buffer->height();
    bindTarget(index);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    applyScissor(t);
}

void GlRenderer::drawBatch(const Pending& b) {
    if (b.vertices.empty()) return;
    const Target& t = targets_[b.target];
    const bool plainColour = b.slots == 1 && b.textures[0] == textures_.white;
    const GlProgram& p = b.kind == Batch::Mask ? programs_.mask
                         : plainColour         ? programs_.solid
                         : b.tinted            ? programs_.quad
                                               : programs_.plain;
    gl_.useProgram(p);
    gl_.setProjection(p, t.map, t.width, t.height);
    // Opaque over anything is the picture itself: no need to read what is under it.
    if (b.kind == Batch::Quads) gl_.applyBlend(b.opaque && b.mode == BlendMode::Normal ? BlendMode::None : b.mode);
    bool switched = false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(b.slots); ++i) {
        switched |= gl_.bindTexture(i, b.textures[i]);
        gl_.bindSampler(i, samplers_[b.smooth[i] && b.needsSmooth[i] ? 1 : 0]);
    }
    if (switched) glActiveTexture(GL_TEXTURE0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)), b.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++counts_.drawCalls;
}

GlRenderer::Placement GlRenderer::place(unsigned texture, BlendMode mode, bool smooth, std::size_t count,
                                        const Box& box, bool anyWhite) {
    const Batch kind = mask_.on ? Batch::Mask : Batch::Quads;
    // The latest batch that can take the quads, looking back only past batches
    // that they do not overlap: drawn earlier, they look the same.
    std::size_t looked = 0;
    const bool solid = texture == textures_.white && anyWhite;
    const std::size_t target = targets_.size() - 1;
    for (std::size_t j = batches_.count; j-- > 0 && looked < kLookBack; ++looked) {
        Pending& b = batches_.pending[j];
        if (b.target != target) break;
        if (b.mode == mode && b.kind == kind && b.vertices.size() / 4 + count <= kMaxQuads) {
            float u = 0, v = 0;
            if (solid)
                for (int i = 0; i < b.slots; ++i)
                    if (textures_.whiteTexel(b.textures[static_cast<std::size_t>(i)], u, v)) return {&b, i};
            const int slot = b.slotFor(texture, smooth, slots_);
            if (slot >= 0) return {&b, slot};
        }
        if (b.covers(box)) break;
    }
    if (batches_.count == batches_.pending.size()) batches_.pending.emplace_back();
    Pending& b = batches_.pending[batches_.count++];
    b.vertices.clear();
    b.boxes.clear();
    b.bounds = box;
    b.slots = 0;
    b.mode = mode;
    b.kind = kind;
    b.target = target;
    b.tinted = false;
    b.opaque = true;
    return {&b, b.slotFor(texture, smooth, slots_)};
}

void GlRenderer::noteContent(const Box& box) {
    // A mask draws into the stencil only, but a layer inside it into its colours.
    if (mask_.on && mask_.target == targets_.size() - 1) return;
    Target& t = targets_.back();
    if (t.hasContent)
        t.content.unite(box);
    else
        t.content = box;
    t.hasContent = true;
}

void GlRenderer::MaskState::noteCorner(const Point& p) {
    const Rect dot{p.x, p.y, 1e-9, 1e-9};
    bounds = touched ? bounds.united(dot) : dot;
    touched = true;
}

void GlRenderer::drawQuads(const Texture* texture, std::span<const Quad> quads, BlendMode mode, bool smooth) {
    if (quads.empty()) return;
    unsigned name = textures_.white;
    if (texture) {
        name = upload(*texture);
        if (!name) return;
    } else {
        smooth = false;
    }
    if (mode == BlendMode::Auto || mask_.on) mode = BlendMode::Normal;
    std::span<const Quad> inside;
    if (!clipToScissor(quads, inside)) {
        useScissor();
        inside = quads;
    }
    quads = inside;
    // A quad of no colour at all changes no pixel in any mode that blends (touch
    // areas are drawn so): it is left out.
    const bool dropClear = saving(kLeaveOutClear) && !mask_.on && mode != BlendMode::None;
    const Letterbox& map = targets_.back().map;
    const double pixelArea = map.scale * map.scale;
    for (std::size_t start = 0; start < quads.size(); start += kMaxQuads) {
        const std::span<const Quad> part = quads.subspan(start, std::min(kMaxQuads, quads.size() - start));
        // Quads that show the same sampled nearest, and quads that write their
        // pixels outright, can go to batches that sample nearest or do not blend,
        // which a software rasteriser draws far quicker; where they fill many
        // pixels they do, so that the batch beside them samples smoothly and
        // blends only where that shows. Small ones stay in whichever batch keeps
        // the draws few.
        const bool lookNearest = smooth && (saving(kNearestOnPixel) || saving(kNearestFlat));
        const bool lookOpaque = texture && saving(kUnblendOpaque) && mode == BlendMode::Normal && !mask_.on;
        if (!lookNearest && !lookOpaque) {
            addQuads(texture, name, part, mode, smooth, smooth, dropClear);
            continue;
        }
        // Each quad's way: bit 0 sampled nearest, bit 1 not blended.
        constexpr std::size_t kMostSplit = 16;
        std::array<std::uint8_t, kMostSplit> way{};
        std::array<bool, kMostSplit> flat{};
        std::array<double, 4> pixels{};  // what each way would cover
        bool every[2] = {true, true};
        double all = 0;
        int flats = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const Quad& q = part[i];
            bool isFlat = false;
            const bool nearest = lookNearest && nearestSame(name, q, map, isFlat);
            const bool outright =
                lookOpaque && (packColor(q.color) >> 24) == 0xFF && samplesOpaque(name, q.uv, smooth && !nearest);
            const unsigned w = (nearest ? 1u : 0u) | (outright ? 2u : 0u);
            const double area =
                std::fabs((q.corner[1].x - q.corner[0].x) * (q.corner[2].y - q.corner[0].y)) * pixelArea;
            if (i < kMostSplit) {
                way[i] = static_cast<std::uint8_t>(w);
                flat[i] = isFlat;
            }
            every[0] = every[0] && nearest;
            every[1] = every[1] && outright;
            pixels[w] += area;
            all += area;
            flats += isFlat;
            // A call of many quads goes one way whole: past that, only whether all may.
            if (i >= kMostSplit && !every[0] && !every[1]) break;
        }
        // needs: whether some quad does not sample the same nearest (the batch's
        // slot then samples smoothly).
        auto send = [&](std::span<const Quad> qs, unsigned w, bool needs, int flatOnes) {
            if (w & 2) counts_.unblended += static_cast<int>(qs.size());
            if (w & 1) counts_.flat += flatOnes;
            addQuads(texture, name, qs, (w & 2) ? BlendMode::None : mode, smooth && !(w & 1), needs, dropClear);
        };
        bool apart = part.size() > 1 && part.size() <= kMostSplit;
        for (std::size_t i = 0; i < part.size() && apart; ++i)
            for (std::size_t j = i + 1; j < part.size() && apart; ++j) apart = !overlapping(part[i], part[j]);
        if (!apart) {
            const unsigned w = (every[0] && all >= kLargeWay ? 1u : 0u) | (every[1] && all >= kLargeWay ? 2u : 0u);
            send(part, w, smooth && !every[0], flats);
            continue;
        }
        // A few quads that do not overlap (the pieces of a frame) may be drawn in
        // any order: each way that covers enough pixels goes to a batch of its own.
        // Quads that may go both ways go so where there are enough of them, else
        // the one way that has enough with them; the rest sample smoothly and blend.
        std::array<unsigned, 4> to{0, 0, 0, 0};
        to[3] = pixels[3] >= kLargeWay               ? 3u
                : pixels[2] + pixels[3] >= kLargeWay ? 2u
                : pixels[1] + pixels[3] >= kLargeWay ? 1u
                                                     : 0u;
        for (unsigned w : {1u, 2u}) to[w] = pixels[w] + (to[3] == w ? pixels[3] : 0) >= kLargeWay ? w : 0u;
        std::array<Quad, kMostSplit> grouped;
        for (unsigned t = 0; t < 4; ++t) {
            std::size_t n = 0;
            int flatOnes = 0;
            bool needs = false;
            for (std::size_t i = 0; i < part.size(); ++i) {
                if (to[way[i]] != t) continue;
                grouped[n++] = part[i];
                flatOnes += flat[i];
                needs = needs || !(way[i] & 1);
            }
            if (n) send(std::span<const Quad>(grouped.data(), n), t, smooth && needs, flatOnes);
        }
    }
}

void GlRenderer::addQuads(const Texture* texture, unsigned name, std::span<const Quad> part, BlendMode mode,
                          bool smooth, bool needsSmooth, bool dropClear) {
    std::size_t n = part.size();
    if (dropClear) {
        const auto clear = static_cast<std::size_t>(
            std::count_if(part.begin(), part.end(), [](const Quad& q) { return packColor(q.color) == 0; }));
        if (clear == n) return;
        n -= clear;
    }
    float iw = 1, ih = 1;
    if (texture) {
        iw = 1.0f / static_cast<float>(texture->width());
        ih = 1.0f / static_cast<float>(texture->height());
    }
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::lowest()};
    for (const Quad& q : part)
        for (const Point& p : q.corner) {
            const auto x = static_cast<float>(p.x), y = static_cast<float>(p.y);
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    if (mask_.on)
        for (const Quad& q : part)
            for (const Point& p : q.corner) mask_.noteCorner(p);
    // A large solid rectangle (a dim) is drawn in a batch of plain colour, which
    // samples no texture: in another texture's batch every pixel of it would.
    const Letterbox& map = targets_.back().map;
    const bool large = saving(kSolidBatches) && !texture &&
                       double(box.right - box.left) * (box.bottom - box.top) * map.scale * map.scale >= kLargeSolid;
    const auto [batch, slotIndex] = place(name, mode, smooth, n, box, !large);
    batch->boxes.push_back(box);
    batch->bounds.unite(box);
    noteContent(box);
    const auto slot = static_cast<float>(slotIndex);
    // Solid colour reads one white texel of whatever texture its batch samples there.
    float whiteU = 0.5f, whiteV = 0.5f;
    if (!texture) textures_.whiteTexel(batch->textures[static_cast<std::size_t>(slotIndex)], whiteU, whiteV);
    // The hot path: straight into the vertex array.
    const std::size_t base = batch->vertices.size();
    batch->vertices.resize(base + n * 4);
    Vertex* v = batch->vertices.data() + base;
    bool tinted = false, clear = false;
    const auto k = static_cast<std::size_t>(slotIndex);
    for (const Quad& q : part) {
        const std::uint32_t c = packColor(q.color);
        if (dropClear && c == 0) continue;
        tinted |= c != kUntinted;
        clear |= (c >> 24) != 0xFF;
        float u0 = whiteU, v0 = whiteV, u1 = whiteU, v1 = whiteV;
        if (texture) {
            u0 = static_cast<float>(q.uv.x) * iw;
            v0 = static_cast<float>(q.uv.y) * ih;
            u1 = static_cast<float>(q.uv.right()) * iw;
            v1 = static_cast<float>(q.uv.bottom()) * ih;
        }
        auto put = [&](const Point& p, float u, float t) {
            *v++ = {static_cast<float>(p.x), static_cast<float>(p.y), u, t, c, slot};
        };
        put(q.corner[0], u0, v0);
        put(q.corner[1], u1, v0);
        put(q.corner[2], u0, v1);
        put(q.corner[3], u1, v1);
    }
    batch->tinted |= tinted;
    if (needsSmooth) batch->needsSmooth[k] = true;
    if (batch->opaque && (clear || mask_.on || !textures_.opaque(batch->textures[k]))) batch->opaque = false;
}

std::vector<std::uint8_t> GlRenderer::readPixels(int& width, int& height) {
    flush();
    const Target& t = targets_.front();
    const PixelRect v = toPixels(t, {0, 0, Letterbox::kDesignWidth, Letterbox::kDesignHeight}, false);
    boundTarget_ = kNoTarget;
    width = v.w;
    height = v.h;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(v.w) * v.h * 4);
    if (rows.empty()) return rows;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(v.x, t.height - (v.y + v.h), v.w, v.h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom up; callers want top down and straight alpha.
    std::vector<std::uint8_t> out(rows.size());
    const std::size_t stride = static_cast<std::size_t>(v.w) * 4;
    for (int y = 0; y < v.h; ++y) {
        const std::uint8_t* src = rows.data() + static_cast<std::size_t>(v.h - 1 - y) * stride;
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * stride;
        for (std::size_t i = 0; i < stride; i += 4) {
            const unsigned a = src[i + 3];
            for (int k = 0; k < 3; ++k)
                dst[i + k] = a ? static_cast<std::uint8_t>(std::min(255u, (src[i + k] * 255u + a / 2) / a)) : 0;
            dst[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

}  // namespace orl
