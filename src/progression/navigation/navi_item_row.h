#pragma once

#include "engine/engine.h"

class NaviItem;

// A row of the list when it is shown as recycled rows: an entry for each column, or the coming-soon cell and fillers.
class NaviItemRow : public Component {
    COMPONENT(NaviItemRow, Component);

    std::vector<Ref<NaviItem>> naviItems;
    Ref<Node> comingSoonItem;
    std::vector<Ref<Node>> paddingItem;
};
