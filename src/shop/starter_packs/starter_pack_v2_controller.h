#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;
struct StarterPackV2Data;

// The window of the second starter pack.
class StarterPackV2Controller : public Component {
    COMPONENT(StarterPackV2Controller, Component);

    void Init(const StarterPackV2Data& data, POPUP_SHOW_TYPE showType);

    Action onCloseDontBuy;
};
