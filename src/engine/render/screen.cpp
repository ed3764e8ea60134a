/*
 * Keeps the screen's size, safe area, frame rate and wake flag in file-level variables; the layout
 * figures are worked out anew from the size at each call.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/fresh_start.h"

namespace engine {
namespace {

Vec2 size{Screen::kLayoutWidth, Screen::kLayoutHeight};
Rect safeArea{{}, {Screen::kLayoutWidth, Screen::kLayoutHeight}};
int targetFrameRate = 60;
bool keptAwake = false;

// Repeats the initial values above, so a changed default has to change in both places.
const FreshStart::Hook launchScreen(
    [] {
        size = {Screen::kLayoutWidth, Screen::kLayoutHeight};
        safeArea = {{}, size};
        targetFrameRate = 60;
        keptAwake = false;
    },
    FreshStart::Phase::Engine);

}  // namespace

int Screen::Width() {
    return int(size.x);
}
int Screen::Height() {
    return int(size.y);
}
Vec2 Screen::Size() {
    return size;
}
Rect Screen::SafeArea() {
    return safeArea;
}

float Screen::LayoutScale() {
    return std::min(size.x / kLayoutWidth, size.y / kLayoutHeight);
}

Vec2 Screen::LayoutSize() {
    // Compares the aspect ratios without dividing. 2560x1600 is narrower than 16:9, so the width
    // stays 1920 and the height becomes 1600 * 1920 / 2560 = 1200.
    if (size.x * kLayoutHeight < size.y * kLayoutWidth) return {kLayoutWidth, size.y * kLayoutWidth / size.x};
    return {size.x * kLayoutHeight / size.y, kLayoutHeight};
}

int Screen::TargetFrameRate() {
    return targetFrameRate;
}
void Screen::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}
bool Screen::KeepAwake() {
    return keptAwake;
}
void Screen::SetKeepAwake(bool keepAwake) {
    keptAwake = keepAwake;
}

void Screen::SetSize(int width, int height) {
    // At least 1, because LayoutSize divides by the width or the height. Call SetSafeArea after
    // this, not before.
    size = {float(std::max(width, 1)), float(std::max(height, 1))};
    safeArea = {{}, size};
}

void Screen::SetSafeArea(Rect area) {
    safeArea = area;
}

}  // namespace engine
