#pragma once

#include "engine/engine.h"

// The line across an old price: as long as the price drawn, a little over each end, and gone while there is none.
class StrikeThrough : public Component {
    COMPONENT(StrikeThrough, Component);

    Ref<Text> struck;
    // How far the line reaches past each end of the text.
    float overhang = 8;

protected:
    void LateUpdate() override;
};
