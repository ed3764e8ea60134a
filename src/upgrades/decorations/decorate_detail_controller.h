#pragma once

#include "engine/engine.h"
#include "upgrades/decorations/table_decorate.h"

class DecorateController;
class DecorateCostController;

// The chosen decoration: its picture, name and price, and the button that buys it.
class DecorateDetailController : public Component {
    COMPONENT(DecorateDetailController, Component);

    void Show(const DecorateData& row, const Sprite& picture);
    // Takes the prices that can be paid; buys nothing when neither can.
    void OnClickBtnBuy();

    Ref<DecorateCostController> costController;
    Ref<Button> btnBuy;
    Ref<Button> btnRush;
    Ref<Image> imgItem;
    Ref<Text> txtName;
    std::optional<DecorateData> currentData;
    Ref<DecorateController> controller;

protected:
    void Awake() override;
};
