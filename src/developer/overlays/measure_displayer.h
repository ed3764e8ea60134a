#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The developer's list of timings and notices that the loaders add. It draws nothing.
class MeasureDisplayer : public SingletonPersistent<MeasureDisplayer> {
    COMPONENT(MeasureDisplayer, SingletonPersistent<MeasureDisplayer>);

public:
    static void Add(const std::string& log);

    std::vector<std::string> logs;
};
