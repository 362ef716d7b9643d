#pragma once
// The display list's renderer over OpenGL ES 3. Quads of one blend mode go out
// as one draw call while they use at most eight textures (each bound to a unit
// of its own, with its own sampling); a quad joins an earlier batch of its
// texture when nothing drawn since overlaps it, so the order of a screen's
// nodes costs no draws where the pixels cannot tell. Textures upload on first
// use and again when their pixels change; an upright rectangle clips by cutting
// the quads drawn inside it (the scissor only for those it cannot cut) and
// leaves the batches around it open, other clips use the stencil; filters draw
// through offscreen layers, and a layer whose content and filters are as in the
// frame before takes its filtered picture from then. Solid colour is drawn from a white
// block of whatever texture the batch it joins samples. A layer's surface is
// only bound once something must be drawn into it, so that a kept layer leaves
// the batches around it open; small kept pictures share one surface, so that
// they draw together. Before a run of batches is drawn, what a later opaque
// quad covers wholly is dropped and a large quad it covers in part is cut
// around it: the pixels are the same, filled fewer times (the opaque texels of
// each picture are noted at its upload). Its state is held in parts of one
// concern each: the GL state as last set, the waiting batches, the texture
// table, the layers' surfaces, the kept layers, the mask being drawn and the
// frame's counts. Needs a current GL context for its whole life.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/GlPrograms.h"
#include "platform/render/GlStateCache.h"
#include "platform/render/LayerPool.h"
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
    int drawCalls() const { return counts_.drawCalls; }
    // Texture uploads (whole or in part) since beginFrame.
    int textureUploads() const { return counts_.uploads; }
    // Bytes the GPU holds for this renderer: uploaded textures and offscreen layers
    // (on a software rasteriser, main memory).
    std::int64_t gpuBytes() const;
    // Whether a draw waits for pictures that are still being decoded (a picture must
    // be whole) or leaves them out until they are in (frames must keep coming: a
    // window draws every frame and shows the frame before while one misses
    // pictures, for a short while at most). Waits by default.
    void setWaitForPictures(bool wait) { waitForPictures_ = wait; }
    // Draws left out since beginFrame because their picture was not decoded yet.
    int picturesPending() const { return counts_.picturesPending; }
    // The ways fill that changes no pixel is saved, each of which can be turned
    // off alone for comparing pixels and times.
    enum Saving : unsigned {
        kHideCovered = 1,     // quads that later opaque ones hide are left out or cut
        kLeaveOutClear = 2,   // quads of no colour are left out
        kSolidBatches = 4,    // large solid rectangles go to batches that sample no texture
        kNearestOnPixel = 8,  // large pictures that lie texel on pixel go to batches that sample nearest
        kNearestFlat = 16,    // so do large pieces stretched along runs of equal texels
        kUnblendOpaque = 32,  // large quads that sample opaque texels only go to batches that do not blend
        kClipQuads = 64,      // upright clips cut the quads drawn inside instead of ending the batches
        kAllSavings = 127,
    };
    // Which savings are on (all by default); none draws every quad whole where it
    // falls, sampled and blended as asked.
    void setSavings(unsigned which) { savings_ = which; }
    void setSaveFill(bool save) { savings_ = save ? kAllSavings : 0u; }
    unsigned savings() const { return savings_; }
    // Quads left out wholly, and quads cut into visible pieces, since beginFrame.
    int hiddenQuads() const { return counts_.hidden; }
    int cutQuads() const { return counts_.cut; }
    // Quads sampled nearest because they are stretched along runs of equal texels,
    // and quads drawn without blending because they sample opaque texels only, since
    // beginFrame.
    int flatQuads() const { return counts_.flat; }
    int unblendedQuads() const { return counts_.unblended; }

    // Textures one draw call may sample.
    static constexpr int kSlots = static_cast<int>(GlStateCache::kUnits);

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
        PixelRect scissor;    // the scissor to restore
        PixelRect shape;      // the stencilled area, to undo it
        PixelRect glScissor;  // the GL scissor to restore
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
        // The clip, and the part of it that GL's scissor holds: quads drawn are cut
        // to the rest on their way in.
        PixelRect scissor, glScissor;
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

    // The batches being gathered, in drawing order; those past count are kept
    // for their storage.
    struct Batches {
        std::vector<Pending> pending;
        std::size_t count = 0;
        // Whether a waiting batch samples the texture.
        bool holds(unsigned texture) const;
    };
    // A clip's mask being drawn: its quads step the stencil of one target.
    struct MaskState {
        bool on = false;
        std::size_t target = 0;  // the target whose stencil the mask steps
        Rect bounds;             // design space, of what the mask drew
        bool touched = false;
        void noteCorner(const Point& p);
    };
    // What was done since beginFrame, for tests and the benchmark.
    struct FrameCounts {
        int drawCalls = 0;
        int uploads = 0;
        int picturesPending = 0;
        int hidden = 0, cut = 0;  // quads the hiding of covered fill left out, or cut
        int flat = 0;             // quads sampled nearest along runs of equal texels
        int unblended = 0;        // quads drawn without blending
    };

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
        int opaqueWords = 0;      // words a row
        EqualRuns rows, columns;  // runs of equal texels, for pictures whose pixels never change
    };
    // What the GPU holds of each picture, by GL name, and what its pixels allow.
    struct TextureTable {
        std::map<unsigned, Uploaded> uploaded;
        std::uint64_t serial = 0;  // of the latest upload
        unsigned white = 0;        // the 1×1 white texture of solid colour
        int maxSize = 2048;
        // Takes which texels are opaque from what was read of an upload's pixels;
        // none when the pixels may change.
        static void noteOpacity(Uploaded& u, PixelFacts&& facts, bool fixed);
        bool opaque(unsigned name) const;
        // Whether every texel of [x0, x1) × [y0, y1) of the texture is opaque.
        bool opaqueTexels(unsigned name, int x0, int y0, int x1, int y1) const;
        // Where the texture bound as that name is opaque white, for solid colour; the
        // white texture's own middle when name is that texture.
        bool whiteTexel(unsigned name, float& u, float& v) const;
        std::int64_t bytes() const;
    };

    // Filtered layers kept for later frames, known by what they were drawn from.
    // Small ones share one surface, so that they draw together.
    struct KeptLayers {
        static constexpr int kSharedSide = 1024;
        struct Picture {
            std::uint64_t key = 0;
            GlFramebuffer* buffer = nullptr;  // its own surface, or null when in the shared one
            PixelRect shared;                 // where in the shared surface (GL's rows, bottom up)
            std::uint64_t lastFrame = 0;
        };
        std::vector<Picture> pictures;
        // The surface that small pictures share, its packer, the area of pictures
        // dropped from it since it was last emptied, and whether one found no room.
        std::unique_ptr<GlFramebuffer> shared;
        ShelfPacker packer{kSharedSide, kSharedSide};
        long deadArea = 0;
        bool crowded = false;
        // Where a picture of w × h goes in the shared surface; false when it does not fit.
        bool placeShared(int w, int h, PixelRect& at, GlStateCache& gl);
        // Drops the pictures not drawn in this frame (all of them, and the idle
        // surfaces too, when all is set).
        void drop(bool all, std::uint64_t frame, LayerPool& layers);
        // How many pictures have surfaces of their own.
        std::ptrdiff_t ownSurfaces() const;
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
    // Whether a quad of the texture samples opaque texels only (GlFill.cpp).
    bool samplesOpaque(unsigned name, const Rect& uv, bool smooth) const;
    // Whether a smooth quad of the texture shows the same sampled nearest: each
    // axis either lies texel on pixel or is stretched along runs of equal texels.
    // flat tells which of the two made it so.
    bool nearestSame(unsigned name, const Quad& q, const Letterbox& map, bool& flat) const;
    // Adds quads that go to one batch: drawQuads splits its quads into such groups.
    // needsSmooth: whether some of them shows otherwise sampled nearest.
    void addQuads(const Texture* texture, unsigned name, std::span<const Quad> quads, BlendMode mode, bool smooth,
                  bool needsSmooth, bool dropClear);
    void drawBatch(const Pending& b);
    // Binds a layer's surface and clears it, the first time it is needed.
    void realize(std::size_t index);
    void bindTarget(std::size_t index);
    // The batch that count quads of a texture covering box go to, and their slot.
    // Solid colour (texture the white one) may go to any batch with white in a texture.
    // anyWhite false keeps solid colour to batches of the white texture.
    Placement place(unsigned texture, BlendMode mode, bool smooth, std::size_t count, const Box& box,
                    bool anyWhite = true);
    void noteContent(const Box& box);
    void applyScissor(const Target& t);
    // Puts the clip into GL's scissor, drawing what is pending first (GlClips.cpp).
    void useScissor();
    // The quads cut to the part of the clip that GL's scissor does not hold: those
    // outside left out, upright ones across its edge cut there. False when one
    // across it is not upright (the scissor must hold the clip then).
    bool clipToScissor(std::span<const Quad> quads, std::span<const Quad>& out);
    void pushStencil(const std::function<void()>& draw);
    void fillPixels(const Target& t, const PixelRect& r);
    PixelRect toPixels(const Target& t, const Rect& design, bool outward) const;

    // Filter passes.
    void pass(const GlProgram& p, GlFramebuffer& from, GlFramebuffer& to, int w, int h, BlendMode mode, double dx = 0,
              double dy = 0, bool clear = true, int atX = 0, int atY = 0);
    GlFramebuffer* blurred(GlFramebuffer& src, int w, int h, const Filter& f, bool tint);
    // What a layer's pending batches, its target and its filters draw; 0 when
    // something in them cannot be named (a texture that is no picture).
    std::uint64_t layerKey(const Target& t, const std::vector<Filter>& filters) const;

    bool saving(Saving s) const { return (savings_ & s) != 0; }

    bool ok_ = false;
    int slots_ = kSlots;
    GlPrograms programs_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned samplers_[2] = {0, 0};  // nearest, smooth
    GlStateCache gl_;

    // The surfaces drawn into, the window's first, and the one whose framebuffer is bound.
    std::vector<Target> targets_;
    static constexpr std::size_t kNoTarget = ~std::size_t{0};
    std::size_t boundTarget_ = kNoTarget;

    Batches batches_;
    MaskState mask_;
    TextureTable textures_;
    LayerPool layers_{gl_};
    KeptLayers kept_;
    FrameCounts counts_;
    std::uint64_t frame_ = 0;
    bool waitForPictures_ = true;
    unsigned savings_ = kAllSavings;

    // Storage kept between frames: of dropHidden, and of clipToScissor.
    std::vector<Cover> covers_;
    std::vector<Vertex> rewritten_;
    std::vector<Quad> clipped_;
};

}  // namespace orl
