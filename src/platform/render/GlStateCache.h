#pragma once
// The GL state the renderer last set (program, blend, projections, textures and
// samplers on each unit), so that a call that would change nothing is skipped.
// Anything unknown (the start of a frame, another user of the context) is
// forgotten, and the next call sets it again.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/render/GlPrograms.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"

namespace orl {

class GlStateCache {
public:
    // Texture units the renderer draws from.
    static constexpr std::size_t kUnits = 8;

    // Forgets everything: each next call sets its state again.
    void forget();
    void useProgram(const GlProgram& p);
    // The program's projection of design space through map into width × height pixels.
    void setProjection(const GlProgram& p, const Letterbox& map, int width, int height);
    void applyBlend(BlendMode mode);
    // Binds the texture to the unit; false when it was bound there already. The
    // unit is left active when it was bound.
    bool bindTexture(std::size_t unit, unsigned texture);
    void bindSampler(std::size_t unit, unsigned sampler);
    // What was bound to unit 0 outside this cache (an upload, a new surface).
    void boundElsewhere(unsigned texture) { textures_[0] = texture; }
    void unknownTexture() { textures_[0] = kUnknown; }
    // A texture deleted: no unit holds it any more.
    void dropTexture(unsigned texture);

private:
    static constexpr unsigned kUnknown = ~0u;
    unsigned program_ = kUnknown;
    std::array<unsigned, kUnits> textures_{}, samplers_{};
    int blend_ = -1;
    // Each program's projection as last set (a few programs: a list, kept between frames).
    std::vector<std::pair<unsigned, std::array<float, 4>>> projections_;
};

}  // namespace orl
