#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Fits the tutorial's speech bubble around its text, and stands the mascot on one side of it.
class TutorialBackgroundSizeController : public Component {
    COMPONENT(TutorialBackgroundSizeController, Component);

    static constexpr float PADDING_SIZE_X = 150;
    static constexpr float PADDING_SIZE_Y = 60;

    void SetWidthText();
    void SetBackgroundSize();
    void SetMCPos(bool isLeft, bool showNextIcon, bool showOkBtn, bool isUpset);
    // Takes the place of the OK button's earlier action.
    void AddBtnCallBack(Action action);
    void SetBtnText(const std::string& localizeTextCode);

    Ref<Node> backgroundRect, contentTxtRect;
    Ref<Image> mainBackgroundImage;
    Ref<Button> btnOke;
    Ref<Text> txtOke;
    Sprite spriteMcSmile, spriteMcUpset;

    // Each pair is for the mascot on the left, and on the right.
    Ref<Node> backgroundTargetRect, backgroundTargetRect_MCRight;
    Ref<Node> mcGo, mcRightGo;
    Ref<Image> mcGoImg, mcRightGoImg;
    Ref<Node> nextGo, nextRightGo;
    Ref<Node> arrowGo, arrowRightGo;
    Sprite backgroundSpriteLeft, backgroundSpriteRight;

protected:
    void FixedUpdate() override { SetBackgroundSize(); }
};

}  // namespace Gameplay
