#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// The flags and counters of the features that have no category of their own.
class DataCommon : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "common"; }
};
