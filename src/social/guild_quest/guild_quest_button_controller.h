#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class GuildQuestButton;
struct TeamData;

// The team quests' buttons on the map: button i shows quest i of the list while it runs.
class GuildQuestButtonController : public Singleton<GuildQuestButtonController> {
    COMPONENT(GuildQuestButtonController, Singleton<GuildQuestButtonController>);

    static constexpr const char* animationButton = "League";
    static constexpr const char* animationButtonGreyOut = "League-greyout";

    void UpdateButton();
    void Init();
    void HideAllButton();
    void UpdateBtnSkeletonAnimation();
    // The player's team changed: the buttons take the look of a member or of a player without a team.
    void OnNewTeamDataEvent(const std::shared_ptr<TeamData>& oldTeam, const std::shared_ptr<TeamData>& newTeam);

    std::vector<Ref<GuildQuestButton>> listButtons;

protected:
    void Start() override;
};
