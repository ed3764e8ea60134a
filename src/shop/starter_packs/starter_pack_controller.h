#pragma once

#include "engine/engine.h"
#include "shop/starter_packs/starterpack_type.h"

enum class POPUP_SHOW_TYPE;
struct StarterPackItemCfg;

// The starter-pack window.
class StarterPackController : public Component {
    COMPONENT(StarterPackController, Component);

    void Init(const StarterPackItemCfg& row, POPUP_SHOW_TYPE showType, STARTERPACK_TYPE packType);

    Action onCloseDontBuy;
};
