#pragma once

#include "engine/engine.h"

// The saved progress of one daily quest.
struct DailyQuestModel {
    int id = 0;
    std::string time;  // When it ends, in local time.
    int claim = 0;
    int score = 0;
    int task_param = 0;  // The level or item that it asks for.
    int res_id = 0;
    int rw_type = -1;    // The REWARD_TYPE drawn of several; -1 until then.
    int notify = 0;      // 1: the player was told that it is complete.
    int prev_score = 0;  // Where the card's bar starts to fill from.
    int ck_time = 0;     // 0: from a version in which quests outlasted their day.
    FIELDS(id, time, claim, score, task_param, res_id, rw_type, notify, prev_score, ck_time);

    // Also brings an old record's end forward to the end of today, and saves it.
    bool IsExpried();
};
