#pragma once

#include "engine/engine.h"

// The world map's fold-out menu.
class MenuMap : public Component {
    COMPONENT(MenuMap, Component);

    void OnClickBtnEmail(Action nextAction = {});
};
