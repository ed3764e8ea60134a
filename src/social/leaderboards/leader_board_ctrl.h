#pragma once

#include "engine/engine.h"
#include "social/leaderboards/leader_board_tab.h"

class LeaderBoardItemCtrl;
class LeaderBoardTabCtrl;
struct APIResultBase;
struct MemberData;
namespace Gameplay {
struct GameplayDataRow;
}

// The level-end panel that ranks the best coins of the level just played: the world's, the team's and the friends'
// boards, with the player's row pinned under the list. The friends board also holds the chef, whose score is the
// level's goal in coins.
class LeaderBoardCtrl : public Component {
    COMPONENT(LeaderBoardCtrl, Component);

    using Rows = std::vector<std::shared_ptr<MemberData>>;

    void OpenTab(LeaderBoardTab tab);
    void OnClickBtnTab(LeaderBoardTab tab);
    // Forgets the loaded boards, so that the next opening loads again.
    void ResetData();
    void Reset();
    void OnClickBtnInvite();
    void OnClickBtnConnectFB();

    // The player's row with a score.
    static std::shared_ptr<MemberData> CreateMemberData(int score);
    // The level's goal as a score, under the id -1.
    static std::shared_ptr<MemberData> GetChefData(const Gameplay::GameplayDataRow& row);
    // The level's coins when it was won, else 0.
    static int NewScore();
    // Merges the player's new score into a team or friends board, then the chef of that level when given, and sorts
    // it, highest first, keeping the order of equals.
    static void MergeNewScore(Rows& rows, int newScore, bool won, const Gameplay::GameplayDataRow* chefOf = nullptr);

    std::shared_ptr<Rows> globalBoardData, teamBoardData, friendBoardData;
    std::shared_ptr<Rows> currentBoardData;
    std::shared_ptr<MemberData> meGloalData, meTeamData, meFriendData, meCurrentData;
    int meGlobalIdx = 0, meTeamIdx = 0, meFriendIdx = 0, myRankIdx = 0;
    LeaderBoardTab currentTab = LeaderBoardTab::FRIEND;
    int currentLevel = 0;
    int currentClass = 0;
    bool initScrollView = false;

    Ref<Node> loadingIndicatorCtrl;
    Ref<Text> txtLeaderBoard;
    Ref<LeaderBoardItemCtrl> leaderBoardMeItem;
    Ref<Button> btnConnectFB;
    Ref<Button> btnInvite;
    Ref<Node> connectFBMsg;
    Ref<RecycledList> scrollRect;
    Ref<Node> leaderBoardRoot;
    Ref<Node> joinTeamMsgTab;
    Ref<Node> noInternetMsg;
    Ref<Text> txtJoinTeamMsg;
    std::vector<Ref<LeaderBoardTabCtrl>> gameWinBtnCtrls;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { List, JoinTeam, Connect, NoConnection };

    void ReadLevelKey();
    void ShowState(State state);
    void SetLoading(bool shown);
    void LoadGlobal();
    void LoadTeam();
    void LoadFriend();
    void ShowList(const std::shared_ptr<Rows>& rows);
    void UpdateMyRankLeaderBoard(const std::shared_ptr<MemberData>& row, int idx);
    void UpdateScrollRect();
    void PinMine(const std::shared_ptr<Rows>& rows, std::shared_ptr<MemberData>& me, int& idx);
    static void CheckMemberDataExits(const Rows& rows);
    void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void OnAfterChooseData();
    bool Alive() const;
};
