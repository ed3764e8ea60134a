#pragma once

#include "engine/engine.h"

// Fades a coin in while it bobs up and down.
class UICoinFlyAnim : public Component {
    COMPONENT(UICoinFlyAnim, Component);

    void Play();
    void Stop() { isPlaying = false; }
    void ChangeColor() { skeleton->SetAlpha(alpha); }

    float centerY = 0;
    // World units a frame.
    float velocity = 0;
    float HalfDistance = 1;
    float Acceleration = 1;
    float AlphaSpeed = 0.2f;
    bool isPlaying = false;
    float alpha = 0;
    Ref<Graphic> skeleton;

protected:
    void Update() override;
};
