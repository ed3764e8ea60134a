#include "server/login_windows/ui_login_accept.h"

#include "server/login/api_server_manager.h"
#include "server/login_windows/login_offer.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UILoginAccept, btnOk);

void UILoginAccept::InitBtnEvents() {
    btnOutSide->onClick.Clear();
    WireButton(btnOk, this, &UILoginAccept::OnClickBtnOke);
}

void UILoginAccept::OnClickBtnOke() {
    if (!LoginOffer::RequireInternet()) return;
    OnHide();
    APIServerManager::Instance()->LoginByFacebook();
}
