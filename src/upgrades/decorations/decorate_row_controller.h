#pragma once

#include "engine/engine.h"

// One row of the decoration shop, by the rows' `row` number.
class DecorateRowController : public Component {
    COMPONENT(DecorateRowController, Component);

    int id = 0;
};
