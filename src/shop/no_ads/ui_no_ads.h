#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;

// The window of the packs that switch interstitials off.
class UINoAds : public Component {
    COMPONENT(UINoAds, Component);

    void Init(POPUP_SHOW_TYPE showType);

    static bool CanShowUINoAds();
};
