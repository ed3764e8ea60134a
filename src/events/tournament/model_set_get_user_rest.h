#pragma once

#include "engine/engine.h"

namespace EventCT {

// The player's record in one tournament.
struct ModelSetGetUserRest {
    int rest_id = -1;
    int event_id = -1;
    int is_first = 0;
    int score = 0;
    int unlocked = 0;
    int is_champions = 0;
    int champion_rest = 0;
    // The send of the join claim that unlocked the record; empty from an older server.
    std::string claim_id;
    FIELDS(rest_id, event_id, is_first, score, unlocked, is_champions, champion_rest, claim_id);
};

}  // namespace EventCT
