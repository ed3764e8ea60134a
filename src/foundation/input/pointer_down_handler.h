#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

namespace Vostrel {

// Counts quick taps on its node, and runs the actions that wait for that count.
class PointerDownHandler : public Component, public PressHandler {
    COMPONENT(PointerDownHandler, Component);

    // The longest pause within a series, in real seconds.
    static inline float DISTANCE = 0.15f;
    static inline const engine::FreshStart::Keep atLaunch{DISTANCE};

    // Count 0 runs at every press, and count n once a series of n taps is over.
    void AddAction(int clickNumber, Action action);
    Action GetAction(int clickNumber) const;

    void OnPointerDown(const Pointer& pointer) override;

protected:
    void Update() override;
    void OnDestroy() override { onClicks_.clear(); }

private:
    std::map<int, Action> onClicks_;
    int count_ = 0;
    double lastClickTick_ = 0;
};

}  // namespace Vostrel
