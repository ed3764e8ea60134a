#pragma once

#include "engine/core/fresh_start.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/guild_quest/guild_quest_reward.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/teams/social_tab_controller.h"

class GuildQuestFx;
class GuildQuestScroll;
class GuildQuestScrollCurrent;
class GuildQuestScrollEnd;
class GuildQuestTips;
namespace EventCT {
class MsgRewardInfor;
}

// The team quest's page of the team window: the goal and time left, or that the next quest is coming, that the
// results are being made, or that the quest is over; the team's league, its group's board and points; and the ended
// quest's claim with the change of league.
class GuildQuestController : public SocialTabController {
    COMPONENT(GuildQuestController, SocialTabController);

    static Ref<GuildQuestController> Instance() { return instance_; }

    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    void ResetData() override { ResetAll(); }
    void OnCloseTab() override { HideRewardBubble(); }
    void InitData(const std::shared_ptr<GuildQuestServerConfig>& quest, const std::vector<int>& rewardIds);
    // The window opened, on whichever page: the goal, the time and the league without loading the board.
    void UpdateListUi(const std::shared_ptr<GuildQuestServerConfig>& quest, const std::vector<int>& rewardIds);
    void ResetAll();
    void Init2(bool useHeaders, Action done = {});
    void UpdateButtonUi();
    void SetNoQuestUiComingSoon();
    void SetWaitingRewardUi();
    void SetNoQuestUi();
    void UpdateHeaderUi();
    void UpdateHeaderResult();
    void UpdateLightLeaderBoard();
    void UpdateMyTeamRankingUi(const std::shared_ptr<GuildQuestRankingData>& row);
    void FindAndUpdateMyTeamRankingUi(const std::optional<GuildQuestRows>& rows);
    void SetIconGiftBox(int giftId);
    void UpdateScrollView();
    void InitOrReloadScrollView(bool scrollToMine);
    void ResetScrollView();
    void ScrollToMyItem();
    void FetchTeamData(const GuildQuestRows& rows);
    void ShowRewardBubble(int teamId, Vec2 worldPosition, const std::vector<GameRewardItem>& items, int hasAllBoost);
    void HideRewardBubble();
    void CheckEndEvent();
    void PlayAnimRank();
    void OnClickBtnPlay();
    void OnClickBtnMyGift();
    void OnClickBtnInfor();

    Ref<Node> joinedTeam;
    Ref<Node> notJoinedTeam;
    Ref<Node> countDownRoot;
    Ref<Text> txtTimer;
    Ref<Node> hasQuestAvailable;
    Ref<Node> noQuestAvailable;
    Ref<Node> noQuestAvailable2;
    Ref<Node> waitingReward;
    Ref<Node> headerResult;
    Ref<Node> headerLeague;
    Ref<Button> btnInfor;
    Ref<Node> redDot;
    Ref<Node> lightLeaderBoard;
    Ref<Image> imgLeague;
    Ref<Text> txtLeague;
    Ref<Text> txtContent;
    Ref<Image> imgIconGoal;
    Ref<Button> btnPlay;
    Ref<Text> txtMyTeamScore;
    Ref<Node> btnGift;
    std::vector<Ref<Node>> lstIconGiftBox;
    Ref<GuildQuestScrollCurrent> scrollCurrent;
    Ref<GuildQuestScrollEnd> scrollEnd;
    std::vector<Sprite> listSprTop, listSprMid, listSprBot;
    Ref<GuildQuestTips> guildQuestTips;
    Ref<GuildQuestFx> guildQuestFx;
    Ref<EventCT::MsgRewardInfor> msgReward;

    std::shared_ptr<GuildQuestServerConfig> currentGuildQuest;
    std::vector<int> listRewardIds;
    GuildQuestRows currentRankingData;
    std::shared_ptr<GuildQuestRankingData> myTeamRankingData;
    // Where the bubble was last opened; zero while it is hidden.
    Vec2 rewardBubblePosition;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Tick();
    void ShowGoal();
    void ShowStates(bool countdown, bool available, bool ended, bool comingSoon, bool waiting);
    void Claim(int questId);
    void PresentRewards(const std::shared_ptr<GuildQuestRankingData>& own, const GameRewards& rewards);
    Ref<GuildQuestScroll> ActiveList() const;

    RoutineHandle countdown_;
    static inline Ref<GuildQuestController> instance_;
    // The quests whose claim is under way.
    static inline std::vector<int> claiming_;
    static inline const engine::FreshStart::Keep atLaunch{instance_, claiming_};
};
