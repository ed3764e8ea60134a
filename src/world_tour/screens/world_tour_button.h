#pragma once

#include "engine/engine.h"

// The tour's button on the map, with the time left.
class WorldTourButton : public Component {
    COMPONENT(WorldTourButton, Component);

    void UpdateButtonUi();
    void OnClick();

    Ref<Button> btnWorldTour;
    Ref<Text> txtTimer;

protected:
    void Start() override;

private:
    void CountDown();

    RoutineHandle countdown;
};
