/*
 * Searches teams by the typed name, lists them page by page and opens the details of a chosen one.
 * A search fetches page 0 and replaces the rows; building the last row fetches the next page and
 * appends it. Both paths test pageInFlight before they call FetchTeamDatas, which sets it and
 * clears it on either outcome. A chosen row goes to LoadTeamDatas, which hides this window and
 * gives the detail window a callback that reopens the search.
 */
#include "social/teams/team_search_controller.h"

#include "data/rules/game_utils.h"
#include "server/api/api_handler.h"
#include "social/teams/social_controller.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_item_controller.h"
#include "social/teams/team_requests.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TeamSearchController, scrollTeams, inputName, btnSearch, btnSearchDis);

void TeamSearchController::Awake() {
    Base::Awake();
    if (btnSearch) btnSearch->onClick.Add(this, &TeamSearchController::OnClickSearch);
    inputName->onValueChanged.Add(this, [this](std::string) { UpdateSearchButtons(); });
    // No edit has happened yet, so the first state of the two buttons is set by hand.
    UpdateSearchButtons();
}

void TeamSearchController::UpdateSearchButtons() {
    const bool typed = !inputName->GetText().empty();
    btnSearch->SetActive(typed);
    btnSearchDis->SetActive(!typed);
}

void TeamSearchController::ShowTip(Ref<Node> at, const std::string& msg) {
    TipText::Create(at, TipDirection::Up, msg);
}

void TeamSearchController::OnClickSearch() {
    if (inputName->GetText().empty()) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The flag also covers a next page on its way, so a search tapped meanwhile is dropped, not
    // queued.
    if (pageInFlight) return;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_LIST_INDICATOR_TIME, {}, scrollTeams->node().Position(), {},
                               true);
    const Ref<TeamSearchController> self = this;
    FetchTeamDatas(
        [self](const std::optional<std::vector<std::shared_ptr<TeamData>>>& teams) {
            UIUtils::HideLoadIndicator();
            if (!self) return;
            // A refusal and an empty list get the same tip, and the earlier results stay in the
            // list.
            if (!teams || teams->empty()) return self->ShowTip(self->btnSearch->node(), "no_teams_found");
            self->ShowResults(*teams);
        },
        [self] {
            UIUtils::HideLoadIndicator();
            if (self) self->ShowTip(self->scrollTeams->node(), "Social/UNEXPECTED_ERROR_MSG");
        },
        0);
}

void TeamSearchController::ShowResults(const std::vector<std::shared_ptr<TeamData>>& teams) {
    // Must be worked out before teamDatas is replaced, since it asks whether the list had results
    // until now.
    const bool first = teamDatas.empty() || !scrollTeams->IsInitialized();
    teamDatas = teams;
    // Page 0 is the last one loaded, so the next request asks for page 1.
    teamPages = 0;
    const Ref<TeamSearchController> self = this;
    // Only Reload takes this callback; later searches use Refill with just a count. It therefore
    // reads teamDatas through self at each call instead of capturing the teams.
    const auto build = [self](int index) {
        if (self) self->BuildRow(index);
    };
    if (first) {
        scrollTeams->Reload(static_cast<int>(teamDatas.size()), build, true);
    } else {
        scrollTeams->Refill(static_cast<int>(teamDatas.size()), false);
    }
}

void TeamSearchController::FetchTeamDatas(
    Callback<const std::optional<std::vector<std::shared_ptr<TeamData>>>&> onSuccess, Action onFail, int page) {
    // FetchTeamDatas does not test the flag itself: callers do that first.
    pageInFlight = true;
    const Ref<TeamSearchController> self = this;
    APIHandler::SendPost(
        APITeamSearch(inputName->GetText(), page),
        [self, onSuccess](const std::shared_ptr<APIResultBase>& result) {
            // Cleared before the callback runs, so that the callback may start another request.
            if (self) self->pageInFlight = false;
            // A null result or one of another type gives a null pointer here and ends as a
            // refusal, not as a failed transfer.
            const auto* found = dynamic_cast<const APITeamSearchResult*>(result.get());
            if (found && found->IsSucessRequest()) return onSuccess(found->teamDatas);
            onSuccess(std::nullopt);
        },
        [self, onFail](int64_t, const std::string&) {
            if (self) self->pageInFlight = false;
            onFail();
        });
}

