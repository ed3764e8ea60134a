#pragma once

#include "engine/engine.h"
#include "upgrades/decorations/table_decorate.h"

class DecorateController;

// One decoration in the shop's grid: its picture and its price in gems.
class DecorateItemController : public Component {
    COMPONENT(DecorateItemController, Component);

    void Init(const DecorateData& row, Ref<DecorateController> window);

    std::optional<DecorateData> data;
    Ref<Image> imgItem;
    Ref<Text> txtCost;
    Ref<DecorateController> controller;
    Ref<Button> btnItem;
};
