#pragma once

#include "engine/engine.h"

// A tab button of the older upgrade screen. The selected one ignores presses.
class UpgradeBtnController : public Component {
    COMPONENT(UpgradeBtnController, Component);

    // Its one listener selects it and then runs `onClick`.
    void Init(Action onClick);
    void Select();
    void Dis();
    void DisableClick();
    void EnableClick();
    void SetRedNote(bool active);

    Ref<Button> btnComponent;
    Ref<Image> imgBG;
    Sprite sprBGSelect, sprBGDis;
    Ref<Node> redNote;

protected:
    void Awake() override;
};
