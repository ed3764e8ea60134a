#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"
#include "foundation/time/stopwatch.h"

// Times the named spans of the start-up and of loading. Its lines go to no log in this build; the durations are what
// callers use.
class TimeMeasure : public SingletonTiny<TimeMeasure> {
public:
    TimeMeasure();

    std::string Initialize();
    // The message, with the milliseconds since the registry was made and the time since the last stamp.
    std::string LogWithSinceTime(const std::string& message);
    // A span that runs already keeps its first start.
    void Start(const std::string& key);
    // Milliseconds since the span's start; 0 for a span that does not run.
    int64_t End(const std::string& key, const std::string& extend = {});
    // "(12.34s) - (0.56s)": real seconds since launch, and since the previous stamp, which this makes now.
    std::string TimeSinceStartup();
    void Log(const std::string& message) const;

    bool IsRunning(const std::string& key) const { return watches.contains(key); }
    float PrevTime() const { return prevTime; }

private:
    int64_t GlobalMilliseconds() const;

    ::Stopwatch globalWatch;
    std::map<std::string, ::Stopwatch> watches;
    float prevTime = 0;
};
