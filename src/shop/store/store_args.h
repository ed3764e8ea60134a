#pragma once

#include "engine/engine.h"
#include "ui/facade/store_type.h"

// What the shop is opened with.
struct StoreArgs {
    STORE_TYPE storeTab = STORE_TYPE::IAP;
    int mapId = 0;
    bool showAll = false;
    FIELDS(storeTab, mapId, showAll);
};
