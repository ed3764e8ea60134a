/*
 * Offers Apple and Facebook logins and closes itself when a gift is claimed or a returning login
 * succeeds. Either way leads through OnClickBtnClose, so the next action runs as it does after a
 * tap on close.
 */
#include "server/login_windows/ui_login_options.h"

#include "foundation/events/event_manager.h"
#include "server/login/api_server_manager.h"
#include "server/login_windows/login_offer.h"
#include "server/login_windows/ui_recoment_login.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UILoginOptions, txtNum, btnApple, btnFaceBook);

void UILoginOptions::Awake() {
    Base::Awake();
    btnApple->onClick.Add(this, [this] { OnClickBtnApple(); });
    btnFaceBook->onClick.Add(this, [this] { OnClickBtnFaceBook(); });
    LoginOffer::MarkShown();
    EventManager::onAfterLoginEvent.Add(this, &UILoginOptions::GameLoginEvent);
    EventManager::onClaimGiftBoxLogin.Add(this, &UILoginOptions::OnClickBtnClose);
    txtNum->SetText(LoginOffer::RewardText());
}

void UILoginOptions::OnClickBtnApple() {
    if (LoginOffer::RequireInternet()) APIServerManager::Instance()->LoginByApple();
}

// Facebook goes through a second window, told to close as its login starts; this one stays open
// beneath and waits for the events.
void UILoginOptions::OnClickBtnFaceBook() {
    if (const auto offer = PopupManager::Open<UIRecomentLogin>(UIConstants::UIRecomentLogin)) {
        offer->SetHideWhenClickBtn();
    }
}

// The window closes before the action runs, so the action may open another.
void UILoginOptions::OnClickBtnClose() {
    Base::OnClickBtnClose();
    nextAction();
}

void UILoginOptions::GameLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (LoginOffer::IsReturningLogin(result, loginCloud)) OnClickBtnClose();
}
