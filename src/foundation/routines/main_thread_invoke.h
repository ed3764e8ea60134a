#pragma once

#include "engine/engine.h"

// Brings the callbacks of outside services onto the main thread, where it runs them once a frame.
class MainThreadInvoke : public Component {
    COMPONENT(MainThreadInvoke, Component);

    // Main thread only. Empty when no scene has one.
    static Ref<MainThreadInvoke> Instance();

    // Safe on any thread, which is why it is static and takes no engine Callback: those count their holders unlocked.
    static void Enqueue(std::function<void()> callback);

protected:
    void Awake() override;
    void Update() override;
};
