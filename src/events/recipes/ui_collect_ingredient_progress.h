#pragma once

#include "engine/engine.h"

class UIProgressBar;

// How many of an event's ingredients are claimed, with the final dish's gift.
class UICollectIngredientProgress : public Component {
    COMPONENT(UICollectIngredientProgress, Component);

    void Set(int claimed, int total);
    void SetDone(int total);

    Ref<Text> txtProgress;
    Ref<Button> btnGift;
    Ref<Node> iconDone;
    Ref<UIProgressBar> progressBar;
};
