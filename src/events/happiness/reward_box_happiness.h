#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"

class HappinessController;

// A gift box of the streak bar: a day whose reward the streak pays.
class RewardBoxHappiness : public Component {
    COMPONENT(RewardBoxHappiness, Component);

    void SetData(Ref<HappinessController> window, int index, int day);
    void SetUIOff();
    void OnClickBtnGift();

    Ref<Button> btnGift;
    Ref<Text> txtDay;
    Ref<Node> objAnim;
    Ref<HappinessController> controller;
    int indexReward = 0;

protected:
    void OnEnable() override;
};
