/*
 * Fills the page of suggested teams and leads from it to a team's details, the search and the top
 * teams. Opening the tab requests the offer unless a list has already arrived; the reply is stored
 * and drawn as rows. A tap on a row fetches that team afresh, and only a complete answer replaces
 * the social popup with the detail window. Failures are told in a tip over the list.
 */
#include "social/teams/join_team_controller.h"

#include "data/rules/game_utils.h"
#include "server/api/api_handler.h"
#include "social/teams/social_controller.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_item_controller.h"
#include "social/teams/team_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(JoinTeamController, scrollRect, btnSearch, btnTopTeam);

void JoinTeamController::Awake() {
    tab = SOCIAL_TAB::JOIN_TEAM;
    if (btnSearch) btnSearch->onClick.Add(this, &JoinTeamController::OnClickSearch);
    if (btnTopTeam) btnTopTeam->onClick.Add(this, [] { PopupManager::Open(UIConstants::UISocialFriend); });
}

void JoinTeamController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    Init();
}

void JoinTeamController::Init() {
    // Set only once a list has arrived. After an error, or a reply without teams, the next opening
    // asks again.
    if (initData) return;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_LIST_INDICATOR_TIME, {}, scrollRect->node().Position(), {}, true);
    // The page may be destroyed before the reply comes, so the callbacks hold this reference and
    // test it before use.
    const Ref<JoinTeamController> self = this;
    APIHandler::SendPost(
        APITeamOfferJoin(),
        [self](const std::shared_ptr<APIResultBase>& result) {
            // Comes before the test of the page, so that the indicator goes away even if the page
            // has.
            UIUtils::HideLoadIndicator();
            if (!self) return;
            // The cast gives null for a missing reply and for one of another type, so both end in
            // the same tip.
            const auto* offer = dynamic_cast<const APITeamOfferJoinResult*>(result.get());
            if (!offer || !offer->IsSucessRequest()) return self->ShowTip("Social/UNEXPECTED_ERROR_MSG");
            // A success without a list is no error: nothing is shown and initData stays false.
            if (!offer->teamDatas) return;
            self->teamDatas = *offer->teamDatas;
            self->initData = true;
            self->ShowList();
        },
        [self](int64_t, const std::string&) {
            UIUtils::HideLoadIndicator();
            if (self) self->ShowTip("Social/UNEXPECTED_ERROR_MSG");
        });
}

void JoinTeamController::ShowList() {
    const Ref<JoinTeamController> self = this;
    const auto build = [self](int index) {
        // The list calls this for single rows after ShowList has set it up, so page and index are
        // tested on each call.
        if (!self || index < 0 || index >= static_cast<int>(self->teamDatas.size())) return;
        const auto row = self->scrollRect->NewItem<TeamItemController>("team_item");
        row->Init(self->teamDatas[index], index, [self](const std::shared_ptr<TeamData>& team) {
            if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
            if (self) self->LoadTeamDatas(team);
        });
    };
    scrollRect->Reload(static_cast<int>(teamDatas.size()), build, scrollViewInited);
    // The first fill passes false to Reload and does not scroll; a later one returns to the first
    // row.
    if (scrollViewInited) scrollRect->MoveToItem(0);
    scrollViewInited = true;
}

// Takes either a text key or a message that the server wrote.
void JoinTeamController::ShowTip(const std::string& msg) {
    TipText::Create(scrollRect->node(), TipDirection::Up, msg);
}

void JoinTeamController::OnClickSearch() {
    // The social popup steps aside before the search opens; the callback passed along leads back
    // to this tab.
    if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
    PopupManager::Open(UIConstants::UITeamSearch, {}, [] { UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM); });
}

void JoinTeamController::LoadTeamDatas(const std::shared_ptr<TeamData>& team) {
    if (!team) return;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_INDICATOR_TIME, {}, scrollRect->node().Position(), {}, true);
    const Ref<JoinTeamController> self = this;
    APIHandler::SendPost(
        APITeamGetInfo(team->id),
        [self](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            const auto* info = dynamic_cast<const APITeamGetInfoResult*>(result.get());
            if (info && info->IsSucessRequest() && info->teamDatas && info->memberDatas) {
                // Hidden only now that team and members are both there, so that after a failure
                // the page is still up to carry the tip.
                if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
                TeamDetailController::Open(info->teamDatas, *info->memberDatas,
                                           [] { UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM); });
                return;
            }
            if (!self) return;
            // The server's own reason comes first; the general text serves for a missing reply or
            // an empty message.
            self->ShowTip(info && !info->msg.empty() ? info->msg : "Social/UNEXPECTED_ERROR_MSG");
        },
        [self](int64_t, const std::string&) {
            if (self) self->ShowTip("Social/UNEXPECTED_ERROR_MSG");
        });
}
