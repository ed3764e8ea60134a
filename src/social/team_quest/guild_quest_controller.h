#pragma once

#include "social/team_quest/guild_quest_ranking_data.h"
#include "social/team_quest/guild_quest_server_config.h"
#include "social/teams/social_tab_controller.h"

// The team quest's page of the team window: the goal and time left, or that the next quest is coming, that the
// results are being made, or that the quest is over; the team's league and points; and the ended quest's claim.
class GuildQuestController : public SocialTabController {
    COMPONENT(GuildQuestController, SocialTabController);

    static Ref<GuildQuestController> Instance() { return instance_; }

    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    void ResetData() override;
    void InitData(const std::shared_ptr<GuildQuestServerConfig>& quest, const std::vector<int>& rewardIds);
    void UpdateButtonUi();
    void SetNoQuestUiComingSoon();
    void SetWaitingRewardUi();
    void SetNoQuestUi();
    void UpdateHeaderUi();
    void UpdateMyTeamRankingUi(const std::shared_ptr<GuildQuestRankingData>& row);
    void CheckEndEvent();

    Ref<Node> joinedTeam;
    Ref<Node> notJoinedTeam;
    Ref<Node> countDownRoot;
    Ref<Text> txtTimer;
    Ref<Node> hasQuestAvailable;
    Ref<Node> noQuestAvailable;
    Ref<Node> noQuestAvailable2;
    Ref<Node> waitingReward;
    Ref<Node> headerLeague;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague;
    Ref<Text> txtContent;
    Ref<Image> imgIconGoal;
    Ref<Button> btnPlay;
    Ref<Text> txtMyTeamScore;
    Ref<Node> btnGift;
    std::vector<Ref<Node>> lstIconGiftBox;

    std::shared_ptr<GuildQuestServerConfig> currentGuildQuest;
    std::vector<int> listRewardIds;
    std::shared_ptr<GuildQuestRankingData> myTeamRankingData;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Load();
    void Tick();
    void ShowStates(bool countdown, bool available, bool ended, bool comingSoon, bool waiting);
    void Claim(int questId);

    RoutineHandle countdown_;
    static inline Ref<GuildQuestController> instance_;
};
