#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// The lollipop category. DataModel holds none.
class DataLollipop : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Lollipop"; }
};
