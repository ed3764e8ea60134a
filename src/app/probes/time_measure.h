/*
 * Declares a singleton whose Start and End share a string key, with End returning a 64-bit number.
 */
#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

// Times the steps of the start-up.
class TimeMeasure : public SingletonTiny<TimeMeasure> {
public:
    void Start(const std::string& key);
    int64_t End(const std::string& key, const std::string& extend = {});
    std::string LogWithSinceTime(const std::string& message);
};
