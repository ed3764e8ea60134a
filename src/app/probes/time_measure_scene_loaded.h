#pragma once

#include "engine/engine.h"

// Stamps the end of a scene's load, once its first frame is over.
class TimeMeasureSceneLoaded : public Component {
    COMPONENT(TimeMeasureSceneLoaded, Component);

    std::string SceneName;
    // The stamp, once made.
    std::string line;

protected:
    void Start() override;

private:
    Routine StampAtEndOfFrame();
};
