#pragma once

#include <optional>

#include "engine/engine.h"

// A bar with a marker that rides on the end of its fill, and an optional label that keeps clear of the marker.
class UIProgressBar : public Component {
    COMPONENT(UIProgressBar, Component);

    float FillAmount() const { return imgProcess->FillAmount(); }
    void SetFillAmount(float amount);

    // Below this the marker is hidden.
    float showProgressAtAmount = 0.04f;
    Ref<Image> imgProcess;
    Ref<Image> imgProcessCircle;
    // Stretched over the bar; it moves to the wider side of the marker so that the marker never covers it.
    Ref<Text> label;

private:
    void KeepLabelClear(float markerX, bool markerShown);

    // The label's offsets as the template gave them.
    std::optional<std::pair<Vec2, Vec2>> labelOffsets_;
};
