#pragma once
// The display list's renderer over OpenGL ES 3. Quads of one blend mode go out
// as one draw call while they use at most eight textures (each bound to a unit
// of its own, with its own sampling); a quad joins an earlier batch of its
// texture when nothing drawn since overlaps it, so the order of a screen's
// nodes costs no draws where the pixels cannot tell. Textures upload on first
// use and again when their pixels change; clips use the scissor when they are
// upright rectangles and the stencil otherwise; filters draw through offscreen
// layers, and a layer whose content and filters are as in the frame before
// takes its filtered picture from then. Solid colour is drawn from a white
// block of whatever texture the batch it joins samples. A layer's surface is
// only bound once something must be drawn into it, so that a kept layer leaves
// the batches around it open; small kept pictures share one surface, so that
// they draw together. Before a run of batches is drawn, what a later opaque
// quad covers wholly is dropped and a large quad it covers in part is cut
// around it: the pixels are the same, filled fewer times (the opaque texels of
// each picture are noted at its upload). Needs a current GL context for its
// whole life.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/GlPrograms.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PixelFacts.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShelfPacker.h"

namespace orl {

class GlFramebuffer;

class GlRenderer final : public Renderer {
public:
    // slots: textures one draw call may sample, at most kSlots; 0 chooses by the GL
    // driver (one on a software rasteriser, where every slot costs a lookup per
    // pixel) unless ORLENDIA_TEXTURE_SLOTS says.
    explicit GlRenderer(int slots = 0);
    int textureSlots() const { return slots_; }
    ~GlRenderer() override;

    bool ok() const { return ok_; }

    // Where frames go: a framebuffer (0 is the window's) of this many pixels.
    // Design space is letter-boxed into it.
    void setTarget(unsigned framebuffer, int pixelWidth, int pixelHeight);
    const Letterbox& letterbox() const { return targets_.front().map; }

    void beginFrame(Color clear) override;
    void endFrame() override;
    void drawQuads(const Texture* texture, std::span<const Quad> quads, BlendMode mode, bool smooth) override;
    void pushClipRect(const Matrix& transform, const Rect& rect) override;
    void pushClipMask(const std::function<void()>& drawMask) override;
    void popClip() override;
    void beginLayer(const Rect& bounds) override;
    void endLayer(const std::vector<Filter>& filters, float alpha, BlendMode mode) override;
    std::vector<std::uint8_t> readPixels(int& width, int& height) override;

