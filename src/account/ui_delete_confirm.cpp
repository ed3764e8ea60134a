/*
 * Lets the delete button appear once the typed word passes, sends the request, and on success
 * clears the device's account data before it opens the last window. CheckWord keeps exactly one of
 * the two delete buttons active, starting from an empty text, which fails.
 */
#include "account/ui_delete_confirm.h"

#include "account/ui_delete_succced.h"
#include "data/rules/game_utils.h"
#include "server/api/api_handler.h"
#include "server/api/api_result_base.h"
#include "server/player/player_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIDeleteConfirm, btnDelete, btnDeleteDis, btnCancel, input);

bool UIDeleteConfirm::Passes(const std::string& text) {
    return !text.empty() && Strings::ToLower(text) == kWord;
}

void UIDeleteConfirm::Start() {
    Base::Start();
    btnDelete->onClick.Add(this, &UIDeleteConfirm::OnClickDelete);
    btnCancel->onClick.Add(this, [this] { OnHide(); });
    // The word is checked when editing ends, not at each letter.
    input->onEndEdit.Add(this, &UIDeleteConfirm::CheckWord);
    CheckWord("");
}

void UIDeleteConfirm::CheckWord(const std::string& text) {
    const bool passes = Passes(text);
    btnDelete->SetActive(passes);
    btnDeleteDis->SetActive(!passes);
}

void UIDeleteConfirm::OnClickDelete() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    APIHandler::SendPost(APIUserDeleteAccount(),
                         Bind([this](const std::shared_ptr<APIResultBase>& result) { OnDeleted(result); }),
                         Bind([](int64_t, const std::string&) { UIUtils::UnexpectErrorNotice(); }));
}

void UIDeleteConfirm::OnDeleted(const std::shared_ptr<APIResultBase>& result) {
    if (!result || !result->IsSucessRequest()) return;
    // Read before ForgetAccount clears the local data, so the event carries the level from before
    // the clearing.
    const std::string level = GameAnalyticManager::GetLastLevelPlayed();
    UIDeleteSuccced::ForgetAccount();
    // ForgetAccount is static and comes first, so the clearing is done even if this window is gone
    // by now.
    if (!IsAlive()) return;
    OnHide();
    PopupManager::Open(UIConstants::UIDeleteSuccess);
    GameAnalyticManager::TrackEvent("user_delete", {{"level", level}});
}
