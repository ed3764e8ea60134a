#include "rating/ui_review_thanks.h"

#include "platform/review.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIReviewThanks, btnDone);

void UIReviewThanks::Present() {
    platform::Review::Get().SetPresenter([](Action done) {
        // Without its window the flow still ends, as a review dismissed at once.
        if (!PopupManager::Open(kPath, {}, done) && done) done();
    });
}

void UIReviewThanks::InitBtnEvents() {
    WireButton(btnDone, this, [this] { OnClickBtnClose(); });
}
