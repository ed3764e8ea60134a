#pragma once

#include "engine/engine.h"

// A timed offer's button on the map. The HUD fills its labels and says what it does.
class MapButton : public Component {
    COMPONENT(MapButton, Component);

    Ref<Button> button;
    Ref<Text> txtTime, txtSale;
    Action onClick;

protected:
    void Awake() override;
};
