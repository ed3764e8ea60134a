#pragma once

#include "engine/engine.h"
#include "ui/i18n/kv_value_type.h"

// A named value that a template or the server hands to a button.
struct KeyValueObj {
    std::string key;
    std::string value;
    KVValueType type = KVValueType::INT;
    FIELDS(key, value, type);
};
