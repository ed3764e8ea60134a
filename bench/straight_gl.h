#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/shader.h"

namespace bench {

/// The floor under a drawn frame: the same vertices and textures handed straight to GL, with none of the game's
/// work. It keeps copies of its own, so the renderer's are never touched.
class StraightGl {
public:
    StraightGl();
    StraightGl(const StraightGl&) = delete;
    StraightGl& operator=(const StraightGl&) = delete;
    ~StraightGl();

    /// Uploads what it has not seen yet; drawing alone is timed, so call this first.
    void Prepare(const engine::DrawList& list);
    /// Clears and draws the list into the current framebuffer, and waits until GL is done.
    void Draw(const engine::DrawList& list, engine::Vec2 size);

private:
    unsigned TextureFor(const engine::DrawSource& source);
    const engine::Shader& ShaderFor(const engine::DrawBatch& batch);

    unsigned buffers_[2] = {};
    /// By source. A source that died and whose memory was reused would only sample the wrong pixels.
    std::map<const void*, unsigned> textures_;
    engine::Shader shaders_[2][2];
};

}  // namespace bench
