#pragma once

#include "engine/engine.h"

// What the waiting indicator is opened with.
struct LoadingParams {
    bool hideMapBtn = true;
};

// The short waiting indicator, which closes by itself.
class LoadingTime : public Component {
    COMPONENT(LoadingTime, Component);

    // A zero position leaves the icon where it is.
    void OnLoading(float timeLoad, Action onLoadingComplete, Vec3 worldPosition = {});

    bool enableClickClosed = false;
};
