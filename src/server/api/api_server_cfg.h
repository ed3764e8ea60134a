#pragma once

#include "engine/engine.h"

// What the server file and the remote configuration say about addresses, timing and request tracking. An empty list
// of tracked things stands for all of them.
struct APIServerCfg {
    std::string api_url;
    std::string api_get_country;
    std::string api_socket_url;
    int api_schedule_time = 3;
    int api_timeout_request = 5;
    std::vector<float> api_retry_time;
    std::vector<std::string> api_url_list;
    std::vector<std::string> api_socket_url_list;
    int enable_tracking_api = 0;
    std::vector<std::string> tracking_api_events;
    std::vector<std::string> tracking_api_urls;
    std::vector<int> tracking_api_error_codes;
    std::vector<std::string> tracking_api_success_filter_status;
    FIELDS(api_url, api_get_country, api_socket_url, api_schedule_time, api_timeout_request, api_retry_time,
           api_url_list, api_socket_url_list, enable_tracking_api, tracking_api_events, tracking_api_urls,
           tracking_api_error_codes, tracking_api_success_filter_status);
};
