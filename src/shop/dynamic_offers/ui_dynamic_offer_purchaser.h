#pragma once

#include "engine/engine.h"

struct DynamicOfferData;
enum class POPUP_SHOW_TYPE;

// The window of the recurring offer for paying players.
class UIDynamicOfferPurchaser : public Component {
    COMPONENT(UIDynamicOfferPurchaser, Component);

    void InitData(const DynamicOfferData& row, POPUP_SHOW_TYPE showType);

    Action closeNotBuyAction;
};
