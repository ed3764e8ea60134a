/*
 * Converts between screen pixels, world units and a node's own space. The world's height is fixed,
 * so the screen's height sets the scale and its width decides how much world is seen.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace engine {

float Camera::PixelsPerUnit() {
    return Screen::Size().y / kWorldHeight;
}
Vec2 Camera::WorldSize() {
    return Screen::Size() / PixelsPerUnit();
}

Vec2 Camera::WorldToScreen(Vec2 world) {
    return View().Apply(world);
}
Vec2 Camera::ScreenToWorld(Vec2 screen) {
    // Undoes View by hand, so the two must change together: on a 1600 by 900 screen, pixel (800,
    // 450) is the world's origin.
    return (screen - Screen::Size() / 2) / PixelsPerUnit();
}
Vec2 Camera::ScreenToLocal(const Node& node, Vec2 screen) {
    return node.WorldToLocal(ScreenToWorld(screen));
}
Vec2 Camera::LocalToScreen(const Node& node, Vec2 local) {
    return WorldToScreen(node.LocalToWorld(local));
}
Rect Camera::ScreenRect(const Node& node) {
    return View().Bounds(node.WorldRect());
}

Affine Camera::View() {
    return {{PixelsPerUnit(), 0}, {0, PixelsPerUnit()}, Screen::Size() / 2};
}

}  // namespace engine
