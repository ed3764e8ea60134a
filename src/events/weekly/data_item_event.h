#pragma once

#include "engine/engine.h"

// One entry of a weekly-event board as the server sends it.
struct DataItemEvent {
    int team_id = 0;
    std::string name;
    std::string fullname;
    int rank = 0;
    int score = 0;
    int user_id = 0;
    std::string avatar_url;
    int avatar_id = 0;
    int group_id = 0;
    int rank_from = 0;
    int rank_to = 0;
    std::string group_name;
    FIELDS(team_id, name, fullname, rank, score, user_id, avatar_url, avatar_id, group_id, rank_from, rank_to,
           group_name);
};

// The pages of one board loaded so far.
struct DataPageEvent {
    int page = 0;
    // -1 while no end is known.
    int max_page = -1;
    int currentIndex = 0;
    std::vector<DataItemEvent> listData;
};
