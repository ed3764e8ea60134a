#include "engine/render/gl/shader.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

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

std::string DriverSays(GLenum question) {
    const auto* answer = reinterpret_cast<const char*>(glGetString(question));
    return answer ? answer : "";
}

bool IsLinked(GLuint program) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

/// What the driver made of a program before, kept in the cache folder: loading it back costs a fraction of compiling
/// it, which the first picture would wait for. Each program has its own file, which begins with what it was made from
/// (the driver and the program's text), so that what another driver or another text made is made anew. Compared whole
/// rather than hashed: the first hash of a launch would start the cryptography library on the first picture's path.
class ProgramBinaries {
public:
    /// In the current context. Without the driver's support it keeps nothing.
    ProgramBinaries(const std::string& name, const std::string& vertex, const std::string& fragment) {
        GLint formats = 0;
        if (DriverSays(GL_EXTENSIONS).find("GL_OES_get_program_binary") != std::string::npos) {
            glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS_OES, &formats);
        }
        get_ = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        load_ = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
        if (formats <= 0 || !get_ || !load_) return;
        madeFrom_ = DriverSays(GL_VENDOR) + '\n' + DriverSays(GL_RENDERER) + '\n' + DriverSays(GL_VERSION) + '\n' +
                    vertex + '\n' + fragment + '\0';
        path_ = Files::Join(Files::CacheFolder(), "programs/" + name);
    }

    /// True when the program was made from what was kept. Anything that the driver refuses is made anew.
    bool Load(GLuint program) const {
        const std::optional<std::string> kept = path_ ? Files::TryRead(*path_) : std::nullopt;
        if (!kept || !kept->starts_with(madeFrom_) || kept->size() <= madeFrom_.size() + sizeof(GLenum)) return false;
        const char* format = kept->data() + madeFrom_.size();
        GLenum binaryFormat = 0;
        std::memcpy(&binaryFormat, format, sizeof binaryFormat);
        const char* binary = format + sizeof binaryFormat;
        load_(program, binaryFormat, binary, GLint(kept->data() + kept->size() - binary));
        return IsLinked(program);
    }

    void Keep(GLuint program) const {
        GLint length = 0;
        if (path_) glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
        if (length <= 0) return;
        std::string bytes = madeFrom_ + std::string(sizeof(GLenum) + size_t(length), '\0');
        char* format = bytes.data() + madeFrom_.size();
        GLenum binaryFormat = 0;
        GLsizei written = 0;
        get_(program, length, &written, &binaryFormat, format + sizeof binaryFormat);
        std::memcpy(format, &binaryFormat, sizeof binaryFormat);
        bytes.resize(madeFrom_.size() + sizeof binaryFormat + size_t(written));
        if (written > 0) Files::WriteCache(*path_, bytes);
    }

private:
    std::string madeFrom_;
    std::optional<std::string> path_;
    PFNGLGETPROGRAMBINARYOESPROC get_ = nullptr;
    PFNGLPROGRAMBINARYOESPROC load_ = nullptr;
};

}  // namespace

Shader Shader::Build(int sources, bool texelsOnly) {
    const std::string fragment = Format("#define SOURCES {}\n#define TEXELS_ONLY {}\n#define PICK {}\n{}", sources,
                                        int(texelsOnly), PickExpression(sources), kFragmentSource);
    const GLuint program = glCreateProgram();
    const ProgramBinaries binaries(Format("{}-{}", sources, int(texelsOnly)), kVertexSource, fragment);
    if (!binaries.Load(program)) {
        AttachStage(program, GL_VERTEX_SHADER, kVertexSource);
        AttachStage(program, GL_FRAGMENT_SHADER, fragment.c_str());
        glBindAttribLocation(program, kPositionAndUv, "positionAndUv");
        glBindAttribLocation(program, kColor, "color");
        glBindAttribLocation(program, kSampling, "sampling");
        glLinkProgram(program);
        if (IsLinked(program)) binaries.Keep(program);
    }
    if (!IsLinked(program)) {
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
