#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "world_tour/tour/world_tour_data.h"

// The tour's four requests. The player is the one of the session; the server takes them from the token.

struct APIWorldTourGetAll : APIBase {
    APIWorldTourGetAll() : APIBase("apix/world_tour_get_all", {.user = APIUser::Login}) {}
    // Declared by the protocol, and not sent.
    int event_id = 0;
    int team_id = 0;
};

struct APIWorldTourGetAllResult : APIResultBase {
    static std::shared_ptr<APIResultBase> _Parse(std::string_view json) {
        return ParseAs<APIWorldTourGetAllResult>(json);
    }
    std::optional<WorldTourData> config;

protected:
    // Only the text "{}" is no tour: "{ }" reads as an empty one.
    void ReadFields(const Json& reply) override;
};

struct APIWorldTourGetReward : APIBase {
    APIWorldTourGetReward() : APIBase("apix/world_tour_get_reward", {.user = APIUser::Login}) {}
};

struct APIWorldTourGetRewardResult : APIResultBase {
    static std::shared_ptr<APIResultBase> _Parse(std::string_view json) {
        return ParseAs<APIWorldTourGetRewardResult>(json);
    }
    std::optional<std::vector<WorldTourRewardData>> config;
    RESULT_FIELDS(Forgiven(WholeData(config)));
};

struct APIWorldTourDataGetInfo : APIBase {
    explicit APIWorldTourDataGetInfo(int eventId)
        : APIBase("apix/world_tour_data_get_info", {.user = APIUser::Login}), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

// The server's copy of the tour's stores, each as the JSON text that the preferences keep.
struct APIWorldTourDataGetInfoResult : APIResultBase {
    static std::shared_ptr<APIResultBase> _Parse(std::string_view json) {
        return ParseAs<APIWorldTourDataGetInfoResult>(json);
    }
    std::string rest_data;
    std::string world_tour_data_i;
    std::string world_tour_data_f;
    std::string world_tour_data_s;
    RESULT_FIELDS(Named("data", AsText(rest_data)), AsText(world_tour_data_i), AsText(world_tour_data_f),
                  AsText(world_tour_data_s));
};

struct APIWorldTourPushData : APIBase {
    APIWorldTourPushData(int eventId, std::string_view restData, std::string_view progressI, std::string_view progressF,
                         std::string_view progressS, bool forceUpdate)
        : APIBase("apix/world_tour_data_sync", {.user = APIUser::Login}),
          event_id(eventId),
          data_text(restData),
          data_text_i(progressI),
          data_text_f(progressF),
          data_text_s(progressS),
          is_force_update(forceUpdate) {
        FillForm(*this);
    }
    int event_id;
    std::string data_text;
    std::string data_text_i;
    std::string data_text_f;
    std::string data_text_s;
    bool is_force_update;
    FIELDS(event_id, data_text, data_text_i, data_text_f, data_text_s, is_force_update);
};
