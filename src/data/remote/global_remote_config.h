/*
 * A plain record whose two switches start at 1 and whose list of users starts empty.
 */
#pragma once

#include "engine/engine.h"

// The operator's switches for purchases.
struct GlobalRemoteConfig {
    int enable_in_app_purchase_restore = 1;
    int enable_processing_purchase_msgbox = 1;
    std::vector<std::string> user_ids_off_restore;
    FIELDS(enable_in_app_purchase_restore, enable_processing_purchase_msgbox, user_ids_off_restore);
};
