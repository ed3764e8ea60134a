#pragma once

#include <unordered_map>

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "events/tournament/item_ranking.h"
#include "events/weekly/data_item_event.h"
#include "events/weekly/model_reward_event.h"
#include "progression/select/pos_selected.h"
#include "social/teams/invite_join_team_controller.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/widgets/load_more_item.h"

class ButtonLeader;
class ScoreEventItem;
class UIInviteJoinTeam;
namespace EventCT {
class MsgRewardInfor;
}

// The weekly event's boards: three kinds (best score, total, team) for each of its three restaurants, one page at a
// time and more by pulling past the end, in reward groups, with the player's own row pinned below.
class UIEventLeaderBoard : public UIPopWindows, public PressHandler {
    COMPONENT(UIEventLeaderBoard, UIPopWindows);

    using Tiers = std::optional<std::vector<ModelRewardEvent>>;

    static Ref<UIEventLeaderBoard> Instance() { return instance; }

    void ShowTabDefault() { OnClickButtonTypeTab(0); }
    void OnClickButtonRes(int index);
    void ShowTab(int restIndex) { OnClickButtonRes(restIndex); }
    void ShowTabWithIndex(const PosSelected& pos);
    void OnClickButtonTypeTab(int index);
    void OnClickButtonReward();
    void ShowRewardInfor(Vec2 worldPosition, int rankMe);
    void HideRewardInfor();
    // A press anywhere on the window or on its list: hides the bubble and the invite panel.
    void OnPointerDown();
    void OnPointerDown(const Pointer&) override { OnPointerDown(); }
    void ScrollToMyItem();

    // Groups a board's entries by the tiers that hold their ranks; an entry in no tier gives no row, and each group
    // that ends (or whose last loaded entry ends) gets a closing row.
    static std::vector<ItemRanking> CreateListItemRanking(const std::vector<DataItemEvent>& entries,
                                                          const std::vector<ModelRewardEvent>& groups);

    int indexTypeTab = 0;
    int indexResTab = 0;
    std::unordered_map<PosSelected, DataPageEvent> dicPosSelected;
    bool isReadCurrentPage = false;
    std::vector<ItemRanking> listCurrentItemRanking;
    std::optional<ItemRanking> myItemRankingData;
    float mLoadingTipItemHeight = 100;
    // The pull that asks for the next page, and the state of the row after the last entry.
    Shared<LoadMorePager> pager = Make<LoadMorePager>();
    PosSelected PosReward{0, 0};
    Vec2 lastPositon;
    InviteJoinTeamController inviteJoinTeamCtrl;

    std::vector<Ref<Button>> listBtnType, listBtnRes;
    std::vector<Ref<ButtonLeader>> btnTypeColor, btnResColor;
    Color tabTextColor_Normal, tabTextColor_Choose;
    Ref<RecycledList> scrollLeaderBoard;
    Ref<Node> noScoreRoot, blockTouch;
    // Says that the event is over, on the boards that it leaves behind.
    Ref<ScoreEventItem> inforMe;
    Ref<Button> btnReward;
    Ref<EventCT::MsgRewardInfor> msgReward;
    Ref<UIInviteJoinTeam> uiInviteJoinTeam;
    std::vector<std::string> listSprTop, listSprMid, listSprBot, listSprRank, listSprMedal;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct RewardKey {
        int kind, restId;
        auto operator<=>(const RewardKey&) const = default;
    };

    int CurrentRestId() const;
    void SelectBoard(bool fromRestaurant);
    void ShowOwnRow(int restId);
    void RefreshOwnRow();
    void GetListModelReward(int kind, int restId, const Callback<const Tiers&>& onLoaded);
    void ShowRows(const std::vector<DataItemEvent>& entries, const Tiers& groups, bool resetPosition);
    void ShowEmptyBoard();
    void ReloadList(bool resetPosition);
    void BuildItem(int index);
    void AskCaches();
    void RefreshFromCaches();
    void LoadNextPage();
    void FinishLoadMore();
    void SetColorButton();

    std::map<RewardKey, std::vector<ModelRewardEvent>> dictModelReward;
    bool listReady_ = false;
    bool selected_ = false;
    static inline Ref<UIEventLeaderBoard> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
