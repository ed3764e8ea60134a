#pragma once

#include "devserver/store/accounts.h"
#include "devserver/store/database.h"
#include "devserver/store/saves.h"

namespace devserver {

/// Everything that the server keeps.
struct Store {
    explicit Store(const std::string& file) : database(file) {}

    Database database;
    Accounts accounts{database};
    Saves saves{database};
};

}  // namespace devserver
