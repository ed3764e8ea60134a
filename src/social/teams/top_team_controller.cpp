/*
 * Shows the global and the country ranking of teams and leads from them to a team's details or to
 * the search. Selecting a ranking calls Init on its list, which loads the first page or, once that
 * is in, scrolls to the top. Building the last row asks for the next page, whose teams are
 * appended to teamDatas before the list is refilled. The country list differs from the global one
 * in its Request alone. Answers come later, so their callbacks hold a Ref and test it before they
 * touch the list.
 */
#include "social/teams/top_team_controller.h"

#include "data/rules/game_utils.h"
#include "server/login/data_login_utils.h"
#include "social/teams/api.h"
#include "social/teams/social_controller.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_item_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TopTeamListController, scrollRect);
COMPONENT_FIELDS(TopGlobalController);
COMPONENT_FIELDS(TopCountryController);
COMPONENT_FIELDS(TopTeamController, topGlobalCtrl, topCountryCtrl, btnGlobal, btnSearch, btnCountry, txtGlobal,
                 txtCountry, spriteBtnSelect, spriteBtnDis, txtButtonTabColor_Select, txtButtonTabColor_UnSelect);

using TeamPage = std::optional<std::vector<std::shared_ptr<TeamData>>>;

// --- A ranking ---

void TopTeamListController::Request(std::optional<int> page, Callback<const TeamPage&, const std::string&> done) {
    API::GetTopTeamGlobalData(page, done);
}

void TopCountryController::Request(std::optional<int> page, Callback<const TeamPage&, const std::string&> done) {
    API::GetTopTeamCountryData(DataLoginUtils::PlayerCountry(), page, done);
}

void TopTeamListController::Tip(const std::string& term) {
    TipText::Create(&scrollRect->node(), TipDirection::Up, term);
}

void TopTeamListController::Init() {
    if (initData) return scrollRect->MoveToItem(0);
    if (!GameUtils::HasInternet()) return Tip("Social/DONT_HAVE_INTERNET_CONNECTION");
    UIUtils::ShowLoadIndicator(SocialController::LOAD_LIST_INDICATOR_TIME, {}, scrollRect->node().Position(), {}, true);
    const Ref<TopTeamListController> self = this;
    Request(std::nullopt, [self](const TeamPage& teams, const std::string& error) {
        // The indicator goes before the test of self, so it does not stay up when the list is
        // gone.
        UIUtils::HideLoadIndicator();
        if (!self) return;
        // A yes without a list leaves the list as it was, to be asked again at the next selection.
        if (!teams && error.empty()) return;
        if (!teams || !error.empty()) return self->Tip("Social/UNEXPECTED_ERROR_MSG");
        self->teamDatas = *teams;
        self->InitScrollView();
        self->initData = true;
    });
}

void TopTeamListController::InitScrollView() {
    const Ref<TopTeamListController> self = this;
    scrollRect->Reload(
        static_cast<int>(teamDatas.size()),
        [self](int index) {
            if (self) self->BuildRow(index);
        },
        true);
}

void TopTeamListController::ReloadScrollView() {
    scrollRect->Refill(static_cast<int>(teamDatas.size()), false);
}

void TopTeamListController::BuildRow(int index) {
    const int count = static_cast<int>(teamDatas.size());
    // With 20 teams, building row 19 while row 18 is on show asks for the next page. The count is
    // tested before ShownItem, which is therefore not called with a negative index; a list of one
    // team asks for no more.
    if (index >= count - 1 && count >= 2 && scrollRect->ShownItem(count - 2)) FetchNewDatas();
    // An index past the end or a null team builds no row.
    if (index < 0 || index >= count || !teamDatas[index]) return;
    const auto row = scrollRect->NewItem<TeamItemController>("team_item");
    const Ref<TopTeamListController> self = this;
    row->Init(teamDatas[index], index, [self](const std::shared_ptr<TeamData>& team) {
        if (self) self->LoadTeamDatas(team);
    });
}

void TopTeamListController::FetchNewDatas() {
    // Each build of the last rows asks again; the page in flight answers for all of them.
    if (!GameUtils::HasInternet() || loading_) return;
    loading_ = true;
    const Ref<TopTeamListController> self = this;
    // teamPages starts at 0 and counts the further pages taken, so the first request here is for
    // page 1 and, once that was added, the next is for page 2. A failed or empty page leaves the
    // count, and the same page is asked for again.
    Request(teamPages + 1, [self](const TeamPage& teams, const std::string& error) {
        if (!self) return;
        // Cleared before the answer is judged, so a failed or empty page does not block later
        // requests.
        self->loading_ = false;
        if (!teams || teams->empty() || !error.empty()) return;
        self->teamDatas.insert(self->teamDatas.end(), teams->begin(), teams->end());
        self->ReloadScrollView();
        ++self->teamPages;
    });
}

void TopTeamListController::LoadTeamDatas(const std::shared_ptr<TeamData>& team) {
    if (!team) return;
    // The callbacks capture nothing of this list. The social window is put away before the details
    // open, and the last callback leads back to this tab.
    TeamDetailController::FetchAndOpen(team->id, &scrollRect->node(), [](const auto& info, const auto& members) {
        if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
        TeamDetailController::Open(info, members, [] { UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM); });
    });
}

// --- The page ---

void TopTeamController::Awake() {
    tab = SOCIAL_TAB::TOP_TEAM;
}

void TopTeamController::Start() {
    btnGlobal->onClick.Add(this, [this] { OnClickBtnGlobal(); });
    btnCountry->onClick.Add(this, [this] { OnClickBtnCountry(); });
    btnSearch->onClick.Add(this, [this] { OnClickBtnSearch(); });
    txtCountry->SetText(DataLoginUtils::PlayerCountry());
}

// Each opening starts at the global ranking, whichever was chosen before, and plays the button
// sound, as Select does for a click.
void TopTeamController::Init() {
    OnClickBtnGlobal();
}

void TopTeamController::Select(bool global) {
    txtGlobal->color = global ? txtButtonTabColor_Select : txtButtonTabColor_UnSelect;
    txtCountry->color = global ? txtButtonTabColor_UnSelect : txtButtonTabColor_Select;
    // The chosen ranking's button cannot be pressed, so a click on the other one means a change of
    // ranking.
    btnCountry->SetInteractable(global);
    btnGlobal->SetInteractable(!global);
    topGlobalCtrl->SetActive(global);
    topCountryCtrl->SetActive(!global);
    if (global) {
        topGlobalCtrl->Init();
    } else {
        topCountryCtrl->Init();
    }
    const auto look = [this](const Ref<Button>& button, bool selected) {
        if (const Ref<Image> image = button->node().GetComponent<Image>()) {
            image->sprite = selected ? spriteBtnSelect : spriteBtnDis;
        }
    };
    look(btnGlobal, global);
    look(btnCountry, !global);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySoundBtn();
}

void TopTeamController::OnClickBtnGlobal() {
    Select(true);
}

void TopTeamController::OnClickBtnCountry() {
    Select(false);
}

void TopTeamController::OnClickBtnSearch() {
    if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
    PopupManager::Open(UIConstants::UITeamSearch, {}, [] { UIUtils::OpenSocial(SOCIAL_TAB::TOP_TEAM); });
}
