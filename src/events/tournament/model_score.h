#pragma once

#include "engine/engine.h"

namespace Velmora::Event::Common {

// A score to add to an event. A list of them is sent as [{"event_id":12,"score":40}].
struct ModelScore {
    int event_id = 0;
    int score = 0;
    FIELDS(event_id, score);
};

}  // namespace Velmora::Event::Common

namespace EventCT {

using ModelScore = Velmora::Event::Common::ModelScore;

// The score the player last saw in the quest window; kept in memory only.
struct ModelOldScore {
    int event_id = 0;
    int score = 0;
    FIELDS(event_id, score);
};

}  // namespace EventCT
