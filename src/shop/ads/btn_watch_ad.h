#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// The map button of the watch-a-video gift.
class BtnWatchAd : public Component {
    COMPONENT(BtnWatchAd, Component);

    // Chooses between the animated icon and the still one; the button itself stays.
    void SetActive(bool active);
    void SetState(TimeSpan wait, bool canWatch);
};
