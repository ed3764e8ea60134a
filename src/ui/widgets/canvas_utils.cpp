/*
 * Compares the screen with the layout on each axis and fits the canvas by the axis that needs the
 * larger scale.
 */
#include "ui/widgets/canvas_utils.h"

COMPONENT_FIELDS(CanvasUtils);

void CanvasUtils::Awake() {
    canvasScaler = GetComponent<Canvas>();
    const Vec2 screen = Screen::Size();
    const bool narrower = screen.x / Screen::kLayoutWidth < screen.y / Screen::kLayoutHeight;
    canvasScaler->match = narrower ? Canvas::Match::Height : Canvas::Match::Width;
    canvasScaler->FitToScreen();
    Layout::Rebuild(node());
}
