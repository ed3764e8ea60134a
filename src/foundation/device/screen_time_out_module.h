#pragma once

#include "engine/engine.h"

// Keeps the screen awake while the player is active, and leaves it to the device after two idle minutes.
class ScreenTimeOutModule : public Component {
    COMPONENT(ScreenTimeOutModule, Component);

    static constexpr int SLEEP_TIME_OUT_SECONDS = 120;
    enum class InputState { Idle, Active };

    void StartActive() { inputState_ = InputState::Active; }
    void StartIde();
    void OnInputStateIdle();

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    InputState inputState_ = InputState::Idle;
    float idleTimeInSeconds_ = 0;
};
