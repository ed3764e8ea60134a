#pragma once

#include "engine/engine.h"
#include "events/weekly/model_best_player.h"

// This week's event. `status` is 1 while it runs and 2 once its results can be shown.
struct ModelEvent {
    int id = 0;
    std::string time_server;
    std::string time_from;
    std::string time_to;
    std::string rest_ids;
    std::string lead_0;
    std::string lead_1;
    std::string lead_2;
    std::string total_0;
    std::string total_1;
    std::string total_2;
    std::string mess_end;
    int status = 0;
    FIELDS(id, time_server, time_from, time_to, rest_ids, lead_0, lead_1, lead_2, total_0, total_1, total_2, mess_end,
           status);

    // Filled on receipt, from the texts above.
    std::vector<std::string> list_res;
    std::vector<int> list_id_rest;
    std::vector<std::optional<ModelBestPlayer>> best_player;
    std::vector<std::string> list_total_score;

    // Runs the three steps below.
    void OnReceived();
    // Leaves both lists alone when `rest_ids` is empty or not a list.
    void ParseListRest();
    void GetBestPlayer();
    void GetTotalScoreRestaurant();

    // The restaurant at a row of the screens; 0 past the list or for an id that is not a number.
    int RestIdAt(int index) const;
};
