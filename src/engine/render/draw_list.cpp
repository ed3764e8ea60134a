/*
 * Gathers a frame's polygons into shared vertex and index arrays, cut into as few batches as the
 * limits on vertices and sources allow without reordering. Adding a polygon first settles its
 * batch and slot, then appends its vertices and triangles to that last batch; earlier batches are
 * not touched again.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kVerticesPerBatch = 65535;  // what 16-bit indices reach

}  // namespace

// An empty range means nothing is pending, so its old begin must not count: from 0..0, marking
// 10..20 gives 10..20, and then 5..8 widens it to 5..20.
void AlphaSheet::MarkChanged(int begin, int end) {
    changedBegin = changedBegin == changedEnd ? begin : std::min(changedBegin, begin);
    changedEnd = std::max(changedEnd, end);
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

int DrawList::SlotFor(DrawSource source, int vertexCount) {
    const bool plain = source == DrawSource{};
    if (!batches_.empty() && int(vertices_.size()) - batches_.back().firstVertex + vertexCount <= kVerticesPerBatch) {
        DrawBatch& batch = batches_.back();
        // A plain colour needs no source, so it joins whichever batch is open and takes no slot.
        if (plain) return 0;
        for (int slot = 0; slot < batch.sourceCount; ++slot) {
            if (batch.sources[slot] == source) return slot;
        }
        if (batch.sourceCount < sourcesPerBatch) {
            batch.sources[batch.sourceCount] = source;
            return batch.sourceCount++;
        }
    }
    DrawBatch& batch = batches_.emplace_back();
    batch.firstVertex = int(vertices_.size());
    batch.firstIndex = int(indices_.size());
    if (!plain) batch.sources[batch.sourceCount++] = source;
    return 0;
}

void DrawList::Add(DrawSource source, std::span<const DrawVertex> polygon) {
    const int count = int(polygon.size());
    if (count < 3) return;
    // This must come first: it may open a new batch, on which the two lines below depend.
    const float slot = float(SlotFor(source, count));
    DrawBatch& batch = batches_.back();
    const int first = int(vertices_.size()) - batch.firstVertex;
    for (const DrawVertex& vertex : polygon) vertices_.emplace_back(vertex).slot = slot;
    // A fan around the first vertex: five corners give (0,1,2), (0,2,3) and (0,3,4), nine indices.
    for (int corner = 2; corner < count; ++corner) {
        for (const int index : {first, first + corner - 1, first + corner}) indices_.push_back(std::uint16_t(index));
    }
    batch.indexCount += 3 * (count - 2);
    batch.texelsOnly = batch.texelsOnly && polygon.front().mode == 0;
}

}  // namespace engine
