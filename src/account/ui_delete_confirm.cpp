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
    input->onEndEdit.Add(this, &UIDeleteConfirm::CheckWord);
    CheckWord("");
}

void UIDeleteConfirm::OnShow() {
    Base::OnShow();
    sending_ = false;
}

void UIDeleteConfirm::CheckWord(const std::string& text) {
    const bool passes = Passes(text);
    btnDelete->SetActive(passes);
    btnDeleteDis->SetActive(!passes);
}

void UIDeleteConfirm::OnClickDelete() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // One request at a time: a second tap while it travels would ask to delete twice.
    if (std::exchange(sending_, true)) return;
    APIHandler::SendPost(APIUserDeleteAccount(),
                         Bind([this](const std::shared_ptr<APIResultBase>& result) { OnDeleted(result); }),
                         Bind([this](int64_t, const std::string&) {
                             sending_ = false;
                             UIUtils::UnexpectErrorNotice();
                         }));
}

void UIDeleteConfirm::OnDeleted(const std::shared_ptr<APIResultBase>& result) {
    sending_ = false;
    if (!result || !result->IsSucessRequest()) return;
    const std::string level = GameAnalyticManager::GetLastLevelPlayed();
    UIDeleteSuccced::ForgetAccount();
    if (!IsAlive()) return;
    OnHide();
    PopupManager::Open(UIConstants::UIDeleteSuccess);
    GameAnalyticManager::TrackEvent("user_delete", {{"level", level}});
}
