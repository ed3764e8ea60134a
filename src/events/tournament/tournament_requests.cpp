/*
 * Registers the reply type for each tournament path and holds the few request parts that do more
 * than copy fields: writing a score list as JSON text and reading the granted claims out of a
 * reply.
 */
#include "events/tournament/tournament_requests.h"

#include "data/rewards/claim_ids.h"

namespace EventCT {
namespace {

// Each path must match the one in its request's constructor in the header, so a renamed path has
// to change in both places.
const APIResultRegistration<APIGetCurrentResult> kCurrent("apix/event_ct_get_current");
const APIResultRegistration<APIGetEventInforResult> kEventInfo("apix/event_ct_get_event_info");
const APIResultRegistration<APISetGetUserRestResult> kUserRest("apix/event_ct_set_get_user_rest");
const APIResultRegistration<APIGetLeaderBoardResult> kBoard("apix/event_ct_get_leaderboard");
const APIResultRegistration<APIGetLeaderBoardChampionResult> kChampions("apix/event_ct_get_leaderboard_champions");
const APIResultRegistration<APIGetLeaderBoardChampionMeResult> kChampionMe("apix/event_ct_get_leaderboard_champion_me");
const APIResultRegistration<APIGetRewardResult> kRewards("apix/event_ct_get_reward_config");
const APIResultRegistration<APIGetRewardEventResult> kRewardEvents("apix/event_ct_get_reward_events");
const APIResultRegistration<APISetClaimUnlockResult> kClaimUnlock("apix/event_ct_set_claim_unlock");
const APIResultRegistration<APIAddMultiResult> kAddMulti("apix/event_ct_add_multi");
const APIResultRegistration<APIClaimRewardEventResult> kClaimReward("apix/event_ct_claim_reward_event");

}  // namespace

std::string ScoreListText(const std::vector<ModelScore>& scores) {
    return ToJson(scores).Write();
}

// The whole list travels as one text field. list_score has to be set before FillForm runs, because
// the form is filled from the members.
APIAddMulti::APIAddMulti(const std::vector<ModelScore>& scores)
    : APIBase("apix/event_ct_add_multi", {.user = APIUser::Login}), list_score(ScoreListText(scores)) {
    FillForm(*this);
}

void APIGetRewardEventResult::AfterFields(const Json& reply) {
    // The declared result field covers "data" alone; "claims" lies beside it, so it is read here
    // from the whole reply.
    grantedClaims = ClaimIds::GrantedByClaim(reply["claims"]);
}

}  // namespace EventCT
