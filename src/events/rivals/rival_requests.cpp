/*
 * Ties the races' request paths to the result types that read their replies, and holds the request
 * and reply code that needs more than the header.
 */
#include "events/rivals/rival_requests.h"

#include "data/rewards/claim_ids.h"

#include "events/tournament/tournament_requests.h"

namespace KitchenRival {
namespace {

// Each path must match the one its request struct sends, or the reply would not be read as this
// type.
const APIResultRegistration<APIGetCurrentEventResult> kCurrent("KitchenRival/event_kr_get_current");
const APIResultRegistration<APIGetRewardConfigResult> kRewardConfig("KitchenRival/event_kr_get_reward_config");
const APIResultRegistration<APIGetRewardEventsResult> kRewardEvents("KitchenRival/event_kr_get_reward_events");
const APIResultRegistration<APIGetEventInforResult> kEventInfo("KitchenRival/event_kr_get_config_by_event_id");
const APIResultRegistration<APIGetJoinEventResult> kJoin("KitchenRival/user_get_join_event_kr");
const APIResultRegistration<APIGetLeaderBoardResult> kBoard("KitchenRival/event_kr_get_leaderboard");
const APIResultRegistration<APIGetLeaderBoardMeResult> kMe("KitchenRival/event_kr_get_leaderboard_me");

}  // namespace

APIAddScoreMulti::APIAddScoreMulti(const std::vector<ModelScore>& scores)
    : APIBase("KitchenRival/event_kr_add_multi", {.user = APIUser::Id}), list_score(EventCT::ScoreListText(scores)) {
    // The form is filled in the body because list_score does not exist yet while the base
    // constructor runs.
    FillForm(*this);
}

void APIGetRewardEventsResult::AfterFields(const Json& reply) {
    // "claims" lies beside "data", outside the declared fields, so it is read from the whole
    // reply.
    grantedClaims = ClaimIds::GrantedByClaim(reply["claims"]);
}

}  // namespace KitchenRival
