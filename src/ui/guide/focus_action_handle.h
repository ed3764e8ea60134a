#pragma once

#include "engine/engine.h"

// Sits over one hole of the focus overlay, and tells single taps from double ones.
class FocusActionHandle : public Component, public PressHandler {
    COMPONENT(FocusActionHandle, Component);

    void OnPointerDown(const Pointer& pointer) override;

    int focusIndex = 0;
    float timeBetweenTaps = 0.25f;

protected:
    // Hiding drops the single tap that was waiting.
    void OnDisable() override { doubleTapInitialized = false; }

private:
    void Tap(bool twice);

    double firstTapTime = 0;
    bool doubleTapInitialized = false;
};
