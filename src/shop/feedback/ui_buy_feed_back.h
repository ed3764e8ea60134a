#pragma once

#include "engine/engine.h"

// The survey that follows a purchase.
class UIBuyFeedBack : public Component {
    COMPONENT(UIBuyFeedBack, Component);

    static bool NeedOpenBuyFeedBack();
};
