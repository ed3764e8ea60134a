#pragma once

#include "engine/engine.h"

// A row of a grid of items, by the rows' `row` number.
class UpgradeRow : public Component {
    COMPONENT(UpgradeRow, Component);

    int id = 0;
};
