#pragma once

#include "devserver/store/accounts.h"
#include "devserver/store/competitions.h"
#include "devserver/store/database.h"
#include "devserver/store/friends.h"
#include "devserver/store/high_scores.h"
#include "devserver/store/mail.h"
#include "devserver/store/quests.h"
#include "devserver/store/saves.h"
#include "devserver/store/teams.h"
#include "devserver/store/tours.h"
#include "devserver/store/weekly_scores.h"

namespace devserver {

/// Everything that the server keeps: a store for each kind of state, all in one file.
struct Store {
    explicit Store(const std::string& file) : database(file) {}

    Database database;
    Accounts accounts{database};
    Saves saves{database};
    Teams teams{database};
    Mail mail{database};
    Friends friends{database};
    HighScores highScores{database};
    Quests quests{database};
    Tours tours{database};
    Competitions competitions{database};
    WeeklyScores weeklyScores{database};
};

}  // namespace devserver
