#pragma once

#include "engine/engine.h"

// A weekly-event score on its way to the server.
struct ModelScoreEvent {
    int id_session = 0;
    int event_id = 0;
    int rest_id = 0;
    int score = 0;
    FIELDS(id_session, event_id, rest_id, score);
};
