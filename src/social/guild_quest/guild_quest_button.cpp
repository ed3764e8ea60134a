/*
 * Runs the button that counts down a team quest and opens it. Init stores the quest, shows the
 * button and starts a one-second countdown, which ends by asking for the rewards once time is up.
 * A tap passes the unlock, network and team checks in that order, then goes through the intro the
 * first time and straight to the team quest later. The chosen quest is shared with the rest of the
 * game through GuildQuestManager::currentGuildQuest, set before a window opens.
 */
#include "social/guild_quest/guild_quest_button.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_restaurant.h"
#include "foundation/routines/mono_extensions.h"
#include "progression/rules/api_item_map_support.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_popup_logic.h"
#include "social/guild_quest/ui_team_quest_intro.h"
#include "social/teams/social_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(GuildQuestButton, btnEvent, txtTimeRemain);

namespace {

void ShowLocked() {
    // Without a configured gate the default values fill the message.
    const LevelConfigure gate = GameConfigManager::Instance()->tableGlobal->socialCfg.value_or(LevelConfigure());
    MessageBoxData box;
    box.title = "UIPopup/title_unlock_event";
    box.yesText = "UIPopup/unlock_to_play_popup_button";
    const std::string eventName = I18nManager::GetTextI18n("Event/tittle_teamquest");
    // In state 1 the message needs just the level; otherwise it also names the restaurant in which
    // that level must be reached.
    if (GameUtils::GetDataRest(gate.RestID)->UnlockState() == 1) {
        box.message = "UIPopup/unlocklv_to_play_event";
        box.msgI18n_params = {{"LEVEL", gate.NumLevel}, {"EVENT", eventName}};
    } else {
        box.message = "UIPopup/unlock_to_play_event";
        box.msgI18n_params = {{"LEVEL", gate.NumLevel},
                              {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate.RestID)},
                              {"EVENT", eventName}};
    }
    box.spriteIcon = Sprite::Find("common/iconteamquest");
    UIUtils::ShowMsgBoxWithTexture(box);
}

}  // namespace

void GuildQuestButton::Start() {
    if (btnEvent) btnEvent->onClick.Add(this, [this] { OnClickBtnEvent(); });
}

void GuildQuestButton::Init(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    // The quest must be stored before the countdown starts, because the time left is read from it.
    config = quest;
    node().SetActive(true);
    SetTextTimeRemain();
}

void GuildQuestButton::Hide() {
    countdown_.Stop();
    node().SetActive(false);
}

void GuildQuestButton::SetTextTimeRemain() {
    // Stopping first keeps a repeated Init from leaving two timers running. The label is then
    // drawn at once, as the repeating call waits a second before its first run, and a quest that
    // is already over starts no timer.
    countdown_.Stop();
    OnCountTime();
    if (GuildQuestManager::GetTimeLeft(config) <= 0) return;
    countdown_ =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(1), WaitRealSeconds(1));
}

void GuildQuestButton::OnCountTime() {
    if (!txtTimeRemain) return;
    const int left = GuildQuestManager::GetTimeLeft(config);
    // The last hour shows a fixed text: at 3600 seconds the remaining time is still written out,
    // at 3599 this term replaces it, and at 0 the quest is finished.
    if (left > 0 && left < 3600) return I18nManager::SetLabelTerm(txtTimeRemain, "GamePlay/level_time_close_text");
    if (left >= 3600) return txtTimeRemain->SetText(GameUtils::GetTimeStringMapBtn(left));
    I18nManager::SetLabelTerm(txtTimeRemain, "Finished");
    // The rewards are asked for once per countdown, because the timer stops right after.
    GuildQuestManager::GetRewardEvents();
    countdown_.Stop();
}

void GuildQuestButton::OnClickBtnEvent() {
    if (!SocialManager::IsUnlockSocial()) return ShowLocked();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!SocialManager::Instance()->IsJoinTeam()) {
        // The button's own quest: the first one still running may be none once this one has just ended.
        return GuildQuestManager::ShowPopupPlayToUnLock2(config, {});
    }
    GuildQuestManager::currentGuildQuest = config;
    if (config && GuildQuestPopupLogic::HasShowIntroPopup(config->id)) {
        // The intro was seen before, so the tap goes straight on, provided that the social data
        // has been fetched.
        if (SocialManager::Instance()->fetchDataSucess) return OpenTeamQuest(config);
        return TipText::Create(node(), TipDirection::Up, "unexpected_error_msg");
    }
    // The window's callbacks keep this quest, so the intro leads to the one tapped even if Init
    // gives the button another meanwhile.
    const auto quest = config;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamQuestIntro, [quest](Ref<UIPopWindows> window) {
        if (const Ref<UITeamQuestIntro> intro = window.As<UITeamQuestIntro>()) {
            intro->Init(quest, [quest] { OpenTeamQuest(quest); });
        }
    });
    // The intro counts as seen once it has been requested, even if the player closes it without
    // going on; the next tap skips it.
    if (config) GuildQuestPopupLogic::SetShowIntroPopup(config->id);
}

void GuildQuestButton::OpenTeamQuest(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    // Set again here because the intro may call this much later, when another quest could have
    // become the current one.
    GuildQuestManager::currentGuildQuest = quest;
    if (!quest) return;
    // A stored row opens the social window at once. A missing or null row is fetched first, and
    // the window opens only if the fetch brings one.
    if (GuildQuestManager::dictMyRankingData.contains(quest->id) && GuildQuestManager::dictMyRankingData[quest->id]) {
        return UIUtils::OpenSocialPopup();
    }
    UIUtils::ShowLoadIndicator(5);
    GuildQuestManager::ForceGetTeamQuestMe(quest->id,
                                           [](const std::shared_ptr<GuildQuestRankingData>& row, const std::string&) {
                                               // The indicator goes away before the outcome is
                                               // looked at, so it also disappears when the error
                                               // notice is shown.
                                               UIUtils::HideLoadIndicator();
                                               if (!row) return UIUtils::UnexpectErrorNotice();
                                               UIUtils::OpenSocialPopup();
                                           });
}
