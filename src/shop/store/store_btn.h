#pragma once

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "ui/facade/store_type.h"

// One tab button of the shop. The tab on show cannot be pressed again.
class StoreBtn : public Component {
    COMPONENT(StoreBtn, Component);

    void OnSelect();
    void OnDeSelect();

    STORE_TYPE type = STORE_TYPE::IAP;
    Ref<Text> txtTab;
    Ref<Image> imgLight;
    Ref<Button> btnTab;
    Sprite spriteSelected;
    Sprite spriteDeselect;
};
