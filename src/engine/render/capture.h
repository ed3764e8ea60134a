#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

class Node;

/// Pictures of the scene as it is now. With no window, the first one starts an offscreen GL context.
class Capture {
public:
    /// The screen, `scale` times as large. Throws std::runtime_error when there is no GL.
    static Picture OfScreen(int scale = 1);
    /// A node's rectangle and what is under it, alone on a transparent ground, a pixel to each of its own units.
    static Picture OfNode(Node& node);
    /// The bytes of a picture file.
    static std::string EncodePng(const Picture& picture);
    static std::string EncodeJpeg(const Picture& picture, int quality = 75);
    /// Writes the screen as a PNG. False, with the reason logged, when it could not be drawn or written.
    static bool SaveScreen(const std::string& path, int scale = 1);
};

}  // namespace engine
