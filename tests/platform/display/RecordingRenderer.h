/*
 * Draw calls are kept as lists and also painted into one alpha value per pixel, so a test can
 * check either what was requested or where it landed. The clip stack links the two: pushes narrow
 * it, and painting reads its top. Each beginFrame empties the lists, the stack and the canvas, so
 * results describe the latest frame and must be read before the next one. Colour, blend modes,
 * masks and filters do not affect the canvas.
 */
#pragma once
// A renderer for tests: records what the display list asks for, and paints
// axis-aligned quads into a small software canvas (nearest sampling, rectangle
// clips honoured) so that tests can probe pixels without a GPU.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace orl::test {

class RecordingRenderer : public Renderer {
public:
    struct Draw {
        const Texture* texture = nullptr;
        std::vector<Quad> quads;
        BlendMode mode = BlendMode::Normal;
    };
    std::vector<Draw> draws;
    std::vector<Rect> clips;   // every rectangle clip pushed, in design space
    std::vector<Rect> layers;  // every layer's bounds
    // Not reset by beginFrame, so a push without its pop still shows in later frames.
    int openClips = 0;

    RecordingRenderer(int w = 720, int h = 1280) : w_(w), h_(h) {}

    void beginFrame(Color) override {
        draws.clear();
        clips.clear();
        layers.clear();
        clipStack_.clear();
        coverage_.assign(static_cast<std::size_t>(w_) * h_, 0);
    }
    void endFrame() override {}

    void drawQuads(const Texture* texture, std::span<const Quad> quads, BlendMode mode, bool) override {
        // The quads are copied because a span does not own them and the caller may reuse its
        // buffer after the call.
        draws.push_back({texture, {quads.begin(), quads.end()}, mode});
        for (const Quad& q : quads) paint(texture, q);
    }
    void pushClipRect(const Matrix& transform, const Rect& rect) override {
        // The clip becomes the bounding box of the transformed rectangle, so a rotated clip lets
        // through more than its exact shape.
        const Rect r = transform.applyBounds(rect);
        clips.push_back(r);
        // Each entry is already cut by those below it, so painting needs to look at the top one
        // only.
        clipStack_.push_back(clipStack_.empty() ? r : clipStack_.back().intersected(r));
        ++openClips;
    }
    void pushClipMask(const std::function<void()>&) override {
        // The mask's shape is ignored. Repeating the current clip, or the full canvas when there
        // is none, gives the matching popClip an entry of its own to remove.
        clipStack_.push_back(clipStack_.empty() ? Rect{0, 0, double(w_), double(h_)} : clipStack_.back());
        ++openClips;
    }
    void popClip() override {
        if (!clipStack_.empty()) clipStack_.pop_back();
        // Counted down even when the stack is empty, so a surplus pop shows as a negative number.
        --openClips;
    }
    // Only the bounds are noted; what is drawn inside a layer goes straight onto the canvas,
    // without its filters or alpha.
    void beginLayer(const Rect& bounds) override { layers.push_back(bounds); }
    void endLayer(const std::vector<Filter>&, float, BlendMode) override {}
    std::vector<std::uint8_t> readPixels(int& width, int& height) override {
        width = w_;
        height = h_;
        // Red, green and blue stay 0; the painted coverage fills each fourth byte.
        std::vector<std::uint8_t> out(coverage_.size() * 4, 0);
        for (std::size_t i = 0; i < coverage_.size(); ++i) out[i * 4 + 3] = coverage_[i];
        return out;
    }

    // The alpha painted at a design pixel, 0 to 255.
    int alphaAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
        return coverage_[static_cast<std::size_t>(y) * w_ + x];
    }
    // The bounding box of every pixel with alpha above a threshold; empty when none.
    Rect inkBounds(int threshold = 0) const {
        // Starts inside out, so the first matching pixel sets all four edges, and r stays at -1 if
        // there is none.
        int l = w_, t = h_, r = -1, b = -1;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (alphaAt(x, y) > threshold) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                    t = std::min(t, y);
                    b = std::max(b, y);
                }
        if (r < 0) return {};
        // The edges are inclusive pixel indices, hence the + 1: ink from x 3 to x 5 is 3 wide.
        return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
    }
    std::size_t quadCount() const {
        std::size_t n = 0;
        for (const Draw& d : draws) n += d.quads.size();
        return n;
    }

private:
    void paint(const Texture* tex, const Quad& q) {
        // Axis-aligned extents of the quad; sheared quads are painted by their box.
        double l = q.corner[0].x, t = q.corner[0].y, r = l, b = t;
        for (const Point& p : q.corner) {
            l = std::min(l, p.x);
            t = std::min(t, p.y);
            r = std::max(r, p.x);
            b = std::max(b, p.y);
        }
        Rect area{l, t, r - l, b - t};
        if (!clipStack_.empty()) area = area.intersected(clipStack_.back());
        if (area.empty()) return;
        for (int y = int(std::floor(area.y)); y < int(std::ceil(area.bottom())); ++y)
            for (int x = int(std::floor(area.x)); x < int(std::ceil(area.right())); ++x) {
                if (x < 0 || y < 0 || x >= w_ || y >= h_) continue;
                const double px = x + 0.5, py = y + 0.5;
                // A pixel is painted when its centre lies inside, with the right and bottom edges
                // excluded, so quads that share an edge do not both paint the same pixel. A quad
                // without width or height covers no centre, which also keeps the divisions below
                // from dividing by zero.
                if (px < area.x || py < area.y || px >= area.right() || py >= area.bottom()) continue;
                double a = q.color.a;
                if (tex) {
                    // Measured from the whole quad and not the clipped area, so a clip hides part
                    // of the texture without shifting it. The uv rectangle is in texels.
                    const double u = q.uv.x + (px - l) / (r - l) * q.uv.w;
                    const double v = q.uv.y + (py - t) / (b - t) * q.uv.h;
                    const int tx = std::clamp(int(u), 0, tex->width() - 1);
                    const int ty = std::clamp(int(v), 0, tex->height() - 1);
                    a *= tex->pixels()[(static_cast<std::size_t>(ty) * tex->width() + tx) * 4 + 3] / 255.0;
                }
                auto& dst = coverage_[static_cast<std::size_t>(y) * w_ + x];
                // Source-over on alpha: 0.5 painted over 128 gives 127.5 + 64 = 191.5, stored as
                // 192.
                const double out = a * 255 + dst * (1 - a);
                dst = static_cast<std::uint8_t>(std::clamp(std::lround(out), 0L, 255L));
            }
    }

    int w_, h_;
    std::vector<Rect> clipStack_;
    std::vector<std::uint8_t> coverage_;
};

}  // namespace orl::test
