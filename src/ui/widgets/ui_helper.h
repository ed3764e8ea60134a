#pragma once

#include "engine/engine.h"

namespace EventCT {
class ItemScaleSimple;
}

// A help page that reveals its items one by one, and can be closed once the last has begun.
class UIHelper : public Component {
    COMPONENT(UIHelper, Component);

    void Show();
    void Hide();

    Ref<Button> btnClose;
    std::vector<Ref<EventCT::ItemScaleSimple>> listObjShow;
};
