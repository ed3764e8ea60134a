#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// The developer's on-screen list of timings and notices.
class MeasureDisplayer : public SingletonPersistent<MeasureDisplayer> {
    COMPONENT(MeasureDisplayer, SingletonPersistent<MeasureDisplayer>);

    static void Add(const std::string& log);
};
