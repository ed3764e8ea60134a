#pragma once

#include "engine/engine.h"

// A restaurant's button in the designers' panel.
class RestaurantChooseDow : public Component {
    COMPONENT(RestaurantChooseDow, Component);

    void ClickChooseRes();

    int idRes = 0;
    Ref<Text> txtNameRes;
};
