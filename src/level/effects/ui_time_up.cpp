/*
 * Starts the word animation when the window shows; its end runs the custom callback and then
 * closes the window.
 */
#include "level/effects/ui_time_up.h"

#include "level/effects/ui_time_up_fx.h"

COMPONENT_FIELDS(UITimeUp, words);

void UITimeUp::OnShow() {
    Base::OnShow();
    PlayAnimText();
    if (btnOutSide) btnOutSide->GetComponent<Image>()->SetAlpha(FadeBlur());
}

void UITimeUp::PlayAnimText() {
    words->PlayAnimText(Bind([this] {
        customCallBack();
        OnClickBtnClose();
    }));
}
