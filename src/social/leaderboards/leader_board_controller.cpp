/*
 * Shows the team quest ranking in two tabs, global and country, and pulls further pages as the
 * player scrolls. Opening a tab shows its stored board or asks for page 0; later pages are merged
 * into that board and sorted again. `currentData` is a separate copy of whichever board is on
 * screen, and rows are built from it by index with a footer after the last. Replies can arrive
 * after the tab has changed or the controller is gone, so callbacks carry the tab they were sent
 * for and check the controller first.
 */
#include "social/leaderboards/leader_board_controller.h"

#include <algorithm>

#include "data/rules/game_utils.h"
#include "foundation/events/notification_center.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_requests.h"
#include "social/leaderboards/top_team_quest_item.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_requests.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(LeaderBoardController, btnGlobal, btnCountry, btnSearch, txtCountry, noInternet, noData, scrollView);

namespace {

constexpr float kIndicatorSeconds = 5;

// The country result derives from the global one, so a plain cast to the global type would accept
// a country page as well; the second cast rules that out. Gives null for a missing result or one
// of the other tab's type.
const APITeamQuestGetLeaderBoardTopTeamResult* AsPage(const std::shared_ptr<APIResultBase>& result, bool global) {
    if (global) {
        const auto* page = dynamic_cast<const APITeamQuestGetLeaderBoardTopTeamResult*>(result.get());
        return dynamic_cast<const APITeamQuestGetLeaderBoardTopTeamCountryResult*>(page) ? nullptr : page;
    }
    return dynamic_cast<const APITeamQuestGetLeaderBoardTopTeamCountryResult*>(result.get());
}

void SendPage(bool global, int page, APISuccess onSuccess, APIFailure onFailed) {
    if (global) return APIHandler::SendPost(APITeamQuestGetLeaderBoardTopTeam(page), onSuccess, onFailed);
    APIHandler::SendPost(APITeamQuestGetLeaderBoardTopTeamCountry(page), onSuccess, onFailed);
}

}  // namespace

// Highest score first, then highest help score; full ties keep their order because the sort is
// stable. Score and help score pairs (50, 3), (80, 1), (50, 9) become (80, 1), (50, 9), (50, 3). A
// null row counts as 0 for both.
void LeaderBoardController::Sort(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const int scoreA = a ? a->score : 0, scoreB = b ? b->score : 0;
        if (scoreA != scoreB) return scoreA > scoreB;
        return (a ? a->help_score() : 0) > (b ? b->help_score() : 0);
    });
}

void LeaderBoardController::Start() {
    started_ = true;
    tab = SOCIAL_TAB::LEADERBOARD;
    WireButton(btnGlobal.button, this, &LeaderBoardController::OnClickBtnGlobal);
    WireButton(btnCountry.button, this, &LeaderBoardController::OnClickBtnCountry);
    // The search plays its own click.
    btnSearch->onClick.Add(this, &LeaderBoardController::OnClickBtnSearch);
    // Team details arrive apart from the ranking, so the rows are built again when they load.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD,
                                                     [this] { UpdateScrollView(); });
    const Ref<LeaderBoardController> self = this;
    // The pager is given functions, not values: the row count and the current tab are looked up
    // when it asks, so switching tabs needs no new attach.
    pager->Attach(
        scrollView, [self] { return self && self->currentData ? static_cast<int>(self->currentData->size()) : 0; },
        [self] {
            if (!self) return;
            self->isGlobalTab ? self->LoadMoreGlobal() : self->LoadMoreCountry();
        });
}

void LeaderBoardController::OnDestroy() {
    // The observer captured a bare `this`, so it must be gone before the controller is.
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::TEAM_DATA_LOAD);
}

void LeaderBoardController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    // Opening always lands on the global tab, whichever one was shown last; the team passed in is
    // not used.
    OnClickBtnGlobal();
}

void LeaderBoardController::OnClickBtnGlobal() {
    // The flag is set before loading because paging reads it to choose which board to extend.
    isGlobalTab = true;
    Init(true);
    btnGlobal.Select();
    btnCountry.UnSelect();
}

void LeaderBoardController::OnClickBtnCountry() {
    isGlobalTab = false;
    Init(false);
    btnGlobal.UnSelect();
    btnCountry.Select();
}

void LeaderBoardController::OnClickBtnSearch() {
    AudioManager::Instance()->PlaySoundBtn();
    // Over the board: the team popup stays open underneath.
    PopupManager::Open(UIConstants::UITeamSearch);
}

void LeaderBoardController::Init(bool globalTab) {
    if (!countryLabelByWindow) txtCountry->SetText(DataLoginUtils::PlayerCountry());
    // A board is asked once: asking its first page again would drop the pages pulled since, while its page counter
    // would go on from the last of them.
    if (const auto& board = globalTab ? listGlobalData : listCountryData) {
        // Comes before the connection check, so a board already loaded can still be shown offline.
        currentData = *board;
        return InitOrReloadScrollView(true);
    }
    if (!GameUtils::HasInternet()) return NoInternet();
    UIUtils::ShowLoadIndicator(kIndicatorSeconds, {}, {}, {}, true);
    const Ref<LeaderBoardController> self = this;
    SendPage(
        globalTab, 0,
        [self, globalTab](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            if (self) self->OnFirstPage(globalTab, result);
        },
        [self](int64_t, const std::string&) {
            UIUtils::HideLoadIndicator();
            if (self) self->NoData();
        });
}

