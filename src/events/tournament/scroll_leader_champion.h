#pragma once

#include "engine/engine.h"
#include "events/tournament/item_ranking.h"
#include "events/tournament/model_ranking.h"
#include "events/tournament/model_reward.h"
#include "ui/widgets/load_more_item.h"

namespace EventCT {

class ItemLeaderBoard;

// The champion league, page by page, with the player's row pinned outside the list. For an ended tournament a
// champion's reward is claimed here and flies from the pinned row.
class ScrollLeaderChampion : public Component {
    COMPONENT(ScrollLeaderChampion, Component);

    void CreatListView(const std::vector<ModelRanking>& rows, const std::vector<ModelReward>& tiers, int eventId);
    // The rows of a page that some champion tier holds.
    static std::vector<ItemRanking> MatchTiers(const std::vector<ModelRanking>& rows,
                                               const std::vector<ModelReward>& championTiers);
    void ShowRewardBox(int eventId);
    // Draws the pinned row and the rows in view again, where they stand.
    void Redraw();

    Ref<RecycledList> listView;
    Ref<ItemLeaderBoard> itemMe;
    std::vector<ModelReward> listModelReward;
    std::vector<ItemRanking> listDataCache;
    int currentPage = 0;
    // The pull-to-load footer, armed 50 units past the last row.
    Shared<LoadMorePager> pager;
    float mLoadingTipItemHeight = 50;
    std::optional<ItemRanking> rankingMeData;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void BuildRow(int index);
    void ShowMe();
    void LoadNextPage();
    void AppendPage(const std::vector<ModelRanking>& rows);
    void FinishLoading();
    void FailStep();
    bool listening = false;
};

}  // namespace EventCT
