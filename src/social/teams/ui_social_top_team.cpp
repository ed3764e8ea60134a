/*
 * Shows the global or the country ranking, with a footer row for the loading of further pages.
 * Each ranking has its own cache and page number; currentData is a copy of the chosen one's cache,
 * and the rows are built from it. Init fills a missing cache and LoadMore appends to it, and an
 * answer's teams are shown only if its tab is still the chosen one. OnShow attaches the pager
 * before the first selection, because BuildRow needs it for the footer.
 */
#include "social/teams/ui_social_top_team.h"

#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "server/login/data_login_utils.h"
#include "social/teams/api.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_item_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

COMPONENT_FIELDS(UISocialTopTeam, btnGlobal, btnCountry, btnSearch, txtCountry, scrollView);

using TeamPage = std::optional<std::vector<std::shared_ptr<TeamData>>>;

void UISocialTopTeam::UISocialTopTeamButton::Select() const {
    if (const Ref<Image> image = button->node().GetComponent<Image>()) image->sprite = spriteSelected;
    // The chosen button cannot be pressed again until UnSelect enables it.
    button->SetInteractable(false);
}

void UISocialTopTeam::UISocialTopTeamButton::UnSelect() const {
    if (const Ref<Image> image = button->node().GetComponent<Image>()) image->sprite = spriteDisabled;
    button->SetInteractable(true);
}

void UISocialTopTeam::Start() {
    Base::Start();
    btnGlobal.button->onClick.Add(this, [this] { OnClickBtnGlobal(); });
    btnCountry.button->onClick.Add(this, [this] { OnClickBtnCountry(); });
    btnSearch->onClick.Add(this, [this] { OnClickBtnSearch(); });
    EventManager::onTeamDataEvent.Add(this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) {
        if (!SocialManager::Instance()->IsJoinTeam()) return;
        // The hide callback is dropped first, so that closing after a join does not run it.
        onHideCallBack = {};
        OnClickBtnClose();
    });
}

void UISocialTopTeam::OnShow() {
    Base::OnShow();
    // Made once and attached anew at each showing.
    if (!pager) pager = Make<LoadMorePager>();
    const Ref<UISocialTopTeam> self = this;
    // The size given here is without the footer, and 0 once the window is gone.
    pager->Attach(
        scrollView, [self] { return self ? static_cast<int>(self->currentData.size()) : 0; },
        [self] {
            if (self) self->LoadMore(self->isGlobalTab);
        });
    OnClickBtnGlobal();
    txtCountry->SetText(DataLoginUtils::PlayerCountry());
}

void UISocialTopTeam::OnClickBtnGlobal() {
    // Set before Init, since the answer compares it with the tab it was asked for.
    isGlobalTab = true;
    Init(true);
    btnGlobal.Select();
    btnCountry.UnSelect();
}

void UISocialTopTeam::OnClickBtnCountry() {
    isGlobalTab = false;
    Init(false);
    btnGlobal.UnSelect();
    btnCountry.Select();
}

void UISocialTopTeam::OnClickBtnSearch() {
    PopupManager::Open(UIConstants::UITeamSearch);
}

void UISocialTopTeam::Init(bool globalTab) {
    // A cached ranking, with the further pages loaded so far, is shown at once and without a
    // request.
    const auto& cache = globalTab ? listGlobalData : listCountryData;
    if (cache) {
        currentData = *cache;
        return InitOrReloadScrollView(true);
    }
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<UISocialTopTeam> self = this;
    const auto done = [self, globalTab](const TeamPage& teams, const std::string& error) {
        UIUtils::HideLoadIndicator();
        if (!self) return;
        // Nothing is cached on failure, so the next selection asks again.
        if (!teams || !error.empty()) return self->ResetScrollView();
        (globalTab ? self->listGlobalData : self->listCountryData) = *teams;
        // An answer for the tab the player has left is kept in its cache but not shown.
        if (self->isGlobalTab != globalTab) return;
        self->currentData = *teams;
        self->InitOrReloadScrollView(true);
    };
    if (globalTab) {
        API::GetTopTeamGlobalData(globalDataPage, done);
    } else {
        API::GetTopTeamCountryData(DataLoginUtils::PlayerCountry(), countryDataPage, done);
    }
}

void UISocialTopTeam::InitOrReloadScrollView(bool resetPos) {
    const Ref<UISocialTopTeam> self = this;
    // One row more than there are teams: 20 teams make 21 rows, and row 20 is the footer.
    scrollView->Reload(
        static_cast<int>(currentData.size()) + 1,
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        resetPos);
    initScrollView = true;
}

void UISocialTopTeam::ResetScrollView() {
    currentData.clear();
    const Ref<UISocialTopTeam> self = this;
    // No rows at all, not even the footer; LoadMore takes an ItemCount of 0 as the sign to drop
    // its answer.
    scrollView->Reload(
        0,
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        true);
    initScrollView = true;
}

void UISocialTopTeam::BuildRow(int index) {
    const int count = static_cast<int>(currentData.size());
    if (index < 0 || index > count) return;
    if (index == count) return pager->BuildFooter();
    if (!currentData[index]) return;
    const auto row = scrollView->NewItem<TeamItemController>("team_item");
    const Ref<UISocialTopTeam> self = this;
    row->Init(currentData[index], index, [self](const std::shared_ptr<TeamData>& team) {
        if (self) self->LoadTeamDatas(team);
    });
}

void UISocialTopTeam::LoadMore(bool global) {
    if (!GameUtils::HasInternet()) return;
    const Ref<UISocialTopTeam> self = this;
    const auto done = [self, global](const TeamPage& teams, const std::string& error) {
        if (!self || !self->scrollView || self->scrollView->ItemCount() == 0) return;
        if (teams && !teams->empty() && error.empty()) {
            auto& cache = global ? self->listGlobalData : self->listCountryData;
            if (!cache) cache.emplace();
            cache->insert(cache->end(), teams->begin(), teams->end());
            // The number moves only after a page with teams, so a failed or empty one can be asked
            // for again.
            ++(global ? self->globalDataPage : self->countryDataPage);
            // EndLoad stands first so that the pager is told of the end even after a change of
            // tab.
            if (self->pager->EndLoad() && self->isGlobalTab == global) {
                self->currentData = *cache;
                self->InitOrReloadScrollView(false);
            }
            return;
        }
        // An empty page and an error end alike: the rows already loaded are shown again.
        self->pager->SetStatus(LoadingTipStatus::None);
        self->InitOrReloadScrollView(true);
    };
    if (global) {
        API::GetTopTeamGlobalData(globalDataPage + 1, done);
    } else {
        API::GetTopTeamCountryData(DataLoginUtils::PlayerCountry(), countryDataPage + 1, done);
    }
}

void UISocialTopTeam::LoadTeamDatas(const std::shared_ptr<TeamData>& team) {
    if (!team) return;
    // Over this window, which stays open underneath.
    TeamDetailController::FetchAndOpen(team->id, &scrollView->node(), [](const auto& info, const auto& members) {
        TeamDetailController::Open(info, members);
    });
}
