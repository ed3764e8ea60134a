#pragma once

namespace engine {

/// The vertex attributes of the shader, by location.
enum ShaderAttribute : unsigned { kPositionAndUv, kColor, kSampling };

/// One variant of the game's only shader. A software renderer pays for every branch in every pixel, so a batch is
/// drawn with the smallest variant that can.
struct Shader {
    /// Compiles it in the current context, which owns it from then on. Throws Error when the driver refuses it.
    static Shader Build(int sources, bool texelsOnly);

    unsigned program = 0;
    /// The uniform that scales a position into the range 0 to 2.
    int toClipSpace = -1;
};

}  // namespace engine
