/*
 * Drives the two windows that announce a team quest. Init hands the quest to ShowQuest, which
 * writes the goal and restarts a one-second countdown, while continueCallBack carries on what the
 * opener was doing. The first window runs that callback from its continue button; the second runs
 * it when closed or tapped outside, and its continue button skips it. Both continue buttons end by
 * pressing the team button of the map HUD.
 */
#include "social/guild_quest/ui_team_quest_intro.h"

#include "data/rules/count_down_time_util.h"
#include "foundation/routines/mono_extensions.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/btn_social_controller.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_hud_view.h"

COMPONENT_FIELDS(UITeamQuestIntro, btnContinue, txtTime, txtContent);
COMPONENT_FIELDS(UITeamQuestIntro2);

namespace {

void TapTeamButton(bool rerunList) {
    const Ref<MapHudView> hud = MapHudView::Instance();
    if (hud && hud->btnSocialController) hud->btnSocialController->OnClickBtnSocial(rerunList, false);
}

}  // namespace

void UITeamQuestIntro::InitBtnEvents() {
    if (!btnContinue) return;
    // Cleared first, so calling this again still leaves one handler per tap.
    btnContinue->onClick.RemoveAll(this);
    btnContinue->onClick.Add(this, [this] { OnClickBtnContinue(); });
}

void UITeamQuestIntro::Init(const std::shared_ptr<GuildQuestServerConfig>& quest, const Action& onContinue) {
    ShowQuest(quest, "Event/ev_gq_intro_content");
    continueCallBack = onContinue;
}

void UITeamQuestIntro::ShowQuest(const std::shared_ptr<GuildQuestServerConfig>& quest, const std::string& contentTerm) {
    quest_ = quest;
    const int kind = quest ? static_cast<int>(quest->count_by) : 0;
    // A kind the game does not know reads as the general goal.
    const std::string goal = Format("Event/ev_gq_des{}", kind >= 0 && kind <= 10 ? kind : 0);
    I18nManager::SetLabelTerm(txtContent, contentTerm, {{"NAME", I18nManager::GetTextI18n(goal)}});
    // Stops the countdown of an earlier quest, so two never write txtTime. The direct Tick fills
    // the label now, since the repeating one first runs after a second.
    countdown_.Stop();
    Tick();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(1), WaitRealSeconds(1));
}

void UITeamQuestIntro::Tick() {
    const int left = GuildQuestManager::GetTimeLeft(quest_);
    if (left < 1) return I18nManager::SetLabelTerm(txtTime, "Finished");
    txtTime->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
}

void UITeamQuestIntro::OnClickBtnContinue() {
    // Continue leads into the team window, so the chain of windows waits for another visit.
    onHideCallBack = {};
    // A copy, so the function stays alive if the callback replaces continueCallBack while it runs.
    const Action onContinue = continueCallBack;
    if (onContinue) onContinue();
    OnClickBtnClose();
    TapTeamButton(false);
}

void UITeamQuestIntro2::Init(const std::shared_ptr<GuildQuestServerConfig>& quest) {
    ShowQuest(quest, "Event/content_jointeam");
}

void UITeamQuestIntro2::OnClickBtnContinue() {
    // Names the base class because this class's own OnClickBtnClose would also run
    // continueCallBack.
    UIPopWindows::OnClickBtnClose();
    TapTeamButton(true);
}

void UITeamQuestIntro2::OnClickBtnClose() {
    UIPopWindows::OnClickBtnClose();
    if (continueCallBack) continueCallBack();
}

void UITeamQuestIntro2::OnClickBtnOutSide() {
    UIPopWindows::OnClickBtnOutSide();
    if (continueCallBack) continueCallBack();
}
