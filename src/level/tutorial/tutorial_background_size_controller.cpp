/*
 * Lays out the speech bubble by copying the place and size of a target area on the mascot's side.
 * SetMCPos picks the side, and FixedUpdate repeats the fitting so that the bubble follows later
 * changes of that area.
 */
#include "level/tutorial/tutorial_background_size_controller.h"

#include "ui/i18n/i18n_extension.h"

namespace Gameplay {
namespace {

constexpr float kTextWidth = 500;

}  // namespace

COMPONENT_FIELDS(TutorialBackgroundSizeController, backgroundRect, contentTxtRect, mainBackgroundImage, btnOke,
                 Optional(txtOke), spriteMcSmile, spriteMcUpset, backgroundTargetRect, backgroundTargetRect_MCRight,
                 mcGo, mcRightGo, mcGoImg, mcRightGoImg, nextGo, nextRightGo, arrowGo, arrowRightGo,
                 backgroundSpriteLeft, backgroundSpriteRight);

void TutorialBackgroundSizeController::SetWidthText() {
    // Fixes the width and leaves the height as it is.
    contentTxtRect->SetSize({kTextWidth, contentTxtRect->Size().y});
}

void TutorialBackgroundSizeController::SetBackgroundSize() {
    const Ref<Node> area = mcGo->IsActiveSelf() ? backgroundTargetRect : backgroundTargetRect_MCRight;
    backgroundRect->SetPosition(area->Position());
    // An area of 300 by 100 gives a bubble of 450 by 160.
    backgroundRect->SetSize(area->Size() + Vec2{PADDING_SIZE_X, PADDING_SIZE_Y});
}

void TutorialBackgroundSizeController::SetMCPos(bool isLeft, bool showNextIcon, bool showOkBtn, bool isUpset) {
    mainBackgroundImage->sprite = isLeft ? backgroundSpriteLeft : backgroundSpriteRight;
    mcGoImg->sprite = mcRightGoImg->sprite = isUpset ? spriteMcUpset : spriteMcSmile;
    mcGo->SetActive(isLeft);
    mcRightGo->SetActive(!isLeft);
    // Has to follow the switch of mcGo, whose active state tells SetBackgroundSize which area to
    // use.
    SetBackgroundSize();
    arrowGo->SetActive(isLeft);
    arrowRightGo->SetActive(!isLeft);
    nextGo->SetActive(isLeft && showNextIcon);
    nextRightGo->SetActive(!isLeft && showNextIcon);
    btnOke->SetActive(showOkBtn);
}

void TutorialBackgroundSizeController::AddBtnCallBack(Action action) {
    btnOke->onClick.Clear();
    // An empty action leaves the button without a handler.
    if (action) btnOke->onClick.Add(action);
}

void TutorialBackgroundSizeController::SetBtnText(const std::string& localizeTextCode) {
    // The label is optional, and an empty code falls back to the text for next.
    if (txtOke) I18nExtension::SetTextI18n(txtOke, localizeTextCode.empty() ? "Tutorial3/btn_next" : localizeTextCode);
}

}  // namespace Gameplay
