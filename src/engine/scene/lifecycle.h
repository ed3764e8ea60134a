#pragma once

#include "engine/core/event.h"

// The application's focus, pause and end. Each change reaches the components' hooks first, then the events.
namespace engine::Lifecycle {

bool HasFocus();
void SetFocus(bool hasFocus);
void SetPaused(bool paused);
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();

// Asks the main loop to end after this frame.
void RequestQuit();
bool QuitRequested();
// Called once by whoever owns the main loop: tells everyone, and stores what they wrote.
void Shutdown();
Event<>& Quitting();

}  // namespace engine::Lifecycle
