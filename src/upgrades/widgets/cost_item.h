#pragma once

#include "engine/engine.h"

// The parts of one price display: an upgrade card and the decoration cost panel hold one for each currency. A template
// gives it as a record: costCoin='{"costGo": "priceCoin", "txtCost": "priceCoin/txtCost"}'.
struct CostItem {
    Ref<Node> costGo;
    Ref<Text> txtCost;
    Ref<Image> imgIcon;
    Ref<Image> imgBG;
    FIELDS(costGo, txtCost, imgIcon, imgBG);

    // Shows the amount, or hides the whole display.
    void Show(bool show, const std::string& text = {}) const;
};
