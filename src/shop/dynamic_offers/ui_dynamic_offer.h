#pragma once

#include "engine/engine.h"

struct DynamicOfferData;
enum class POPUP_SHOW_TYPE;

// The window of the recurring offer for players who never paid.
class UIDynamicOffer : public Component {
    COMPONENT(UIDynamicOffer, Component);

    void InitData(const DynamicOfferData& row, POPUP_SHOW_TYPE showType);

    Action closeNotBuyAction;
};
