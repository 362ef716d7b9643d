#include "platform/render/GlPrograms.h"

#include <GLES3/gl3.h>

#include <string>

#include "platform/core/Log.h"

namespace orl {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_slot;
uniform vec4 u_proj;
out vec2 v_uv;
// A quad has one colour and one texture: no need to interpolate them.
flat out vec4 v_color;
flat out int v_slot;
void main() {
    gl_Position = vec4(a_pos * u_proj.xy + u_proj.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_slot = int(a_slot + 0.5);
})";

// The quad programs: with several texture slots a quad samples the texture of its
// own. A sampler array takes only constant indices, hence the tests; the slot is
// the same over a quad, so a GPU runs one branch. A software rasteriser runs them
// all, which is why it gets one slot and the plain lookup.
constexpr const char* kPickMany = R"(
uniform sampler2D u_tex[8];
flat in int v_slot;
vec4 pick(vec2 uv) {
    if (v_slot == 0) return texture(u_tex[0], uv);
    if (v_slot == 1) return texture(u_tex[1], uv);
    if (v_slot == 2) return texture(u_tex[2], uv);
    if (v_slot == 3) return texture(u_tex[3], uv);
    if (v_slot == 4) return texture(u_tex[4], uv);
    if (v_slot == 5) return texture(u_tex[5], uv);
    if (v_slot == 6) return texture(u_tex[6], uv);
    return texture(u_tex[7], uv);
}
)";
constexpr const char* kPickOne = R"(
uniform sampler2D u_tex;
vec4 pick(vec2 uv) { return texture(u_tex, uv); }
)";

constexpr const char* kQuad = R"(
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o;
void main() { o = pick(v_uv) * v_color; })";

// Most pictures are drawn untinted and opaque: the colour need not be fetched.
constexpr const char* kPlain = R"(
in vec2 v_uv;
out vec4 o;
void main() { o = pick(v_uv); })";

// Plain colour samples nothing.
constexpr const char* kSolid = R"(#version 300 es
precision mediump float;
flat in vec4 v_color;
out vec4 o;
void main() { o = v_color; })";

// Masks keep the pixels that are more than half opaque.
constexpr const char* kMask = R"(
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o;
void main() {
    o = pick(v_uv) * v_color;
    if (o.a < 0.5) discard;
})";

// Premultiplied colour stays premultiplied: the luminance of c·a is a·luminance(c).
constexpr const char* kSaturation = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
uniform float u_amount;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o;
void main() {
    vec4 c = texture(u_tex, v_uv);
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = clamp(mix(vec3(l), c.rgb, u_amount), 0.0, c.a);
    o = c * v_color;
})";

// One axis of a Gaussian blur. With u_tintMode the result is the tint times the
// blurred coverage (glow and shadow).
constexpr const char* kBlur = R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec2 u_step;
uniform int u_radius;
uniform float u_sigma;
uniform vec4 u_tint;
uniform int u_tintMode;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    float k = -0.5 / (u_sigma * u_sigma);
    for (int i = -u_radius; i <= u_radius; ++i) {
        float w = exp(float(i * i) * k);
        sum += texture(u_tex, v_uv + u_step * float(i)) * w;
        total += w;
    }
    sum /= total;
    o = u_tintMode == 1 ? clamp(u_tint * sum.a, 0.0, 1.0) : sum;
})";

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(s, sizeof text, nullptr, text);
        log::error("shader does not compile: {}", text);
    }
    return s;
}

bool link(GlProgram& p, const char* fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(p.id, sizeof text, nullptr, text);
        log::error("shader program does not link: {}", text);
        return false;
    }
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.proj = at("u_proj");
    p.tex = at("u_tex");
    p.amount = at("u_amount");
    p.step = at("u_step");
    p.radius = at("u_radius");
    p.sigma = at("u_sigma");
    p.tint = at("u_tint");
    p.tintMode = at("u_tintMode");
    glUseProgram(p.id);
    if (glGetUniformLocation(p.id, "u_tex[1]") >= 0) {
        // A batch program: unit i behind slot i.
        const GLint units[8] = {0, 1, 2, 3, 4, 5, 6, 7};
        glUniform1iv(p.tex, 8, units);
    } else {
        glUniform1i(p.tex, 0);
    }
    return true;
}

}  // namespace

GlPrograms::GlPrograms(int slots) {
    const auto batch = [slots](const char* body) {
        return std::string("#version 300 es\nprecision mediump float;\n") + (slots > 1 ? kPickMany : kPickOne) + body;
    };
    ok_ = link(quad, batch(kQuad).c_str()) && link(plain, batch(kPlain).c_str()) && link(solid, kSolid) &&
          link(mask, batch(kMask).c_str()) && link(saturation, kSaturation) && link(blur, kBlur);
}

GlPrograms::~GlPrograms() {
    for (const GlProgram* p : {&quad, &plain, &solid, &mask, &saturation, &blur})
        if (p->id) glDeleteProgram(p->id);
}

}  // namespace orl
