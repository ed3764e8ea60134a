#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;

// The flavor-pack window.
class UIFlavorPack : public Component {
    COMPONENT(UIFlavorPack, Component);

    void SetOpenType(POPUP_SHOW_TYPE showType);

    Action closeNotBuyAction;
};
