#pragma once

#include "engine/engine.h"

// Marks an item's information panel.
class UIItemInfor : public Component {
    COMPONENT(UIItemInfor, Component);
};
