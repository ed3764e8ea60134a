#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// The place of a sorting layer in the drawing order: "Default", "UIGameplay", "UIManager", "UITop". Any other name
/// sorts as "Default".
int SortingLayerRank(std::string_view layer);

/// Sorts the graphics under it: by layer, then by order, then as they stand in the tree.
///
/// A root canvas (one with no canvas above it) also centres, sizes and scales its node so that it fills the screen and
/// the 1920x1080 layout fits whole. A nested canvas sorts with its parent unless `overrideSorting` is on.
/// A disabled canvas hides what is under it.
class Canvas : public Component {
    COMPONENT(Canvas, Component);

    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    /// Also frees what is under it from the masks above it.
    bool overrideSorting = false;
    /// While off, taps pass through everything under it, down to the next canvas that overrides sorting.
    bool takesTaps = true;
    /// Which side of the 1920x1080 layout a root canvas keeps at its size: by default the one that lets the whole
    /// layout fit, or else the width or the height, whatever the other side then needs.
    enum class Match { Fit, Width, Height };
    Match match = Match::Fit;

    /// Sets the layer and order, and turns the override on.
    void SetSorting(std::string layer, int order);

    bool IsRoot() const;
    /// The canvas whose layer and order hold for this one: itself, or one above it.
    const Canvas& SortingCanvas() const;
    /// Fits a root canvas to the screen at once. It happens by itself on enabling and in every frame.
    void FitToScreen();
    /// The frame's step.
    static void FitAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
