#include "engine/render/gl/shader.h"

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
uniform vec2 toClipSpace;
attribute vec4 positionAndUv;
attribute vec4 color;
attribute vec4 sampling;
varying vec2 uv;
varying vec4 tint;
varying vec4 how;
void main() {
    gl_Position = vec4(positionAndUv.xy * toClipSpace - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    tint = color;
    how = sampling;
})";

// `how` is a vertex's slot, mode, gain and bias. The negative bias keeps a slightly shrunk sprite on its sharpest
// level.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D sources[SOURCES];
varying vec2 uv;
varying vec4 tint;
varying vec4 how;
#define SAMPLE(slot) texture2D(sources[slot], uv, -0.5)
void main() {
    vec4 texel = PICK;
#if !TEXELS_ONLY
    if (how.y > 0.5) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    if (how.y < -0.5) texel = vec4(clamp(texel.a * how.z + how.w, 0.0, 1.0));
#endif
    gl_FragColor = texel * tint;
})";

/// The expression that samples the vertex's own source; this GLSL cannot index samplers by a variable.
std::string PickExpression(int sources) {
    std::string pick;
    for (int slot = 0; slot + 1 < sources; ++slot) pick += Format("how.x < {0}.5 ? SAMPLE({0}) : ", slot);
    return pick + Format("SAMPLE({})", sources - 1);
}

void AttachStage(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shader Shader::Build(int sources, bool texelsOnly) {
    const std::string fragment = Format("#define SOURCES {}\n#define TEXELS_ONLY {}\n#define PICK {}\n{}", sources,
                                        int(texelsOnly), PickExpression(sources), kFragmentSource);
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, kVertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragment.c_str());
    glBindAttribLocation(program, kPositionAndUv, "positionAndUv");
    glBindAttribLocation(program, kColor, "color");
    glBindAttribLocation(program, kSampling, "sampling");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw Error(Format("The graphics driver refused the game's shader: {}", std::string(reason)));
    }

    glUseProgram(program);
    for (int slot = 0; slot < sources; ++slot) {
        glUniform1i(glGetUniformLocation(program, Format("sources[{}]", slot).c_str()), slot);
    }
    return {program, glGetUniformLocation(program, "toClipSpace")};
}

}  // namespace engine
