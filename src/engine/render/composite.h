#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A window's pixels made in memory, the top row first, each as blue, green, red and alpha: the order of the driver's
/// own window, so that it copies them in as they are.
struct WindowPicture {
    /// Its memory is not faulted in until it is drawn.
    WindowPicture(int columns, int rows);

    int width;
    int height;
    std::unique_ptr<std::uint8_t[]> bgra;

    std::size_t Bytes() const { return std::size_t(width) * height * 4; }
};

/// Draws a painted list into `picture` as the renderer draws a window's first picture: over `ground`, the list's space
/// of `size` into `viewport` (in the window's pixels, from its bottom left corner), each texture's first level sampled
/// between its four nearest texels, the same materials and the same blending. It needs no GL, so that the first
/// picture is made while the window still opens, on side threads; its pages are waited for, and kept for their
/// uploads.
void Composite(const DrawList& list, Vec2 size, const Rect& viewport, Color ground, WindowPicture& picture);

}  // namespace engine
