#pragma once

#include "engine/engine.h"

namespace Vostrel {

// The developer's box of frame time, frame rate and memory, refreshed once a second.
class StatsMan : public Component {
    COMPONENT(StatsMan, Component);

public:
    // One refresh: the frames counted over the seconds since the last one.
    void Refresh(float now);

    std::string tx;
    float updateInterval = 1;
    float lastInterval = 0;
    float frames = 0;
    float framesavtick = 0;
    float framesav = 0;
    std::string gui;
    std::string guiButton = "Stats";
    Rect rect{{0, 70}, {400, 200}};
    Rect rectButton{{0, 40}, {50, 65}};
    bool showStats = true;
    // The last refresh's figures.
    float rate = 0;
    float frameMilliseconds = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Text> label_;
};

}  // namespace Vostrel
