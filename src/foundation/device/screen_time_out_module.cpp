/*
 * Each frame without a touch adds to an idle timer, and at 120 seconds the hold on the screen is
 * released. A touch only marks the state active; the first touchless frame after it takes the hold
 * again and restarts the timer.
 */
#include "foundation/device/screen_time_out_module.h"

COMPONENT_FIELDS(ScreenTimeOutModule);

void ScreenTimeOutModule::Awake() {
    Log::Info("[ScreenTimeOutModule] SleepTimeout.NeverSleep");
    // The state begins as Idle, so StartIde would not take this first hold.
    OnInputStateIdle();
    Scenes::Persist(node());
}

void ScreenTimeOutModule::Update() {
    if (!Input::Touches().empty()) return StartActive();
    StartIde();
    idleTimeInSeconds_ += Clock::DeltaTime();
    if (idleTimeInSeconds_ >= SLEEP_TIME_OUT_SECONDS && Screen::KeepAwake()) Screen::SetKeepAwake(false);
}

void ScreenTimeOutModule::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) StartActive();
}

void ScreenTimeOutModule::StartIde() {
    if (std::exchange(inputState_, InputState::Idle) != InputState::Idle) OnInputStateIdle();
}

void ScreenTimeOutModule::OnInputStateIdle() {
    Screen::SetKeepAwake(true);
    idleTimeInSeconds_ = 0;
}
