#pragma once

#include "engine/engine.h"

// The special offer's button on the map.
class SpecialOfferButton : public Component {
    COMPONENT(SpecialOfferButton, Component);

    void SetCountDown(const std::string& text);
};
