#include "world_tour/tour/world_tour_requests.h"

#include "data/save/data_utils.h"

namespace {

const APIResultRegistration<APIWorldTourGetAllResult> kGetAll("apix/world_tour_get_all",
                                                              APIWorldTourGetAllResult::_Parse);
const APIResultRegistration<APIWorldTourGetRewardResult> kGetReward("apix/world_tour_get_reward",
                                                                    APIWorldTourGetRewardResult::_Parse);
const APIResultRegistration<APIWorldTourDataGetInfoResult> kGetInfo("apix/world_tour_data_get_info",
                                                                    APIWorldTourDataGetInfoResult::_Parse);

// A member's compact JSON, or empty when it is absent or empty.
std::string MemberText(const Json& data, std::string_view key) {
    const Json& member = data[key];
    if (member.IsNull()) return {};
    return member.IsString() ? member.AsString() : member.Write();
}

}  // namespace

void APIWorldTourGetAllResult::ReadFields(const Json&) {
    if (data.empty() || data == "{}" || !dataResponse) return;
    try {
        config = FromJson<WorldTourData>(*dataResponse);
    } catch (const std::exception& error) {
        DataUtils::LogException("APIWorldTourGetAllResult", error);
    }
}

void APIWorldTourGetRewardResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    try {
        config = FromJson<std::vector<WorldTourRewardData>>(*dataJArray);
    } catch (const std::exception& error) {
        DataUtils::LogException("APIWorldTourGetRewardResult", error);
    }
}

void APIWorldTourDataGetInfoResult::ReadFields(const Json&) {
    if (!dataResponse) return;
    rest_data = MemberText(*dataResponse, "data");
    world_tour_data_i = MemberText(*dataResponse, "world_tour_data_i");
    world_tour_data_f = MemberText(*dataResponse, "world_tour_data_f");
    world_tour_data_s = MemberText(*dataResponse, "world_tour_data_s");
}
