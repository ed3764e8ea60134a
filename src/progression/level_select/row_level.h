#pragma once

#include "engine/engine.h"

class LevelItem;

// One row of the level path.
class RowLevel : public Component {
    COMPONENT(RowLevel, Component);

    int indexRow = 0;
    std::vector<Ref<LevelItem>> _listLevel;
};
