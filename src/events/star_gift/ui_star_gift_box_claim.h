#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Flies a won star from the level that won it into the star bar.
class UIStarGiftBoxClaim : public UIPopWindows {
    COMPONENT(UIStarGiftBoxClaim, UIPopWindows);

    void SetStartPos(Vec2 worldPosition);
    void OnShow() override;

    Ref<Node> objMove, iconStar, flareStar, objTut;
    Ref<Button> btnTut;
    bool flyFinish = false;
    bool isHasTut = false;

protected:
    void OnEnable() override;

private:
    void OnClickBtnTut();
};
