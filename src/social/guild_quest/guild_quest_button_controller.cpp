/*
 * Ties the map's team quest buttons to the loaded quests by position and keeps their look in step
 * with the player's team. At start the buttons are filled and dressed once; afterwards a change of
 * team data redoes only the look, while UpdateButton refills the buttons and asks for the reward
 * events again.
 */
#include "social/guild_quest/guild_quest_button_controller.h"

#include "foundation/events/event_manager.h"
#include "social/guild_quest/guild_quest_button.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_popup_logic.h"

COMPONENT_FIELDS(GuildQuestButtonController, listButtons);

void GuildQuestButtonController::Start() {
    GuildQuestPopupLogic::ResetOfferedRewards();
    UpdateButton();
    UpdateBtnSkeletonAnimation();
    EventManager::onTeamDataEvent.Add(this, &GuildQuestButtonController::OnNewTeamDataEvent);
}

void GuildQuestButtonController::OnNewTeamDataEvent(const std::shared_ptr<TeamData>&,
                                                    const std::shared_ptr<TeamData>&) {
    UpdateBtnSkeletonAnimation();
}

void GuildQuestButtonController::UpdateButton() {
    HideAllButton();
    Init();
    GuildQuestManager::GetRewardEvents();
}

void GuildQuestButtonController::HideAllButton() {
    for (const Ref<GuildQuestButton>& button : listButtons) {
        if (button) button->Hide();
    }
}

// Button i goes with quest i. With three buttons and one running quest, button 0 is set up and
// buttons 1 and 2 are hidden. A quest whose time has run out hides its own button, and the later
// ones do not move up.
void GuildQuestButtonController::Init() {
    const auto& quests = GuildQuestManager::listGuildQuestConfigs;
    if (!quests || quests->empty()) return HideAllButton();
    for (size_t i = 0; i < listButtons.size(); ++i) {
        const Ref<GuildQuestButton>& button = listButtons[i];
        if (!button) continue;
        if (i >= quests->size()) return button->Hide();
        if (GuildQuestManager::GetTimeLeft((*quests)[i]) > 0) {
            button->Init((*quests)[i]);
        } else {
            button->Hide();
        }
    }
}

void GuildQuestButtonController::UpdateBtnSkeletonAnimation() {
    const bool usable = GuildQuestPopupLogic::IsUnlockSocialAndJoinedTeam();
    for (const Ref<GuildQuestButton>& button : listButtons) {
        if (!button) continue;
        for (const Ref<Skeleton>& skeleton : button->node().GetComponentsInChildren<Skeleton>(true)) {
            skeleton->animation = usable ? animationButton : animationButtonGreyOut;
            // Animation and freeze are set before Initialize, so that it starts from the new look.
            skeleton->freeze = !usable;
            skeleton->Initialize(true);
        }
    }
    if (!usable) node().SetAsLastSibling();
}
