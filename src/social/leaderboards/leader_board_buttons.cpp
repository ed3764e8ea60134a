/*
 * Implements the shared button actions as static functions without state: each checks its
 * precondition first, then opens a popup, starts a login or answers yes or no.
 */
#include "social/leaderboards/leader_board_buttons.h"

#include "data/rules/game_utils.h"
#include "server/api/api_result_base.h"
#include "server/login/api_server_manager.h"
#include "social/invites/invite_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

void LeaderBoardButtons::Invite(const Ref<Button>& btnInvite) {
    if (InviteManager::GetMyShortLink().empty()) {
        TipText::Create(btnInvite->node(), TipDirection::Up, "unexpected_error_msg", {.timeFly = 1});
        return;
    }
    PopupManager::Open(UIConstants::UIInviteFriend);
}

void LeaderBoardButtons::ConnectFacebook() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    APIServerManager::Instance()->LoginByFacebook();
}

bool LeaderBoardButtons::LoadsAgainAfter(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    // The null check comes first, so a missing result counts as a failed login; a successful login
    // outside the cloud gives false too.
    return result && result->IsSucessRequest() && loginCloud;
}
