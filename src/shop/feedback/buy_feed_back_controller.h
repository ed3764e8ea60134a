#pragma once

#include "engine/engine.h"

// The purchase feed's panel on an offer window. The feed would show invented buyers and counts, so it never runs:
// the panel hides itself as it starts, and a window's start only names its counter.
class BuyFeedBackController : public Component {
    COMPONENT(BuyFeedBackController, Component);

    void StartAnim(const std::string& key);

    std::string currentKey;

protected:
    void Start() override;
};
