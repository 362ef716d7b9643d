// 5,000 rotating 32-pixel sprites drawn three ways, each frame ending in glFinish:
// through our display list and renderer, through SDL_Renderer, and as one
// prebuilt draw call that rotates in the vertex shader (the floor for this GPU).

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/GlRenderer.h"

namespace {

using namespace orl;

// rawGl addresses its vertices with 16-bit indices, four per sprite: 5,000 sprites need 20,000
// vertices, and a count above 16,384 would wrap past 65,535.
constexpr int kSprites = 5000;
constexpr int kSize = 32;
constexpr int kWidth = 720, kHeight = 1280;
constexpr double kTurnPerFrame = 0.02;  // radians

struct Sprite {
    float x, y, phase;
};

// The fixed seed makes each call return the same list, so the three cases draw the same sprites at
// the same places and starting angles. Braced initialisers are evaluated left to right, which
// keeps the order of the draws from the generator fixed too.
std::vector<Sprite> sprites() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(0, kWidth), py(0, kHeight), ph(0, 6.2831853f);
    std::vector<Sprite> out(kSprites);
    for (Sprite& s : out) s = {px(rng), py(rng), ph(rng)};
    return out;
}

// A soft disc with a bright rim, premultiplied.
std::vector<std::uint8_t> spritePixels(bool premultiplied) {
    std::vector<std::uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance of the pixel's centre from the middle of the square, in radii. Corner pixel
            // (0, 0) is 15.5 off on both axes, so d is about 21.9 / 16 = 1.37.
            const double d = std::hypot(x + 0.5 - kSize / 2.0, y + 0.5 - kSize / 2.0) / (kSize / 2.0);
            // Fully opaque up to d = 0.2, then a linear fade: 0.2 is left at d = 1 and nothing
            // from d = 1.2, so the corner pixels are clear.
            const double a = std::clamp(1.2 - d, 0.0, 1.0);
            const double k = premultiplied ? a : 1;
            std::uint8_t* p = px.data() + (y * kSize + x) * 4;
            p[0] = static_cast<std::uint8_t>(255 * k);
            // Green climbs from 100 in the middle towards 255 as d nears 1, which makes the rim;
            // from d = 1 outwards the factor (d < 1) is 0 and it drops back to 100.
            p[1] = static_cast<std::uint8_t>((100 + 155 * d * (d < 1)) * k);
            p[2] = static_cast<std::uint8_t>(40 * k);
            p[3] = static_cast<std::uint8_t>(255 * a);
        }
    return px;
}

// The GL side every case shares: an offscreen window of design size and its context.
struct Gl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The order matters: SDL reads the video driver hint in SDL_Init, and the GL attributes apply
    // to windows and contexts made after they are set. ES 3.0 is what the "#version 300 es"
    // shaders need. If the window fails, context stays null and use() reports it.
    Gl() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
    }
    // Called at the start of each case, because sdlRenderer makes another context current while it
    // runs.
    bool use() const { return context && SDL_GL_MakeCurrent(window, context) == 0; }
};

// Built on the first call and then shared, so GL state set by one case can still be in force when
// the next one starts.
Gl& gl() {
    static Gl g;
    return g;
}

void ours(benchmark::State& state) {
    if (!gl().use()) return state.SkipWithError("no GL context");
    VirtualClock clock;
    Loop loop(clock);
    auto renderer = std::make_unique<GlRenderer>();
    renderer->setTarget(0, kWidth, kHeight);
    Stage stage;
    auto texture = std::make_shared<Texture>(kSize, kSize, spritePixels(true), "sprite");
    // Plain pointers to nodes added to the stage, valid while the stage holds them; the timed loop
    // uses them to turn the sprites without searching the tree.
    std::vector<Image*> images;
    for (const Sprite& s : sprites()) {
        auto& img = stage.root().add<Image>(TextureRegion::whole(texture));
        img.moveTo(s.x, s.y).setPivot(kSize / 2.0, kSize / 2.0);
        img.rotation = s.phase;
        images.push_back(&img);
    }
    for (auto _ : state) {
        for (Image* img : images) img->rotation += kTurnPerFrame;
        stage.render(*renderer);
        glFinish();
    }
    state.counters["draws"] = renderer->drawCalls();
    images.clear();
}

