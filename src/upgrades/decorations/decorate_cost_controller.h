#pragma once

#include "engine/engine.h"
#include "upgrades/decorations/table_decorate.h"
#include "upgrades/widgets/cost_item.h"

// What a decoration costs: coins, gems, both, or nothing.
class DecorateCostController : public Component {
    COMPONENT(DecorateCostController, Component);

    void Init(const DecorateData& row);
    // Every level is bought.
    void ShowFullState();
    void HideFullState();

    Ref<Text> txtState;
    CostItem costCoin;
    CostItem costGem;
    CostItem costCoins;
    CostItem costGems;
};
