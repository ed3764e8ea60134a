/*
 * Drives a single button whose label and action follow the stored login type. A tap starts a login
 * or logs out, and the result comes back through onAfterLoginEvent, which hides the panel or
 * leaves it open until the gift is claimed. InitBtnEvents has to run again whenever the login type
 * changes.
 */
#include "server/login_windows/login_controller.h"

#include "foundation/events/event_manager.h"
#include "server/login/api_login_result.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login/support_listener.h"
#include "server/login_windows/login_offer.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(LoginController, btnFacebook, txtFacebook);

void LoginController::Awake() {
    Base::Awake();
    EventManager::onAfterLoginEvent.Add(this, &LoginController::OnLoginSucess);
}

void LoginController::OnDisable() {
    Base::OnDisable();
    EventManager::onAfterLoginEvent.RemoveAll(this);
    EventManager::onClaimGiftBoxLogin.RemoveAll(this);
}

// The handler captures connected by value, so label and action agree until the next call. Clearing
// first keeps repeated calls from stacking handlers.
void LoginController::InitBtnEvents() {
    const bool connected = DataLoginUtils::SyncLoginType() == LoginType::kFacebook;
    btnFacebook->SetActive(true);
    I18nExtension::SetTextI18n(txtFacebook, connected ? "Log_Out" : "Connect");
    btnFacebook->onClick.Clear();
    btnFacebook->onClick.Add(this, [this, connected] { connected ? OnClickLogOut() : OnClickBtnFacebook(); });
}

void LoginController::OnClickBtnFacebook() {
    if (LoginOffer::RequireInternet()) APIServerManager::Instance()->LoginByFacebook();
}

void LoginController::OnClickBtnGoogle() {
    LoginOffer::RequireInternet();
}

void LoginController::OnClickLogOut() {
    if (!LoginOffer::RequireInternet()) return;
    OnHide();
    APIServerManager::logOut(*APIServerManager::Instance());
}

// Logins that are not social are ignored. A failed one just hides the panel, and a successful one
// with firstLoginCloud other than 1 also refreshes the button.
void LoginController::OnLoginSucess(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (!loginCloud) return;
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    if (!login || !login->IsSucessRequest()) return OnHide();
    if (login->firstLoginCloud != 1) {
        OnHide();
        return InitBtnEvents();
    }

    // The listener gives the same gift for the same login, and the player must get it only once.
    if (SupportListener::IsInstanced()) {
        // The panel stays open until the claim event arrives.
        EventManager::onClaimGiftBoxLogin.Add(this, [this] { OnHide(); });
    } else {
        DataLoginUtils::ShowLoginReward(btnFacebook->node().Position(), Bind([this] { OnHide(); }));
    }
    InitBtnEvents();
}
