/*
 * Routes the boards' requests by kind and answers from the player's own standings. Pages and
 * rewards are passed on to APIEventManager, while GetRankMe and GetTabShowLeader read its
 * dicScoreMe directly and send nothing. That map is keyed by the restaurant id as text, so the
 * standings must have been loaded before either has something to find.
 */
#include "events/weekly/data_leader_event.h"

#include <climits>

#include "events/weekly/api_event_manager.h"
#include "progression/select/pos_selected.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"

namespace {

struct Standing {
    int rank = 0;
    int score = 0;
};

// Picks the rank and score that belong together for a kind. Any value other than 0 or 1 reads the
// team pair, so callers check the range first.
Standing StandingOf(const ModelEventScoreMe& me, int kind) {
    if (kind == 0) return {me.rank_best, me.best_score};
    if (kind == 1) return {me.rank_total, me.total_score};
    return {me.team_rank, me.team_score};
}

}  // namespace

// A kind outside 0 to 2 sends nothing and calls neither callback, so a caller must not wait on
// one.
void DataLeaderEvent::GetDataItem(int indexType, int idRes, int page, const Callback<const Rows&>& onloaded,
                                  const Action& onFail) {
    if (indexType == 0) return APIEventManager::GetHighScoreGlobal(idRes, page, onloaded, onFail);
    if (indexType == 1) return APIEventManager::GetHighScoreTotalGlobal(idRes, page, onloaded, onFail);
    if (indexType == 2) return APIEventManager::GetHighScoreTeam(idRes, page, onloaded, onFail);
}

void DataLeaderEvent::GetRankMe(int indexType, int idRes, const Callback<const DataItemEvent&>& onloaded,
                                const Action& onFail) {
    if (indexType < 0 || indexType > 2) return;
    if (indexType == 2 && !SocialManager::Instance()->IsJoinTeam()) {
        if (onFail) onFail();
        return;
    }
    const auto found = APIEventManager::dicScoreMe.find(Strings::ToString(idRes));
    // A missing standing calls neither callback; onFail is kept for a player without a team.
    if (found == APIEventManager::dicScoreMe.end()) return;
    const Standing standing = StandingOf(found->second, indexType);
    DataItemEvent entry;
    entry.rank = standing.rank;
    entry.score = standing.score;
    if (indexType == 2) {
        // The team data can be absent even for a joined player; the entry then has an empty name
        // and team id 0 but keeps its rank and score.
        const auto team = SocialManager::GetMyTeamData();
        entry.fullname = team ? team->name : std::string();
        entry.team_id = team ? team->id : 0;
    } else {
        entry.fullname = DataLoginUtils::SyncFullName();
        entry.user_id = DataLoginUtils::SyncUserId();
    }
    onloaded(entry);
}

void DataLeaderEvent::GetDataReward(int indexType, int idRes, const Action& onloaded, const Action& onFail,
                                    const Callback<const Tiers&>& onLoadedCallBack) {
    if (indexType < 0 || indexType > 2) return;
    APIEventManager::GetRewardEvent(indexType, idRes, onloaded, onFail, onLoadedCallBack);
}

PosSelected DataLeaderEvent::GetTabShowLeader() {
    PosSelected best(0, 0);
    // Starts above any real rank, so the first board with a score wins at once. If nothing
    // qualifies, the result stays at kind 0, position 0.
    int bestRank = INT_MAX;
    if (!APIEventManager::eventModel) return best;
    const auto& restaurants = APIEventManager::eventModel->list_res;
    for (int kind = 0; kind < 3; ++kind) {
        if (kind == 2 && !SocialManager::Instance()->IsJoinTeam()) break;
        for (int position = 0; position < static_cast<int>(restaurants.size()); ++position) {
            const auto found = APIEventManager::dicScoreMe.find(restaurants[position]);
            if (found == APIEventManager::dicScoreMe.end()) continue;
            const Standing standing = StandingOf(found->second, kind);
            // The strict comparison keeps the earlier board on a tie. With best-score ranks 40 and
            // 12 and total ranks 12 and 30, the choice goes from (0, 0) to (0, 1) and stays there,
            // since the total rank of 12 is not lower. A board with a score below 1 does not
            // count, whatever its rank. The position is an index into list_res, not a restaurant
            // id.
            if (standing.rank < bestRank && standing.score >= 1) {
                best = PosSelected(kind, position);
                bestRank = standing.rank;
            }
        }
    }
    return best;
}
