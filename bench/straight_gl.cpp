/*
 * Replays a draw list with bare GL calls: one upload of the list's vertices and indices, then one
 * draw call per batch. Textures and shaders are made when a batch first asks for them and then
 * kept, so after Prepare with the same list, Draw only looks them up. The GL context must be
 * current throughout, in the constructor and destructor too. Draw restores the two buffer bindings
 * it found, but leaves its program, textures, attribute pointers, viewport and clear colour set.
 */
#include "bench/straight_gl.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/render/texture.h"

namespace bench {
namespace {

using engine::DrawBatch;
using engine::DrawVertex;

// Core GL ES has this parameter only from version 3, so gl2.h does not declare it.
constexpr GLenum kTextureMaxLevel = 0x813D;
// Levels 0 to 2 are sampled: a picture 256 wide is read at 256, 128 or 64.
constexpr int kLastMipmap = 2;

// While a buffer is bound, GL takes its pointer arguments as byte offsets into that buffer.
const void* At(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Matches the names of Mesa's software rasterizers. A null name counts as hardware.
bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

// The same filtering as the game's, so that the floor samples as much as the game does.
void UploadPicture(const engine::Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.rgba.data());
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // ES 2 has no level limit, so the picture keeps the plain linear filter from TextureFor, which
    // needs no mipmaps.
    if (version && std::string_view(version).find("OpenGL ES 2") != std::string_view::npos) return;
    glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, kLastMipmap);
    // Blending between two mipmaps doubles the texels read, so software rendering reads from the
    // nearest level alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

StraightGl::StraightGl() {
    glGenBuffers(2, buffers_);
}

StraightGl::~StraightGl() {
    glDeleteBuffers(2, buffers_);
    for (const auto& [source, name] : textures_) glDeleteTextures(1, &name);
}

// A new texture is left bound to the active unit, but a cached one is only looked up, so Draw
// binds the result itself.
unsigned StraightGl::TextureFor(const engine::DrawSource& source) {
    const void* key = source.texture ? static_cast<const void*>(source.texture) : source.sheet;
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (source.texture) {
        UploadPicture(*source.texture->Pixels());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, source.sheet->width, source.sheet->height, 0, GL_ALPHA,
                     GL_UNSIGNED_BYTE, source.sheet->values.data());
    }
    return textures_[key] = name;
}

const engine::Shader& StraightGl::ShaderFor(const DrawBatch& batch) {
    const bool mixes = batch.sourceCount > 1;
    engine::Shader& shader = shaders_[mixes][batch.texelsOnly];
    // Program 0 means not built yet. Batches with two or more sources share a shader built for
    // kMaxSources, so at most four are ever built.
    if (!shader.program) shader = engine::Shader::Build(mixes ? DrawBatch::kMaxSources : 1, batch.texelsOnly);
    return shader;
}

void StraightGl::Prepare(const engine::DrawList& list) {
    for (const DrawBatch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.sourceCount; ++slot) TextureFor(batch.sources[slot]);
        ShaderFor(batch);
    }
}

void StraightGl::Draw(const engine::DrawList& list, engine::Vec2 size) {
    GLint arrayBuffer = 0;
    GLint elementBuffer = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);

    glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const std::span vertices(list.Vertices());
    const std::span indices(list.Indices());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.sourceCount; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            glBindTexture(GL_TEXTURE_2D, TextureFor(batch.sources[slot]));
        }
        const engine::Shader& shader = ShaderFor(batch);
        glUseProgram(shader.program);
        // Scales pixels to the 2 units that clip space spans: at a width of 800 each pixel is
        // 0.0025.
        glUniform2f(shader.toClipSpace, 2 / size.x, 2 / size.y);
        // Indices are 16 bits wide and count from the batch's own first vertex, so the attribute
        // pointers move instead: in a batch that starts at vertex 1000, index 0 reads vertex 1000.
        const std::size_t first = std::size_t(batch.firstVertex) * sizeof(DrawVertex);
        constexpr GLsizei kStride = sizeof(DrawVertex);
        glVertexAttribPointer(engine::kPositionAndUv, 4, GL_FLOAT, GL_FALSE, kStride,
                              At(first + offsetof(DrawVertex, x)));
        // Normalized, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(engine::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                              At(first + offsetof(DrawVertex, color)));
        glVertexAttribPointer(engine::kSampling, 4, GL_FLOAT, GL_FALSE, kStride,
                              At(first + offsetof(DrawVertex, slot)));
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT,
                       At(std::size_t(batch.firstIndex) * sizeof(GLushort)));
    }
    // Without this the call could return while GL still had work queued, and a timing would miss
    // it.
    glFinish();

    glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(elementBuffer));
}

}  // namespace bench
