#pragma once

#include "engine/engine.h"

enum class POPUP_SHOW_TYPE;

// The window of the special offer for players who never paid.
class UISpecialOfferV2 : public Component {
    COMPONENT(UISpecialOfferV2, Component);

    void SetOpenType(POPUP_SHOW_TYPE showType);

    Action closeNotBuyAction;
};