    // Draw calls issued since beginFrame (for tests and the benchmark).
    int drawCalls() const { return drawCalls_; }
    // Texture uploads (whole or in part) since beginFrame.
    int textureUploads() const { return textureUploads_; }
    // Bytes the GPU holds for this renderer: uploaded textures and offscreen layers
    // (on a software rasteriser, main memory).
    std::int64_t gpuBytes() const;
    // Whether a draw waits for pictures that are still being decoded (a picture must
    // be whole) or leaves them out until they are in (frames must keep coming: a
    // window draws every frame and shows the frame before while one misses
    // pictures, for a short while at most). Waits by default.
    void setWaitForPictures(bool wait) { waitForPictures_ = wait; }
    // Draws left out since beginFrame because their picture was not decoded yet.
    int picturesPending() const { return picturesPending_; }
    // Whether fill that changes no pixel is saved: quads that later opaque ones
    // hide are left out or cut, quads of no colour left out, and large solid
    // rectangles drawn in batches that sample no texture, and large pictures that
    // lie texel on pixel in batches that sample nearest. On by default; off draws
    // every quad whole where it falls, for comparing pixels.
    void setSaveFill(bool save) { saveFill_ = save; }
    // Quads left out wholly, and quads cut into visible pieces, since beginFrame.
    int hiddenQuads() const { return hiddenQuads_; }
    int cutQuads() const { return cutQuads_; }

private:
public:
    // Textures one draw call may sample.
    static constexpr int kSlots = 8;

private:
    struct Vertex {
        float x, y, u, v;
        std::uint32_t color;
        float slot;  // the texture unit of the batch
    };
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;  // top-down, in the target's pixels
        PixelRect intersected(const PixelRect& o) const;
    };
    struct Clip {
        bool stencil = false;
        PixelRect scissor;  // the scissor to restore
        PixelRect shape;    // the stencilled area, to undo it
    };
    struct Layer {
        GlFramebuffer* buffer = nullptr;
        PixelRect area;  // in the parent target
    };
    // An axis-aligned box in design space; touching edges do not overlap.
    struct Box {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
        }
        void unite(const Box& o);
    };
    // A surface being drawn into: the window, a picture, or a filter layer.
    struct Target {
        unsigned framebuffer = 0;
        int width = 0, height = 0;            // pixels drawn into
        int storeWidth = 0, storeHeight = 0;  // texture size behind a layer
        Letterbox map;
        PixelRect scissor;
        int stencilLevel = 0;
        bool stencilCleared = false;  // cleared on first use, not every frame
        std::vector<Clip> clips;
        Layer layer;
        // A layer is bound and cleared when first drawn into, not when begun.
        bool realized = true;
        std::size_t firstPending = 0;  // the layer's own batches start there
        // What has been drawn into it, in design space.
        bool hasContent = false;
        Box content;
    };
    enum class Batch { Quads, Mask };
    // A batch waiting to be drawn. The batches of one run (until the target,
    // clip or a texture's pixels change) wait for the run's end.
    struct Pending {
        std::vector<Vertex> vertices;
        std::vector<Box> boxes;  // one to each call that added quads, for overlap tests
        Box bounds;
        std::array<unsigned, kSlots> textures{};
        std::array<bool, kSlots> smooth{};
        // Whether some smooth quad of the slot does not lie texel on pixel: the
        // others sample the same either way, and nearest costs a software
        // rasteriser far less.
        std::array<bool, kSlots> needsSmooth{};
        int slots = 0;
        BlendMode mode = BlendMode::Normal;
        Batch kind = Batch::Quads;
        std::size_t target = 0;  // index in targets_
        bool tinted = false;     // some quad is not opaque white
        bool opaque = true;      // every quad covers its pixels: drawn without blending
        // The texture's slot in this batch, taken if there is room; -1 when full.
        int slotFor(unsigned texture, bool smooth, int most);
        bool covers(const Box& box) const;
    };
    struct Placement {
        Pending* batch;
        int slot;
    };

    unsigned upload(const Texture& texture);
    void letDriverRelease();
    void forget(unsigned name);
    static void releaseTexture(unsigned name);
    void forgetReleasedElsewhere();

    // Draws the pending batches, those from the first one given on; each goes to
    // its own target.
    void flush(std::size_t from = 0);
    // Leaves out of those batches what later opaque quads of the same target hide,
    // and cuts large quads that one hides in part (GlHidden.cpp).
    void dropHidden(std::size_t from);
    // Pixels of a target that a quad writes outright, whatever was there.
    struct Cover {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // columns and rows, ends excluded
        std::size_t batch = 0, quad = 0;     // where it is drawn: hides only what comes before
        std::size_t target = 0;
    };
    bool coverOf(const Pending& b, const Vertex* q, Cover& c) const;
    // Whether every texel of [x0, x1) × [y0, y1) of the texture is opaque.
    bool opaqueTexels(unsigned name, int x0, int y0, int x1, int y1) const;
    void drawBatch(const Pending& b);
    // Binds a layer's surface and clears it, the first time it is needed.
    void realize(std::size_t index);
    void bindTarget(std::size_t index);
    // The batch that count quads of a texture covering box go to, and their slot.
    // Solid colour (texture the white one) may go to any batch with white in a texture.
    // anyWhite false keeps solid colour to batches of the white texture.
    Placement place(unsigned texture, BlendMode mode, bool smooth, std::size_t count, const Box& box,
                    bool anyWhite = true);
    bool inBatch(unsigned texture) const;
    void noteMaskCorner(const Point& p);
    void noteContent(const Box& box);
    void applyBlend(BlendMode mode);
    void useProgram(const GlProgram& p);
    void setProjection(const GlProgram& p, const Letterbox& map, int width, int height);
    void applyScissor(const Target& t);
    void pushStencil(const std::function<void()>& draw);
    void fillPixels(const Target& t, const PixelRect& r);
    PixelRect toPixels(const Target& t, const Rect& design, bool outward) const;

    // Layers and filter passes.
    GlFramebuffer* acquire(int width, int height);
    void releaseBuffer(GlFramebuffer* b);
    void trimPool();
    void pass(const GlProgram& p, GlFramebuffer& from, GlFramebuffer& to, int w, int h, BlendMode mode, double dx = 0,
              double dy = 0, bool clear = true, int atX = 0, int atY = 0);
    GlFramebuffer* blurred(GlFramebuffer& src, int w, int h, const Filter& f, bool tint);

    bool ok_ = false;
    int slots_ = kSlots;
    GlPrograms programs_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    unsigned samplers_[2] = {0, 0};  // nearest, smooth
    std::vector<Target> targets_;
    static constexpr std::size_t kNoTarget = ~std::size_t{0};
    std::size_t boundTarget_ = kNoTarget;  // the target whose framebuffer is bound

    // The batches being gathered, in drawing order; those past pendingCount_ are
    // kept for their storage.
    std::vector<Pending> pending_;
    std::size_t pendingCount_ = 0;
    bool masking_ = false;
    std::size_t maskTarget_ = 0;  // the target whose stencil the mask steps
    Rect maskBounds_;             // design space, of what the mask drew
    bool maskTouched_ = false;

    // GL state as last set, to skip redundant calls.
    unsigned boundProgram_ = ~0u;
    std::array<unsigned, kSlots> boundTextures_{}, boundSamplers_{};
    void forgetBindings();
    int blendState_ = -1;
    // Each program's projection as last set (a few programs: a list, kept between frames).
    std::vector<std::pair<unsigned, std::array<float, 4>>> projections_;

    struct Uploaded {
        const Texture* texture;
        int width, height;
        std::uint64_t serial = 0;  // changes with every upload: the pixels' identity
        bool opaque = false;       // every texel opaque, and the pixels never change
        // The middle of an opaque white 3×3 block, in texture coordinates (negative
        // when there is none): solid colour drawn from there joins this texture's
        // batches, and either sampling reads exactly white.
        float whiteU = -1, whiteV = -1;
        // One bit a texel, rows of whole words: set where the texel is opaque. Kept
        // for pictures opaque in part only (all and none need no map).
        std::vector<std::uint64_t> opaqueBits;
        int opaqueWords = 0;  // words a row
    };
    // Takes which texels are opaque from what was read of an upload's pixels;
    // none when the pixels may change.
    static void noteOpacity(Uploaded& u, PixelFacts&& facts, bool fixed);
    // Where the texture bound as that name is opaque white, for solid colour; the
    // white texture's own middle when name is that texture.
    bool whiteTexel(unsigned name, float& u, float& v) const;
    bool opaqueTexture(unsigned name) const;
    // A filtered layer kept for later frames, known by what it was drawn from.
    struct KeptLayer {
        std::uint64_t key = 0;
        GlFramebuffer* buffer = nullptr;  // its own surface, or null when in the shared one
        PixelRect shared;                 // where in the shared surface (GL's rows, bottom up)
        std::uint64_t lastFrame = 0;
    };
    // Where a kept picture of w × h goes in the shared surface; false when it does not fit.
    bool placeShared(int w, int h, PixelRect& at);
    // What a layer's pending batches, its target and its filters draw; 0 when
    // something in them cannot be named (a texture that is no picture).
    std::uint64_t layerKey(const Target& t, const std::vector<Filter>& filters) const;
    void dropKeptLayers(bool all);
    std::map<unsigned, Uploaded> uploaded_;
    std::vector<KeptLayer> kept_;
    // The surface that small kept pictures share, its packer, the area of pictures
    // dropped from it since it was last emptied, and whether one found no room.
    static constexpr int kSharedSide = 1024;
    std::unique_ptr<GlFramebuffer> shared_;
    ShelfPacker sharedPacker_{kSharedSide, kSharedSide};
    long sharedDead_ = 0;
    bool sharedCrowded_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t uploadSerial_ = 0;
    std::vector<std::unique_ptr<GlFramebuffer>> pool_;
    std::vector<GlFramebuffer*> free_;
    int drawCalls_ = 0;
    int textureUploads_ = 0;
    int picturesPending_ = 0;
    bool waitForPictures_ = true;
    bool saveFill_ = true;
    int hiddenQuads_ = 0;
    int cutQuads_ = 0;
    // Storage of dropHidden, kept between frames.
    std::vector<Cover> covers_;
    std::vector<Vertex> rewritten_;
    int maxTextureSize_ = 2048;
};

}  // namespace orl
