#pragma once

#include "engine/engine.h"

// Thanks a big spender after a purchase.
class PurchaseUnicornController {
public:
    static Action CheckShowUnicornPopup(const Action& nextAction);
};
