#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The server's addresses and the timing of requests, in seconds.
class APIConstants {
public:
    // Those of the setting "server_url", unless the server file names others.
    static std::string API_URL_CONFIG();
    // For the developer panel's switch between development servers; the process keeps it until it ends.
    static void SetAPI_URL_CONFIG(const std::string& address);
    static std::string API_SOCKET_URL();

    // Applies the server file's record, when there is one.
    static void InitAPIServerCfg();
    // The wait before the next retry; the list's last delay repeats.
    static float RetryDelay(int retriesSoFar);

    static inline int DEFAULT_TIME_OUT = 20;
    static inline int DEFAULT_TIME_SCHEDULE = 3;
    static inline std::vector<float> DEFAULT_TIME_RETRY = {20, 40, 90, 150};
    static inline const engine::FreshStart::Keep atLaunch{DEFAULT_TIME_OUT, DEFAULT_TIME_SCHEDULE, DEFAULT_TIME_RETRY};
};
