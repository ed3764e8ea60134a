#pragma once

#include "engine/engine.h"

class StarGiftBoxController;

// A box on the star bar, with its claimed mark; a tap tells what it needs or that it is claimed.
class RewardBoxStarGift : public Component {
    COMPONENT(RewardBoxStarGift, Component);

    void Bind(Ref<StarGiftBoxController> controller, int index);
    void SetClaimed(bool claimed);
    void OnClickBtnGift();

    Ref<Node> objChecked;
    Ref<Button> btnGift;
    Ref<StarGiftBoxController> _controller;
    int _indexBox = 0;
};
