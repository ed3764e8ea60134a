/*
 * Keeps a list of the enabled canvases and gives each root among them the size, scale and position
 * that make its node cover the camera's view. Enabling a canvas lists it and fits it at once,
 * FitAll fits the listed ones again, and disabling takes it off the list.
 */
#include "engine/render/canvas.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

const Canvas* CanvasAbove(const Canvas& canvas) {
    const Ref<Node> parent = canvas.node().Parent();
    return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

}  // namespace

COMPONENT_FIELDS(Canvas, sortingLayer, sortingOrder, overrideSorting, takesTaps);

int SortingLayerRank(std::string_view layer) {
    if (layer == "UIGameplay") return 1;
    if (layer == "UIManager") return 2;
    if (layer == "UITop") return 3;
    return 0;
}

void Canvas::SetSorting(std::string layer, int order) {
    sortingLayer = std::move(layer);
    sortingOrder = order;
    overrideSorting = true;
}

bool Canvas::IsRoot() const {
    return CanvasAbove(*this) == nullptr;
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* above = overrideSorting ? nullptr : CanvasAbove(*this);
    return above ? above->SortingCanvas() : *this;
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const Vec2 screen = Screen::Size();
    Vec2 size = Screen::LayoutSize();
    // On a 1000x1000 screen Width gives 1920x1920 and Height 1080x1080. A screen side of 0 is
    // never divided by: the layout size stays.
    if (match == Match::Width && screen.x > 0)
        size = {Screen::kLayoutWidth, Screen::kLayoutWidth * screen.y / screen.x};
    if (match == Match::Height && screen.y > 0) {
        size = {Screen::kLayoutHeight * screen.x / screen.y, Screen::kLayoutHeight};
    }
    if (node().Size() != size) node().SetSize(size);
    node().SetLocalScale(Camera::kWorldHeight / size.y);
    // The view is centred on the origin, so a pivot of (0.5, 0.5) goes to the origin and one of
    // (0, 0) to the view's bottom left corner.
    node().SetPosition((node().Pivot() - Vec2{0.5f, 0.5f}) * Camera::WorldSize());
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : enabledCanvases) {
        if (canvas) canvas->FitToScreen();
    }
}

void Canvas::OnEnable() {
    enabledCanvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase_if(enabledCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

}  // namespace engine
