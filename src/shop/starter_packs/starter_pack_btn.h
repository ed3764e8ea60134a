#pragma once

#include "engine/engine.h"
#include "shop/starter_packs/starterpack_type.h"

// The starter pack's button on the map.
class StarterPackBtn : public Component {
    COMPONENT(StarterPackBtn, Component);

    bool IsAvailable(int resId);
    void Show();
    void Hide();
    void CountDown(int resId);

    static bool IsAvailable2(int resId, STARTERPACK_TYPE& type);
};
