/*
 * Ties three of the tour's request paths to the parsers of their replies through namespace-scope
 * objects, and reads the tour out of a get-all reply.
 */
#include "world_tour/tour/world_tour_requests.h"

#include "data/save/data_utils.h"

namespace {

const APIResultRegistration<APIWorldTourGetAllResult> kGetAll("apix/world_tour_get_all",
                                                              APIWorldTourGetAllResult::_Parse);
const APIResultRegistration<APIWorldTourGetRewardResult> kGetReward("apix/world_tour_get_reward",
                                                                    APIWorldTourGetRewardResult::_Parse);
const APIResultRegistration<APIWorldTourDataGetInfoResult> kGetInfo("apix/world_tour_data_get_info",
                                                                    APIWorldTourDataGetInfoResult::_Parse);

}  // namespace

void APIWorldTourGetAllResult::ReadFields(const Json&) {
    // Leaves config unset without marking damage, which OnFetchEventResult takes as no new tour.
    if (data.empty() || data == "{}" || !dataResponse) return;
    try {
        config = FromJson<WorldTourData>(*dataResponse);
    } catch (const std::exception& error) {
        // Malformed data ends here as a damaged reply, so the exception does not reach the caller.
        MarkDamaged("APIWorldTourGetAllResult", error);
    }
}
