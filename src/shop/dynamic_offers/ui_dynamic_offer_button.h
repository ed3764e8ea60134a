#pragma once

#include "engine/engine.h"

// The map button of the recurring offer for players who never paid.
class UIDynamicOfferButton : public Component {
    COMPONENT(UIDynamicOfferButton, Component);

    void UpdateUi();
};
