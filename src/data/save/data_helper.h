#pragma once

#include "data/save/data_manager.h"
#include "engine/engine.h"

// A short way to the save's manager.
class DataHelper {
public:
    static Ref<DataManager> dataManager() { return DataManager::Instance(); }
};
