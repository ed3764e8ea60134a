#pragma once

#include "ui/popups/ui_pop_windows.h"

class ScrollPopupChooseLevel;

// A carousel under the restaurant's name.
class PopupSelectLevel : public UIPopWindows {
    COMPONENT(PopupSelectLevel, UIPopWindows);

    void OnShow() override;
    void SetNameRestaurant();

    Ref<Text> txtNameRestaurant;
};

class PopupReplayLevel : public PopupSelectLevel {
    COMPONENT(PopupReplayLevel, PopupSelectLevel);
};

// The carousel that slides up over the map.
class PopupChooseLevel : public Component {
    COMPONENT(PopupChooseLevel, Component);

    void ShowPopupChooseLevel();
    void HidePopupChooseLevel();

    Ref<ScrollPopupChooseLevel> chooser;

private:
    Tween tweentShow, tweentHide;
};
