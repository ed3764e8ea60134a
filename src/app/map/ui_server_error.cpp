/*
 * Closes the popup from either button, and the support button then opens the help conversation if
 * there is internet. The derived popup only adds an analytics event.
 */
#include "app/map/ui_server_error.h"

#include "data/rules/game_utils.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UIServerError2, btnOk, btnSupport);
COMPONENT_FIELDS(UIServerError);

void UIServerError2::Awake() {
    Base::Awake();
    btnSupport->onClick.Add(this, &UIServerError2::OnClickBtnSupport);
    btnOk->onClick.Add(this, &UIServerError2::OnClickBtnOk);
}

void UIServerError2::OnClickBtnOk() {
    OnClickBtnClose();
}

void UIServerError2::OnClickBtnSupport() {
    OnClickBtnClose();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    AIHelpServiceManager::ShowConversationWithConfig();
}

void UIServerError::Awake() {
    // The base call wires both buttons; without it neither would respond.
    Base::Awake();
    GameAnalyticManager::TrackEvent("SERVER_ERROR_POPUP_SHOW");
}
