#pragma once

#include "engine/engine.h"

// The recipe book's button on the map.
class BtnEventCollect : public Component {
    COMPONENT(BtnEventCollect, Component);

    void CheckShowBtn();
};
