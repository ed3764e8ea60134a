#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

// Times the steps of the start-up.
class TimeMeasure : public SingletonTiny<TimeMeasure> {
public:
    std::string LogWithSinceTime(const std::string& message);
};
