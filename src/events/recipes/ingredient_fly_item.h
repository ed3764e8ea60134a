#pragma once

#include "engine/engine.h"

// A card of a won ingredient that pops up and flies into the map's book button.
class IngredientFlyItem : public Component {
    COMPONENT(IngredientFlyItem, Component);

    void Show(float delayShow, float delayFly, Sprite sprite);

    Ref<Node> objLight;
    Ref<Image> imgIcon;

private:
    void Fly(float delayFly);
};
