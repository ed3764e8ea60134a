#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// A one-channel picture that may change after it was first drawn: a page of glyphs, a cover's holes.
struct AlphaSheet {
    AlphaSheet(int columns, int rows) : width(columns), height(rows), values(std::size_t(columns) * rows) {}

    /// Asks for the rows from `begin` up to `end` to be uploaded again.
    void MarkChanged(int begin, int end);

    int width;
    int height;
    std::vector<std::uint8_t> values;
    int changedBegin = 0;
    int changedEnd = 0;
    /// The renderer's copy.
    std::shared_ptr<void> uploaded;
};

/// What a shape samples: a texture, an alpha sheet, or nothing for a plain colour.
struct DrawSource {
    Texture* texture = nullptr;
    AlphaSheet* sheet = nullptr;

    bool operator==(const DrawSource&) const = default;
};

/// A vertex as the shader reads it. Materials are all vertex data, so that changing one never ends a batch.
struct DrawVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    /// Premultiplied; an alpha of 0 therefore adds light.
    std::array<std::uint8_t, 4> color{};
    /// Which of the batch's sources it samples.
    float slot = 0;
    /// 0 shows the texel, 1 the texel in grey, and -1 the colour at an opacity of texel alpha * gain + bias.
    float mode = 0;
    float gain = 0;
    float bias = 0;
};

/// One draw call.
struct DrawBatch {
    static constexpr int kMaxSources = 8;

    std::array<DrawSource, kMaxSources> sources{};
    int sourceCount = 0;
    /// True while every vertex has mode 0, which a cheaper shader can draw.
    bool texelsOnly = true;
    int firstVertex = 0;
    int firstIndex = 0;
    int indexCount = 0;
};

/// A frame's triangles in screen pixels, already clipped, in drawing order and cut into batches. It needs no GL.
/// It does not own its sources, so it is drawn before the scene changes again.
class DrawList {
public:
    /// The target's pixels to a screen pixel, which keeps text sharp in a scaled window.
    float density = 1;
    /// How many sources a batch may mix, up to DrawBatch::kMaxSources.
    int sourcesPerBatch = DrawBatch::kMaxSources;

    void Clear();
    /// Adds a convex polygon whose vertices share one mode.
    void Add(DrawSource source, std::span<const DrawVertex> polygon);

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    /// Counted from the first vertex of their batch.
    const std::vector<std::uint16_t>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }

private:
    int SlotFor(DrawSource source, int vertexCount);

    std::vector<DrawVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace engine
