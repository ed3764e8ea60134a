#pragma once

#include "engine/engine.h"
#include "events/tournament/item_ranking.h"
#include "events/tournament/model_ranking.h"
#include "events/tournament/model_reward.h"
#include "events/tournament/model_set_get_user_rest.h"

namespace EventCT {

// The player's group board, cut into reward groups with a title row before each. For an ended tournament it claims
// the reward and flies it from the player's row.
class ScrollLeader : public Component {
    COMPONENT(ScrollLeader, Component);

    void CreatListViewNormal(const std::vector<ModelReward>& tiers, std::vector<ModelRanking> rows, int eventId,
                             const std::optional<ModelSetGetUserRest>& record);
    // The drawn rows, title rows included.
    static std::vector<ItemRanking> BuildRows(const std::vector<ModelReward>& tiers, std::vector<ModelRanking> rows,
                                              int myId, const std::optional<ModelSetGetUserRest>& record);
    void MovePanelToMe(int eventId);
    void Redraw();

    Ref<RecycledList> listView;
    std::vector<ModelReward> listModelReward;
    std::vector<ModelRanking> listModelRanking;
    std::vector<ItemRanking> listItemRanking;
    int numberItem = 0;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void BuildRow(int index);
    int MyIndex() const;
    bool listening = false;
};

}  // namespace EventCT