void TeamSearchController::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(teamDatas.size())) return;
    const int count = static_cast<int>(teamDatas.size());
    // Asks for more only when the last row is built while the one before it is shown, and never
    // for lists of one or two. With 10 teams, building row 9 while row 8 is shown requests the
    // next page.
    if (index >= count - 1 && count > 2 && scrollTeams->ShownItem(count - 2)) RequestNextPage();
    const auto row = scrollTeams->NewItem<TeamItemController>("team_item_search");
    const Ref<TeamSearchController> self = this;
    // The index serves as the place, so the first three results can get the medals.
    row->Init(teamDatas[index], index, [self](const std::shared_ptr<TeamData>& team) {
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        if (self) self->LoadTeamDatas(team);
    });
    // Compares the team that Init has just stored with the player's own, so it has to follow Init.
    row->UpdateJoinButton();
}

// Each build of the last row asks for the next page; one request at a time, so that two answers cannot append the
// same page twice or skip one.
void TeamSearchController::RequestNextPage() {
    if (pageInFlight) return;
    const Ref<TeamSearchController> self = this;
    // The page is fixed at the time of asking and stored only once its teams have arrived.
    const int next = teamPages + 1;
    FetchTeamDatas(
        [self, next](const std::optional<std::vector<std::shared_ptr<TeamData>>>& teams) {
            // After a refusal or an empty page teamPages is unchanged, so the next build of the
            // last row asks for the same page again.
            if (!self || !teams || teams->empty()) return;
            // The teams are appended before the count grows, so that BuildRow finds data for each
            // new index.
            self->teamDatas.insert(self->teamDatas.end(), teams->begin(), teams->end());
            self->teamPages = next;
            self->scrollTeams->SetItemCount(static_cast<int>(self->teamDatas.size()), false);
        },
        [] {}, next);
}

void TeamSearchController::LoadTeamDatas(const std::shared_ptr<TeamData>& team) {
    if (!team) return;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_INDICATOR_TIME, {}, scrollTeams->node().Position(), {}, true);
    const Ref<TeamSearchController> self = this;
    APIHandler::SendPost(
        APITeamGetInfo(team->id),
        [self](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            if (!self) return;
            const auto* info = dynamic_cast<const APITeamGetInfoResult*>(result.get());
            if (!info) return;
            // A reply can succeed and still name no team; it is handled like a refusal, with the
            // server's message if there is one.
            if (!info->IsSucessRequest() || !info->teamDatas) {
                return self->ShowTip(self->scrollTeams->node(),
                                     info->msg.empty() ? "Social/UNEXPECTED_ERROR_MSG" : info->msg);
            }
            // Only a team to show takes the player out of the search, so a failure leaves its tip on screen.
            self->closeCb = std::exchange(self->onHideCallBack, Action());
            self->OnHide();
            if (const Ref<SocialController> popup = SocialController::Instance()) {
                if (popup->IsActiveSelf()) popup->HideBack();
            }
            // Copied to a local so that the way back works even if this window has been destroyed
            // by then.
            const Action back = self->closeCb;
            // An absent member list is passed on as an empty one.
            TeamDetailController::Open(info->teamDatas, info->memberDatas.value_or(MemberList{}),
                                       [back] { PopupManager::Open(UIConstants::UITeamSearch, {}, back); });
        },
        [self](int64_t, const std::string&) {
            if (self) self->ShowTip(self->scrollTeams->node(), "Social/UNEXPECTED_ERROR_MSG");
        });
}

void TeamSearchController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    // The window is pooled, so closing alone would keep its text and results; destroying it makes
    // the next search start empty.
    PopupManager::Instance()->DestroyUIPopup(popupName, this);
}