void sdlRenderer(benchmark::State& state) {
    if (!gl().use()) return state.SkipWithError("no GL context");
    // SDL_Renderer gets a window and context of its own, so its cached GL state cannot be upset by
    // calls made on the shared context.
    SDL_Window* window = SDL_CreateWindow("sdl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) return state.SkipWithError(SDL_GetError());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    // The label records the driver SDL really chose, since the render driver hint is a request
    // that it may not follow.
    state.SetLabel(info.name);
    // Straight alpha here: SDL_BLENDMODE_BLEND multiplies the colour by alpha itself, and
    // premultiplied pixels would be multiplied twice and darken at the soft edge.
    std::vector<std::uint8_t> px = spritePixels(false);
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    SDL_UpdateTexture(tex, nullptr, px.data(), kSize * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    std::vector<Sprite> all = sprites();
    double turn = 0;
    for (auto _ : state) {
        turn += kTurnPerFrame;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Sprite& s : all) {
            // SDL places a copy by its top left corner, so half the size is taken off the centre.
            // The null centre passed below then turns it about the middle of this rectangle.
            const SDL_FRect dst{s.x - kSize / 2.0f, s.y - kSize / 2.0f, float(kSize), float(kSize)};
            // SDL wants degrees: one frame's 0.02 radians is about 1.15 degrees.
            SDL_RenderCopyExF(r, tex, nullptr, &dst, (s.phase + turn) * 180.0 / M_PI, nullptr, SDL_FLIP_NONE);
        }
        // SDL_Renderer queues its copies. Without this flush they might not have reached GL yet,
        // and glFinish would have nothing of this frame to wait for.
        SDL_RenderFlush(r);
        glFinish();  // SDL_Renderer's context is the current one here
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
}

// The corner is turned in pixels and divided by the window size afterwards, so sprites stay square
// in a window that is not. The y axis is flipped on the way: pixel (0, 0) becomes (-1, 1) and
// (720, 1280) becomes (1, -1).
constexpr const char* kRawVertex = R"(#version 300 es
layout(location = 0) in vec2 a_centre;
layout(location = 1) in vec2 a_corner;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_phase;
uniform float u_turn;
uniform vec2 u_size;
out vec2 v_uv;
void main() {
    float t = a_phase + u_turn;
    vec2 p = a_centre + mat2(cos(t), sin(t), -sin(t), cos(t)) * a_corner;
    gl_Position = vec4(p.x / u_size.x * 2.0 - 1.0, 1.0 - p.y / u_size.y * 2.0, 0.0, 1.0);
    v_uv = a_uv;
})";
constexpr const char* kRawFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
out vec4 o;
void main() { o = texture(u_tex, v_uv); })";

GLuint shader(GLenum kind, const char* src) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

void rawGl(benchmark::State& state) {
    if (!gl().use()) return state.SkipWithError("no GL context");
    // One corner of a sprite. The centre and phase are repeated in its four corners because the
    // shader sees a single vertex at a time; ox and oy are the corner's offset before turning.
    struct V {
        float cx, cy, ox, oy, u, v, phase;
    };
    std::vector<V> verts;
    std::vector<std::uint16_t> idx;
    const float h = kSize / 2.0f;
    for (const Sprite& s : sprites()) {
        const auto base = static_cast<std::uint16_t>(verts.size());
        verts.push_back({s.x, s.y, -h, -h, 0, 0, s.phase});
        verts.push_back({s.x, s.y, h, -h, 1, 0, s.phase});
        verts.push_back({s.x, s.y, -h, h, 0, 1, s.phase});
        verts.push_back({s.x, s.y, h, h, 1, 1, s.phase});
        // Two triangles sharing the diagonal between corners 1 and 2, both wound the same way. The
        // second sprite has base 4 and gets 4, 5, 6, 6, 5, 7.
        for (int k : {0, 1, 2, 2, 1, 3}) idx.push_back(static_cast<std::uint16_t>(base + k));
    }
    GLuint prog = glCreateProgram();
    GLuint vs = shader(GL_VERTEX_SHADER, kRawVertex), fs = shader(GL_FRAGMENT_SHADER, kRawFragment);
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    glUseProgram(prog);
    glUniform2f(glGetUniformLocation(prog, "u_size"), kWidth, kHeight);
    const GLint turnAt = glGetUniformLocation(prog, "u_turn");
    GLuint vao = 0, vbo = 0, ibo = 0, tex = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(V)), verts.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &ibo);
    // The vertex array must be bound already, as it records this index buffer binding. The
    // attribute pointers below likewise capture the array buffer bound when they are set.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 2), idx.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(V);
    for (GLuint i = 0; i < 4; ++i) glEnableVertexAttribArray(i);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, cx)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, ox)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, u)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(V, phase)));
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    const std::vector<std::uint8_t> px = spritePixels(true);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // From here to the clear colour the state is set outright, since the shared context may carry
    // over what an earlier case left.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Matches premultiplied pixels: the source is added as it is, over a background dimmed by its
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    float turn = 0;
    for (auto _ : state) {
        turn += static_cast<float>(kTurnPerFrame);
        glClear(GL_COLOR_BUFFER_BIT);
        glUniform1f(turnAt, turn);
        glDrawElements(GL_TRIANGLES, GLsizei(idx.size()), GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
    glDeleteTextures(1, &tex);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
    // Both are still attached, so GL only marks them and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    glDeleteProgram(prog);
}

}  // namespace

// Wall time is measured because waiting for the GPU in glFinish need not show up as CPU time.
BENCHMARK(ours)->Name("Sprites/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(sdlRenderer)->Name("Sprites/sdl_renderer")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawGl)->Name("Sprites/raw_gl")->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
