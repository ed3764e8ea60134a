/*
 * Shows the login reward and starts the Facebook login. The window closes at the tap when
 * hideWhenClickBtn is set, and otherwise on a claimed gift or a returning login. Closing by button
 * or by outside tap refreshes the top bar first, because OnShow switched it to the gem display.
 */
#include "server/login_windows/ui_recoment_login.h"

#include "foundation/events/event_manager.h"
#include "server/login/api_server_manager.h"
#include "server/login_windows/login_offer.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIRecomentLogin, imgCoin, Optional(imgBoost), btnFacebook, Optional(btnGoogle), txtNumCoin,
                 Optional(txtNumHappyHour));

void UIRecomentLogin::Awake() {
    Base::Awake();
    EventManager::onClaimGiftBoxLogin.Add(this, &UIRecomentLogin::CloseIfOpen);
    EventManager::onAfterLoginEvent.Add(this, &UIRecomentLogin::OnLoginSucess);
}

// Runs at each enabling, so the reward text is read again every time the window appears.
void UIRecomentLogin::OnEnable() {
    Base::OnEnable();
    txtNumCoin->SetText(LoginOffer::RewardText());
    WireButton(btnFacebook, this, &UIRecomentLogin::OnClickBtnFacebook);
    LoginOffer::MarkShown();
    if (btnGoogle) btnGoogle->SetActive(false);
}

void UIRecomentLogin::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarGem();
}

void UIRecomentLogin::OnClickBtnClose() {
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}

void UIRecomentLogin::OnClickBtnOutSide() {
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnOutSide();
}

// The connection is checked before anything closes, so an offline tap leaves the window in place.
// Closing goes through the outside-tap path, which also restores the top bar.
void UIRecomentLogin::OnClickBtnFacebook() {
    if (!LoginOffer::RequireInternet()) return;
    if (hideWhenClickBtn) OnClickBtnOutSide();
    APIServerManager::Instance()->LoginByFacebook();
}

void UIRecomentLogin::OnLoginSucess(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (LoginOffer::IsReturningLogin(result, loginCloud)) CloseIfOpen();
}

// Closing twice would take another window's top bar along.
void UIRecomentLogin::CloseIfOpen() {
    if (IsActiveSelf()) OnClickBtnClose();
}
