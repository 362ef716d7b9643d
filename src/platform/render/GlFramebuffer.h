#pragma once
// An offscreen surface on the GPU: a colour texture with a stencil buffer,
// for pictures, filter layers and benchmarks. Needs a current GL context.

namespace orl {

class GlFramebuffer {
public:
    GlFramebuffer(int width, int height);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    bool ok() const { return ok_; }
    unsigned framebuffer() const { return fbo_; }
    unsigned texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned fbo_ = 0, texture_ = 0, stencil_ = 0;
    int width_, height_;
    bool ok_ = false;
};

}  // namespace orl
