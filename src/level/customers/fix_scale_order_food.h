#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Sits on an order bubble: holds the patience bar's sprites, and lays the dishes out for the restaurant.
class FixScaleOrderFood : public Component {
    COMPONENT(FixScaleOrderFood, Component);

    Ref<Node> itemsFood;
    Ref<Column> verticalLayout;
    Ref<Image> imgBubble;
    // For an idle, a sad and an angry customer, and for the happy hour.
    Sprite sprBarBlue;
    Sprite sprBarYellow;
    Sprite sprBarRed;
    Sprite sprBarHappyHour;
    // The customer's x scale once it was shrunk for a tablet.
    float valueScaleX = 0;

protected:
    void OnEnable() override;

private:
    void FitAroundDishes();
    void MakeRoomOnTablet();
};

}  // namespace Gameplay
