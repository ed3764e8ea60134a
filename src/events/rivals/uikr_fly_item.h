#pragma once

#include "ui/popups/ui_pop_windows.h"

class KRButton;

// The race's icon flying into its map button after a won level that scored it. It cannot be closed, and shows no
// number: the badge tells the new place once it has arrived.
class UIKRFlyItem : public UIPopWindows {
    COMPONENT(UIKRFlyItem, UIPopWindows);

    void Fly(Ref<KRButton> krButton, const Action& onFinish);
    void OnClickBtnOutSide() override {}
    void OnClickBtnClose() override {}
    void OnShowAnimation() override {}
    void HideAnimationSound() override {}

    Ref<Node> startPosObj;
    Ref<Node> krFlyItemPrefab;
};

// The flying icon itself.
class KRFlyItem : public Component {
    COMPONENT(KRFlyItem, Component);

    void PlayAnimationCollect(Vec2 startPos, Vec2 endPos, const Action& onFinished);
    // Along a cubic curve: each segment is a waypoint followed by its two control points.
    void PlayAnimationCollect(const std::vector<Vec2>& paths, const Action& onFinished);

    Ref<Image> imgTarget;
};