void LeaderBoardController::OnFirstPage(bool global, const std::shared_ptr<APIResultBase>& result) {
    const auto* page = AsPage(result, global);
    if (!page || !page->IsSucessRequest()) return;
    // A page without teams or without its event config counts as no data. Nothing is stored then,
    // so the next opening of the tab asks again.
    if (!page->leaderBoards || page->leaderBoards->empty() || !page->eventConfig) return NoData();
    Rows rows = *page->leaderBoards;
    Sort(rows);
    (global ? listGlobalData : listCountryData) = rows;
    currentData = rows;
    eventConfig = page->eventConfig;
    LoadTeamDataInfor(*page->leaderBoards);
    InitOrReloadScrollView(true);
}

void LeaderBoardController::NoInternet() {
    noInternet->SetActive(true);
    noData->SetActive(false);
    ResetScrollView();
}

void LeaderBoardController::NoData() {
    noInternet->SetActive(false);
    noData->SetActive(true);
    ResetScrollView();
}

void LeaderBoardController::ResetScrollView() {
    currentData = Rows{};
    const Ref<LeaderBoardController> self = this;
    // Zero items means no footer either, unlike an empty board drawn by `InitOrReloadScrollView`.
    // `LoadMore` relies on this count to recognise a cleared view.
    scrollView->Reload(
        0,
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        true);
    initScrollView = true;
}

void LeaderBoardController::UpdateScrollView() {
    if (currentData) InitOrReloadScrollView(true);
}

void LeaderBoardController::InitOrReloadScrollView(bool resetPos) {
    const int rows = currentData ? static_cast<int>(currentData->size()) : 0;
    const Ref<LeaderBoardController> self = this;
    scrollView->Reload(
        rows + 1,
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        resetPos);
    initScrollView = true;
    noInternet->SetActive(false);
    noData->SetActive(false);
}

void LeaderBoardController::BuildRow(int index) {
    const int count = currentData ? static_cast<int>(currentData->size()) : 0;
    if (index < 0 || index > count) return;
    // Must come before the row lookup, since this index is one past the end of `currentData`.
    if (index == count) return pager->BuildFooter();
    const auto& data = (*currentData)[index];
    if (!data) return;
    const auto row = scrollView->NewItem<TopTeamQuestItem>("team_item");
    if (!row) return;
    // The click keeps the id by value, because a reload may replace `currentData` and the row data
    // with it.
    const int teamId = data->team_id;
    const Ref<LeaderBoardController> self = this;
    row->Init(*data, index, eventConfig ? static_cast<int>(eventConfig->count_by) : 0, [self, teamId] {
        if (self) self->LoadTeamDatas(teamId);
    });
}

void LeaderBoardController::LoadTeamDataInfor(const Rows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        // Each team is asked for once, at its first place in the page; null rows are skipped. Ids
        // 7, 4, 7 give the request 7, 4.
        if (row && std::find(ids.begin(), ids.end(), row->team_id) == ids.end()) ids.push_back(row->team_id);
    }
    if (!ids.empty()) SocialManager::GetTeamDataList(ids);
}

void LeaderBoardController::LoadMoreGlobal() {
    LoadMore(true);
}

void LeaderBoardController::LoadMoreCountry() {
    LoadMore(false);
}

// Asks for the page after the last one merged. The counter of a tab moves only when a page with
// rows has been added, so an empty or failed page is not skipped by the next pull.
void LeaderBoardController::LoadMore(bool global) {
    if (!GameUtils::HasInternet()) {
        // Sending nothing would leave the footer loading for good.
        pager->SetStatus(LoadingTipStatus::None);
        return;
    }
    const Ref<LeaderBoardController> self = this;
    SendPage(
        global, (global ? globalDataPage : countryDataPage) + 1,
        [self, global](const std::shared_ptr<APIResultBase>& result) {
            // The view was cleared while the page was on its way: the reply is dropped and the
            // counter stays, so the page can be asked again.
            if (!self || !self->scrollView || self->scrollView->ItemCount() == 0) return;
            const auto* page = AsPage(result, global);
            if (!page || !page->IsSucessRequest() || !page->leaderBoards || page->leaderBoards->empty()) {
                // No further rows came, so the footer stops loading and the board is drawn again
                // from the top.
                self->pager->SetStatus(LoadingTipStatus::None);
                return self->InitOrReloadScrollView(true);
            }
            // The page goes to the board it was asked for, not to the one on screen. If the player
            // moves to the country tab while a global page loads, the global board grows and
            // `currentData` stays the country's.
            auto& board = global ? self->listGlobalData : self->listCountryData;
            if (!board) board.emplace();
            board->insert(board->end(), page->leaderBoards->begin(), page->leaderBoards->end());
            // The whole board is sorted, not just the new rows, because scores may have changed
            // between pages and a late team can belong higher up.
            Sort(*board);
            if (self->isGlobalTab == global) self->currentData = *board;
            ++(global ? self->globalDataPage : self->countryDataPage);
            self->LoadTeamDataInfor(*page->leaderBoards);
            // Reloads without resetting the position, so the player stays near the rows they were
            // reading.
            if (self->pager->EndLoad()) self->InitOrReloadScrollView(false);
        },
        [self](int64_t, const std::string&) {
            // Ends the loading state without touching the counter, so the next pull asks for the
            // same page.
            if (self && self->pager->EndLoad()) self->InitOrReloadScrollView(false);
        });
}

void LeaderBoardController::LoadTeamDatas(int team_id) {
    // Over the board: the team popup stays open underneath.
    TeamDetailController::FetchAndOpen(team_id, &scrollView->node(), [](const auto& info, const auto& members) {
        TeamDetailController::Open(info, members);
    });
}
