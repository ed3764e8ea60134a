/*
 * Starts the Facebook login after a confirming tap. Offline, the window stays open with the notice
 * shown, so the player can tap again.
 */
#include "server/login_windows/ui_login_accept.h"

#include "server/login/api_server_manager.h"
#include "server/login_windows/login_offer.h"

COMPONENT_FIELDS(UILoginAccept, btnOk);

void UILoginAccept::InitBtnEvents() {
    // Dropping these handlers is what stops an outside tap from closing the window.
    btnOutSide->onClick.Clear();
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, [this] { OnClickBtnOke(); });
}

void UILoginAccept::OnClickBtnOke() {
    if (!LoginOffer::RequireInternet()) return;
    OnHide();
    APIServerManager::Instance()->LoginByFacebook();
}
