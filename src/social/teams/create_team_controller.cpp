/*
 * Runs the founding of a team, from the form to the charge and the server's answer. The form edits
 * one shared TeamData record, and the request is built from it. Payment has two steps: the tap
 * takes the gems and writes their number to Prefs, and later either KeepHeldGems or ReturnHeldGems
 * removes that note. A clear yes or no settles it in the reply, while a lost or unreadable answer
 * leaves it for SettleFoundingNote. After a yes, CompleteFounding reloads the team and decides
 * which window comes next.
 */
#include "social/teams/create_team_controller.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/core/fresh_start.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"
#include "social/teams/social_avatar_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "social/teams/table_social_avatar.h"
#include "social/teams/team_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(CreateTeamController, inputName, inputDescription, txtType, btnTypeNext, btnTypePrev, txtStar,
                 btnStarAdd, btnStarMinus, spriteArrowEna, spriteArrowDis, imgAvatar, btnAvatar, btnCreate, txtCost,
                 imgCost);

namespace {

const TableSocial& Table() {
    return *GameConfigManager::Instance()->tableSocial;
}

// True from the tap until the server's answer arrives: only then may the team state settle the note.
bool foundingInFlight = false;
const FreshStart::Keep atLaunch{foundingInFlight};

int HeldGems() {
    return Prefs::GetInt(CreateTeamController::FOUNDING_NOTE_KEY);
}

// The note stores the amount and not just a flag, so a price that changes before the answer still
// settles at what was paid.
void HoldGems(int cost) {
    DataManager::GetDataCurrency()->CostGem(cost, {}, true);
    Prefs::SetInt(CreateTeamController::FOUNDING_NOTE_KEY, cost);
}

// The team exists: the held gems are reported as spent on it, once.
void KeepHeldGems() {
    const int held = HeldGems();
    // The note goes before any gems move, which makes a second call harmless: it finds nothing
    // held and returns.
    Prefs::DeleteKey(CreateTeamController::FOUNDING_NOTE_KEY);
    if (held <= 0) return;
    DataCurrency* currency = DataManager::GetDataCurrency();
    // The balance left at the tap; only the report of the spend waited for the team.
    currency->AddGem(held, {}, false);
    // A tap at 500 gems with a price of 100 left 400. The line above lifts that to 500, and this
    // spend, now carrying its reason, brings it back to 400.
    currency->CostGem(held, {{"change_type", "CREATE_TEAM_SOCIAL"}, {"change_location", "MAP"}}, true);
    GameAnalyticManager::TrackEvent("TeamCreate");
}

void ReturnHeldGems() {
    const int held = HeldGems();
    Prefs::DeleteKey(CreateTeamController::FOUNDING_NOTE_KEY);
    if (held > 0) DataManager::GetDataCurrency()->AddGem(held, {}, true);
}

void SetStepper(const Ref<Button>& button, bool enabled, Sprite on, Sprite off) {
    if (!button) return;
    button->SetInteractable(enabled);
    if (const Ref<Image> image = button->GetComponent<Image>()) {
        if (on && off) image->sprite = enabled ? on : off;
    }
}

}  // namespace

void CreateTeamController::Awake() {
    tab = SOCIAL_TAB::CREATE_TEAM;
    // The handlers below write through teamData without a check, so a record must exist first. One
    // handed over earlier by Init is kept.
    if (!teamData) teamData = std::make_shared<TeamData>();
    if (btnCreate) btnCreate->onClick.Add(this, &CreateTeamController::OnClickCreate);
    if (btnTypeNext) btnTypeNext->onClick.Add(this, &CreateTeamController::OnClickType);
    if (btnTypePrev) btnTypePrev->onClick.Add(this, &CreateTeamController::OnClickType);
    if (btnStarAdd) btnStarAdd->onClick.Add(this, [this] { OnClickStar(1); });
    if (btnStarMinus) btnStarMinus->onClick.Add(this, [this] { OnClickStar(-1); });
    if (btnAvatar) btnAvatar->onClick.Add(this, &CreateTeamController::OnClickAvatar);
    // What the player types goes into the record at once, so that a trip to the badge picker keeps it.
    if (inputName) {
        inputName->onValueChanged.Add(this, [this](std::string text) { teamData->name = std::move(text); });
    }
    if (inputDescription) {
        inputDescription->onValueChanged.Add(this,
                                             [this](std::string text) { teamData->description = std::move(text); });
    }
    if (imgCost) imgCost->sprite = Sprite::Find("common/Gem");
    if (txtCost) txtCost->SetText(Strings::ToString(Table().costGemCreateTeam));
}

