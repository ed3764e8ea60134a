#pragma once

#include "engine/engine.h"

// Shrinks its node while a finger is on it.
class UIButtonAnimation : public Component, public PressHandler {
    COMPONENT(UIButtonAnimation, Component);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Vec2 originalScale{1, 1};

protected:
    void Awake() override;
    void OnDestroy() override;
};
