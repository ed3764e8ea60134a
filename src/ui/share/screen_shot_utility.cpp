/*
 * Captures a part of the interface and hands the picture to a callback. Begin puts each request on
 * a node of its own, Start launches Take, and Take waits for the end of the frame, makes the
 * picture, calls back and destroys the node, so captures share no state.
 */
#include "ui/share/screen_shot_utility.h"

#include "engine/render/camera.h"
#include "engine/render/capture.h"

COMPONENT_FIELDS(ScreenShotUtility);

void ScreenShotUtility::GetScreenShot(Ref<Node> rect, Done callback) {
    Begin(rect, std::move(callback), ShotType::Simple);
}

void ScreenShotUtility::GetScreenShotEx(Ref<Node> rect, Done callback) {
    Begin(rect, std::move(callback), ShotType::Extension);
}

void ScreenShotUtility::Begin(Ref<Node> rect, Done callback, ShotType type) {
    Ref<Node> holder = Node::Create("ScreenShot");
    auto shot = holder->AddComponent<ScreenShotUtility>();
    shot->m_Rect = rect;
    shot->m_Callback = std::move(callback);
    shot->m_Type = type;
}

void ScreenShotUtility::Start() {
    StartRoutine(Take());
}

Routine ScreenShotUtility::Take() {
    if (m_Type == ShotType::Extension && m_Rect && !m_Rect->IsActiveSelf()) m_Rect->SetActive(true);
    co_await EndOfFrame();
    Picture picture;
    if (m_Rect) {
        picture = m_Type == ShotType::Simple ? Crop(Capture::OfScreen(1), Camera::ScreenRect(*m_Rect))
                                             : Capture::OfNode(*m_Rect);
    }
    // If the rect is gone by now, the callback still runs and gets an empty picture.
    if (m_Callback) m_Callback(picture);
    m_Callback = {};
    Destroy(node());
}

Picture ScreenShotUtility::Crop(const Picture& screen, Rect pixels) {
    // The right edge is clamped from left and the top from bottom, so a rectangle off the screen
    // gives a size of zero, not a negative one.
    const int left = std::clamp(RoundToInt(pixels.min.x), 0, screen.width);
    const int right = std::clamp(RoundToInt(pixels.max.x), left, screen.width);
    const int bottom = std::clamp(RoundToInt(pixels.min.y), 0, screen.height);
    const int top = std::clamp(RoundToInt(pixels.max.y), bottom, screen.height);
    Picture part{right - left, top - bottom, {}};
    part.rgba.reserve(std::size_t(part.width) * part.height * 4);
    // The picture's rows run from the top.
    for (int row = screen.height - top; row < screen.height - bottom; ++row) {
        // With a screen 100 high and a rect from y 10 to 30, rows 70 to 89 are copied.
        const auto start = screen.rgba.begin() + (std::ptrdiff_t(row) * screen.width + left) * 4;
        part.rgba.insert(part.rgba.end(), start, start + std::ptrdiff_t(part.width) * 4);
    }
    return part;
}
