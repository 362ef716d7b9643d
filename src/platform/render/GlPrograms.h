#pragma once
// The shader programs of the GL renderer: textured quads (tinted or plain), the alpha test
// for masks, and the saturation and blur passes of the filters. All share one
// vertex layout: position, texture coordinate, premultiplied colour.

namespace orl {

struct GlProgram {
    unsigned id = 0;
    int proj = -1;  // vec4: NDC = position × proj.xy + proj.zw
    int tex = -1;
    // Filter passes only.
    int amount = -1;
    int step = -1;
    int radius = -1;
    int sigma = -1;
    int tint = -1;
    int tintMode = -1;
};

class GlPrograms {
public:
    // With slots above 1 the quad programs sample the texture of each quad's slot
    // among that many units; with 1 they sample unit 0 only.
    explicit GlPrograms(int slots);
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    bool ok() const { return ok_; }
    GlProgram quad, plain, solid, mask, saturation, blur;

private:
    bool ok_ = true;
};

}  // namespace orl
