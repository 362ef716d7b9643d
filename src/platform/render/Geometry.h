/*
 * Small value types for design-space geometry and colour, passed and returned by value. A Matrix
 * turns points directly and rectangles through their four corners, so a turned rectangle comes
 * back as a larger upright box. Degenerate input gives a defined result, such as an empty
 * rectangle or an all-zero matrix, and callers have to expect it.
 */
#pragma once
// Points, rectangles, colours and 2D affine matrices of the design space.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orl {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    // Half-open, so a point on the edge shared by two adjoining rectangles belongs to one of them:
    // with x = 0 and w = 10, 0 is inside and 10 is not.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Rect united(const Rect& o) const {
        // An empty side is ignored wherever it lies, so a union can be built up from a default
        // Rect.
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
};

// 0xRRGGBB colours, as the game writes them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color rgb(std::uint32_t c, float alpha = 1) {
        return {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, alpha};
    }
    std::uint32_t toRgb() const {
        // Rounding to nearest lets a colour made by rgb() come back unchanged; alpha is dropped.
        auto q = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return (q(r) << 16) | (q(g) << 8) | q(b);
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this × o: o is applied first.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    double det() const { return a * d - b * c; }
    Matrix inverted() const {
        const double k = det();
        // A matrix that flattens the plane has no inverse; the zero matrix returned here sends
        // every point to (0, 0).
        if (std::fabs(k) < 1e-12) return {0, 0, 0, 0, 0, 0};
        return {d / k, -b / k, -c / k, a / k, (c * ty - d * tx) / k, (b * tx - a * ty) / k};
    }
    Rect applyBounds(const Rect& r) const {
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace orl
