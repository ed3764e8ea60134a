#pragma once

#include "engine/engine.h"
#include "events/weekly/data_item_event.h"
#include "events/weekly/model_reward_event.h"

struct PosSelected;

// The requests of the weekly event's boards by their kind: 0 best score, 1 total, 2 team.
class DataLeaderEvent {
public:
    using Rows = std::optional<std::vector<DataItemEvent>>;
    using Tiers = std::optional<std::vector<ModelRewardEvent>>;

    static void GetDataItem(int indexType, int idRes, int page, const Callback<const Rows&>& onloaded,
                            const Action& onFail);
    // At once from the standing; nothing when the restaurant has none. The team kind fails without a team.
    static void GetRankMe(int indexType, int idRes, const Callback<const DataItemEvent&>& onloaded,
                          const Action& onFail);
    static void GetDataReward(int indexType, int idRes, const Action& onloaded, const Action& onFail,
                              const Callback<const Tiers&>& onLoadedCallBack = {});
    // The board where the player ranks highest; ties go to the earlier kind, then the earlier restaurant.
    static PosSelected GetTabShowLeader();
};
