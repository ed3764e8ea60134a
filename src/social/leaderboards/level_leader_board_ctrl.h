#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "kitchen/level_data/gameplay_data_row.h"

class LevelLeaderBoardItem;
struct APIResultBase;
struct MemberData;

// The friends' best coins on one level, with the chef (the level's goal as a score) and the player, who is also
// pinned under the list. The board and its level outlive the panel and are shared by every panel.
class LevelLeaderBoardCtrl : public Component {
    COMPONENT(LevelLeaderBoardCtrl, Component);

    using Rows = std::vector<std::shared_ptr<MemberData>>;

    // Stores the level and shows its board.
    void Init(int levelId, int lvlStage, const Gameplay::GameplayDataRow& gamePlayData);
    // Empties the board and takes the level being played as the level.
    static void Reset();
    void ShowNoInternetConnection();
    void ShowInviteFriend();
    void OnClickBtnInvite();
    void OnClickBtnConnect();

    // The level's goal as a score, under the id -1; customer goals count 50 coins a customer here.
    static std::shared_ptr<MemberData> GetChefData(const Gameplay::GameplayDataRow& row);
    // Adds the player's placeholder (score -1) when absent and the chef, and sorts highest first keeping equals.
    static void BuildBoard(Rows& rows, const Gameplay::GameplayDataRow& row);

    static inline std::shared_ptr<Rows> memberDatas = std::make_shared<Rows>();
    static inline int crrLevelId = 0;
    static inline int crrLevelStage = 0;
    static inline int crrResId = 0;
    static inline Gameplay::GameplayDataRow gameplayDataRow;
    static inline const engine::FreshStart::Keep atLaunch{memberDatas, crrLevelId, crrLevelStage, crrResId,
                                                          gameplayDataRow};

    bool initScrollView = false;
    Ref<Node> loadIndicator;
    Ref<Node> connectFBMsg;
    Ref<Node> noInternetMsg;
    Ref<Node> inviteFBMsg;
    Ref<Button> btnConnectFB;
    Ref<Button> btnInvite;
    Ref<LevelLeaderBoardItem> leaderBoardMe;
    Ref<RecycledList> scrollView;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowConnect();
    void ShowListState();
    void Load();
    void ShowList();
    void UpdateLeaderBoardMe();
    void UpdateScrollView();
    void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void OnAfterChooseData();
};