void CreateTeamController::OnOpenTab(const std::shared_ptr<TeamData>& data) {
    teamData = data;
    UpdateUi();
}

void CreateTeamController::Init(const std::shared_ptr<TeamData>& data) {
    teamData = data ? data : std::make_shared<TeamData>();
}

void CreateTeamController::UpdateUi() {
    if (!teamData) teamData = std::make_shared<TeamData>();
    // The text comes from the record, so the change handlers that would write it back are not
    // called.
    if (inputName) inputName->SetTextWithoutNotify(teamData->name);
    if (inputDescription) inputDescription->SetTextWithoutNotify(teamData->description);
    // While random_avatar is set, each refresh draws another badge among the rows that are not
    // flags. The draw is stored in the record, so the request sends the badge that is shown. With
    // no such row the old id stays.
    if (teamData->random_avatar) {
        std::vector<int> plain;
        for (const SocialAvatarData& row : GameConfigManager::Instance()->tableSocialAvatar->config) {
            if (!row.is_flag) plain.push_back(row.id);
        }
        if (!plain.empty()) teamData->avatar_id = plain[Random::Range(0, static_cast<int>(plain.size()))];
    }
    if (imgAvatar) imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(teamData->avatar_id);
    ShowType();
    if (txtStar) txtStar->SetText(Strings::ToString(teamData->require_star));
    RefreshStarButtons();
}

// Both arrows lead here, since the choice merely flips: CLOSED becomes OPEN, and anything else
// becomes CLOSED.
void CreateTeamController::OnClickType() {
    teamData->type = teamData->type == TEAM_TYPE::CLOSED ? TEAM_TYPE::OPEN : TEAM_TYPE::CLOSED;
    ShowType();
}

void CreateTeamController::ShowType() {
    if (txtType) {
        txtType->SetTerm(teamData->type == TEAM_TYPE::CLOSED ? "Social/TEAM_TYPE_PRIVATE" : "Social/TEAM_TYPE_PUBLIC");
    }
}

void CreateTeamController::OnClickStar(int step) {
    teamData->require_star += step;
    if (txtStar) txtStar->SetText(Strings::ToString(teamData->require_star));
    RefreshStarButtons();
}

// OnClickStar adds its step unchecked; the limits are kept here by switching the arrows off. A
// player who owns 40 stars can step between 0 and 40: at 40 the plus arrow goes off, at 0 the
// minus arrow. This must therefore run after each change of require_star.
void CreateTeamController::RefreshStarButtons() {
    const int stars = DataManager::GetDataCurrency()->TotalStars();
    SetStepper(btnStarMinus, teamData->require_star > 0, spriteArrowEna, spriteArrowDis);
    SetStepper(btnStarAdd, teamData->require_star < stars, spriteArrowEna, spriteArrowDis);
}

// The button stays off until the tip ends, so repeated taps cannot pile up tips. The callback
// holds its own Ref and tests it, because the page may be gone by then.
void CreateTeamController::ShowCreateTip(const std::string& term) {
    btnCreate->SetInteractable(false);
    const Ref<Button> button = btnCreate;
    TipText::Create(btnCreate->node(), TipDirection::Up, term, {.onEnd = [button] {
                        if (button) button->SetInteractable(true);
                    }});
}

void CreateTeamController::OnClickCreate() {
    // The checks run on the trimmed name, which also goes back into the field and the record, so
    // what is checked is what is sent. " Ab " becomes "Ab", has length 2 and is refused.
    const std::string name = Strings::Trim(inputName ? inputName->GetText() : teamData->name);
    if (inputName) inputName->SetTextWithoutNotify(name);
    teamData->name = name;
    if (name.empty()) return ShowCreateTip("Social/TipText_team_create_name_empty");
    if (Strings::Length(name) < 3) return ShowCreateTip("Social/TipText_team_create_name_invalid");
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // During a request the note already exists, so a second tap would skip the charge below and
    // send another founding. This return prevents that.
    if (foundingInFlight) return;
    // A note that a failed request left unsettled holds the price already.
    const int cost = Table().costGemCreateTeam;
    if (HeldGems() <= 0) {
        if (DataManager::GetDataCurrency()->Gems() < cost) {
            return UIUtils::OpenSmallIAP(cost, Gameplay::GameplayManager::CurrentRestaurant);
        }
        // Taken before the request leaves: a kill while the server founds the team then neither loses the gems
        // nor gives the team for nothing.
        HoldGems(cost);
    }
    foundingInFlight = true;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_INDICATOR_TIME, {}, {}, {}, true);
    const Ref<CreateTeamController> self = this;
    APIHandler::SendPost(
        APICreateTeam(teamData->name, teamData->type, teamData->description, teamData->avatar_id,
                      teamData->require_star),
        [self](const std::shared_ptr<APIResultBase>& result) {
            foundingInFlight = false;
            UIUtils::HideLoadIndicator();
            OnCreateReply(self, result);
        },
        [self](int64_t, const std::string&) {
            // Cleared ahead of the reload, because SettleFoundingNote does nothing while the flag
            // is up and the reported team state could not settle the note.
            foundingInFlight = false;
            UIUtils::HideLoadIndicator();
            // The server may have founded the team before the answer was lost: what it now reports settles it.
            SocialManager::Instance()->LoadTeamDatas(nullptr, true);
            if (self && self->btnCreate) {
                TipText::Create(self->btnCreate->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
            }
        });
}

