#pragma once
// What the display list asks of a renderer: textured quads in batches, clips by
// rectangle or by an image's alpha, and offscreen layers for filters.
// GlRenderer implements it over OpenGL ES 3.

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Texture.h"

namespace orl {

enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase, Below };

// A filter on a node, drawn through an offscreen layer.
struct Filter {
    enum class Kind { Saturation, Glow, DropShadow, Blur };
    Kind kind = Kind::Blur;
    double blurX = 0, blurY = 0;  // in design pixels
    Color color = Color::rgb(0);
    double strength = 1;  // glow and shadow opacity multiplier
    double offsetX = 0, offsetY = 0;
    double saturation = 0;  // -1 grey .. 0 unchanged .. 1 doubled

    static Filter blur(double bx, double by) { return {Kind::Blur, bx, by}; }
    static Filter glow(Color c, double bx, double by, double strength = 1) { return {Kind::Glow, bx, by, c, strength}; }
    static Filter dropShadow(Color c, double bx, double by, double dx, double dy, double strength = 1) {
        return {Kind::DropShadow, bx, by, c, strength, dx, dy};
    }
    static Filter saturate(double amount) {
        Filter f{Kind::Saturation};
        f.saturation = amount;
        return f;
    }
    // A blur of b reaches at most this many times b beyond a picture.
    static constexpr double kReach = 2;
    // Bounds grown by how far these filters reach beyond a picture.
    static Rect expand(const Rect& bounds, const std::vector<Filter>& filters);
};

// One quad with its corners already in target (design) space: top-left, top-right,
// bottom-left, bottom-right. uv is in texture pixels; colour is premultiplied.
struct Quad {
    Point corner[4];
    Rect uv;
    Color color;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame into the target, clearing it; design space maps into the viewport.
    virtual void beginFrame(Color clear) = 0;
    virtual void endFrame() = 0;

    // texture null draws solid colour.
    virtual void drawQuads(const Texture* texture, std::span<const Quad> quads, BlendMode mode, bool smooth) = 0;

    // Clips every later draw to a rectangle under a transform, or to the opaque
    // pixels of what drawMask draws. Clips nest.
    virtual void pushClipRect(const Matrix& transform, const Rect& rect) = 0;
    virtual void pushClipMask(const std::function<void()>& drawMask) = 0;
    virtual void popClip() = 0;

    // Draws between beginLayer and endLayer go into an offscreen layer covering
    // bounds (design space), which is then filtered and composited.
    virtual void beginLayer(const Rect& bounds) = 0;
    virtual void endLayer(const std::vector<Filter>& filters, float alpha, BlendMode mode) = 0;

    // Reads back the last frame as unpremultiplied RGBA rows, top to bottom.
    virtual std::vector<std::uint8_t> readPixels(int& width, int& height) = 0;
};

}  // namespace orl
