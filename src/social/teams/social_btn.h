/*
 * Declares a tab button that pairs a tab value with its two looks.
 */
#pragma once

#include "engine/engine.h"
#include "social/teams/social_tab.h"

// A tab button of the team window.
class SocialBtn : public Component {
    COMPONENT(SocialBtn, Component);

    void OnSelect(Color textColor);
    void OnDis(Color textColor);

    SOCIAL_TAB tab = SOCIAL_TAB::DEFAULT;
    Ref<Button> btnComponent;
    Ref<Image> imgIcon;
    Ref<Text> txtBtn;
    Sprite spriteDis;
    Sprite spriteSelect;

protected:
    void Awake() override;

private:
    // Negative until Awake has read a label; OnDis then leaves the outline alone.
    float outlineWidth = -1;
};