void CreateTeamController::OnCreateReply(const Ref<CreateTeamController>& self,
                                         const std::shared_ptr<APIResultBase>& result) {
    const auto* created = dynamic_cast<const APICreateTeamResult*>(result.get());
    // The cast also gives null for an empty result. Such a reply says neither yes nor no, so the
    // gems stay held and the team state is fetched to decide.
    if (!created) {
        SocialManager::Instance()->LoadTeamDatas(nullptr, true);
        if (self) TipText::Create(self->btnCreate->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
        return;
    }
    if (!created->IsSucessRequest()) {
        ReturnHeldGems();
        // The reply's text tells a taken name from other refusals; lower-casing it first lets
        // "Existed" match too.
        const bool taken = Strings::ToLower(created->msg).find("existed") != std::string::npos;
        UIUtils::ShowMsgBox(
            {.message = taken ? "ServerMsg/team_name_is_existed_msgbox" : "ServerMsg/cant_connect_to_server",
             .yesText = "OK"});
        return;
    }
    // The team exists from this reply on, so the held price is booked as spent in this same frame: a failed reload
    // or a quit afterwards can neither give the team for free nor charge twice.
    KeepHeldGems();
    if (self) self->CompleteFounding();
}

void CreateTeamController::SettleFoundingNote(const TeamData* team) {
    if (foundingInFlight || HeldGems() <= 0) return;
    // Being in a team is not enough. A player who has since joined somebody else's team has
    // another owner_id there and gets the gems back, as does one with no team at all.
    const bool founded =
        team && team->join_status == JOIN_TEAM_STATUS::JOINED && team->owner_id == DataLoginUtils::SyncUserId();
    founded ? KeepHeldGems() : ReturnHeldGems();
}

void CreateTeamController::CompleteFounding() {
    UIUtils::ShowLoadIndicator(SocialController::LOAD_INDICATOR_TIME, {}, {}, {}, true);
    // Read once, before the reload, so that the callback and the code below take the same branch
    // even if the profile changes in between.
    const bool profileDue = ProfileManager::NeedShowChangeProfile();
    // With the name to choose first, the profile's own close opens the team: opened now, it would cover the name.
    SocialManager::Instance()->LoadTeamDatas(
        [profileDue] {
            UIUtils::HideLoadIndicator();
            if (GuildQuestManager::Instance()) GuildQuestManager::NewTeamDataEvent();
            if (!profileDue && SocialManager::Instance()->IsJoinTeam()) UIUtils::OpenSocialPopup();
        },
        true);
    if (!profileDue) return;
    if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
    // Captured by its own shared pointer, since the callback runs when the profile closes and this
    // page may no longer exist.
    const std::shared_ptr<TeamData> record = teamData;
    const auto profile = PopupManager::Open<ProfileController>(UIConstants::UIUserProfile, {}, [record] {
        record->random_avatar = 1;
        UIUtils::OpenSocial(SocialTabData{.data = record, .tab = SOCIAL_TAB::CHAT});
    });
    if (profile) {
        profile->LockUi();
        profile->SetAutoPopup();
    }
}

void CreateTeamController::OnClickAvatar() {
    if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
    const std::shared_ptr<TeamData> record = teamData;
    // The picker receives the shared record itself, so the name, type and star limit chosen so far
    // travel with it.
    if (const auto picker = PopupManager::Open<SocialAvatarController>(UIConstants::UISocialAvatar, record)) {
        picker->InitData(true);
    }
}
