#pragma once

#include "engine/engine.h"
#include "events/rivals/event_data.h"
#include "events/rivals/event_rank_data.h"
#include "events/rivals/event_reward_config.h"
#include "events/tournament/model_score.h"

namespace KitchenRival {

using RankRow = std::shared_ptr<EventRankData>;
using RankRows = std::vector<RankRow>;
using RewardConfigs = std::vector<std::shared_ptr<EventRewardConfig>>;

// Each request in one callback, called exactly once: the reply's value on success, else nothing or false.
class APIManager {
public:
    static bool IsUnLock();
    static void GetEvent(const Callback<const std::optional<std::vector<EventData>>&>& callback);
    static void GetRewardConfig(const Callback<const std::optional<RewardConfigs>&>& callback);
    static void GetRewardEvents(const Callback<const std::optional<std::vector<int>>&>& callback);
    static void GetEventInfor(int eventId, const Callback<const std::optional<EventData>&>& callback);
    static void GetJoinEvent(int eventId, const Callback<bool>& callback);
    static void SetJoinEvent(int eventId, const Callback<bool>& callback);
    static void GetLeaderBoard(int eventId, const Callback<const std::optional<RankRows>&>& callback);
    // Whether it was a success, and the player's row, null when the server has none.
    static void GetLeaderBoardMe(int eventId, const Callback<bool, const RankRow&>& callback);
    static void AddScoreMulti(const std::vector<Velmora::Event::Common::ModelScore>& scores,
                              const Callback<bool>& callback);
    static void AddScore(int eventId, int score, const Callback<bool>& callback);
    // A refusal drops the gift's note: what another device of the account took is never booked here. A refusal that
    // names one of the note's own sends as the grant is a yes.
    static void SetClaimEvent(int eventId, const Callback<bool>& callback);
};

}  // namespace KitchenRival
