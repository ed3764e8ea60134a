#pragma once

#include "engine/engine.h"

// The special offer's button on the map, with its time and its discount.
class SpecialOfferButton : public Component {
    COMPONENT(SpecialOfferButton, Component);

    void OnClickBtnSpecialOffer();
    void SetActive(bool active);
    void SetCountDown(const std::string& text);

    Ref<Text> txtCountDown;
    Ref<Text> txtSale;
    Ref<Button> btnSpecialOffer;

protected:
    void Awake() override;
};
