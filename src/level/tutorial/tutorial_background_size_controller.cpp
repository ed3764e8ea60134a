#include "level/tutorial/tutorial_background_size_controller.h"

#include "ui/i18n/i18n_extension.h"

namespace Gameplay {
namespace {

constexpr float kTextWidth = 500;
constexpr float kMoveSeconds = 0.45f;

// A loop that swings to its end and back, on a node of the mascot.
void Loop(Tween tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::PingPong).SetRealTime();
}

}  // namespace

COMPONENT_FIELDS(TutorialBackgroundSizeController, backgroundRect, contentTxtRect, mainBackgroundImage, btnOke,
                 Optional(txtOke), spriteMcSmile, spriteMcUpset, Optional(spriteMcWave), Optional(spriteMcCheer),
                 backgroundTargetRect, backgroundTargetRect_MCRight, mcGo, mcRightGo, mcGoImg, mcRightGoImg, nextGo,
                 nextRightGo, arrowGo, arrowRightGo, backgroundSpriteLeft, backgroundSpriteRight);

void TutorialBackgroundSizeController::SetWidthText() {
    contentTxtRect->SetSize({kTextWidth, contentTxtRect->Size().y});
}

void TutorialBackgroundSizeController::SetBackgroundSize() {
    const Ref<Node> area = mcGo->IsActiveSelf() ? backgroundTargetRect : backgroundTargetRect_MCRight;
    backgroundRect->SetPosition(area->Position());
    backgroundRect->SetSize(area->Size() + Vec2{PADDING_SIZE_X, PADDING_SIZE_Y});
}

void TutorialBackgroundSizeController::SetMCPos(bool isLeft, bool showNextIcon, bool showOkBtn, bool isUpset) {
    mainBackgroundImage->sprite = isLeft ? backgroundSpriteLeft : backgroundSpriteRight;
    mcGoImg->sprite = mcRightGoImg->sprite = isUpset ? spriteMcUpset : spriteMcSmile;
    mcGo->SetActive(isLeft);
    mcRightGo->SetActive(!isLeft);
    SetBackgroundSize();
    arrowGo->SetActive(isLeft);
    arrowRightGo->SetActive(!isLeft);
    nextGo->SetActive(isLeft && showNextIcon);
    nextRightGo->SetActive(!isLeft && showNextIcon);
    btnOke->SetActive(showOkBtn);
}

void TutorialBackgroundSizeController::PlayMCAnim(const std::string& animation) {
    for (const Ref<Image>& mascot : {mcGoImg, mcRightGoImg}) {
        const Ref<Node> body = mascot->node();
        Tween::KillTarget(body);
        body->SetLocalPosition({});
        body->SetLocalRotation(0);
        body->SetLocalScale(1);
        if (animation == "wave" && spriteMcWave) {
            mascot->sprite = spriteMcWave;
            Loop(Tween::Rotate(body, 4, kMoveSeconds));
        } else if (animation == "cheer" && spriteMcCheer) {
            mascot->sprite = spriteMcCheer;
            Loop(Tween::MoveLocalY(body, 18, kMoveSeconds * 0.6f));
        } else if (!animation.empty()) {
            Loop(Tween::ScaleY(body, 1.03f, kMoveSeconds));
        }
    }
}

void TutorialBackgroundSizeController::AddBtnCallBack(Action action) {
    btnOke->onClick.Clear();
    if (action) btnOke->onClick.Add(action);
}

void TutorialBackgroundSizeController::SetBtnText(const std::string& localizeTextCode) {
    if (txtOke) I18nExtension::SetTextI18n(txtOke, localizeTextCode.empty() ? "Tutorial3/btn_next" : localizeTextCode);
}

}  // namespace Gameplay
