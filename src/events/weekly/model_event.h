#pragma once

#include "engine/engine.h"

// This week's event. `status` is 1 while it runs.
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
};
