#include "server/api/api_constants.h"

#include "data/remote/firebase_controller.h"
#include "engine/core/fresh_start.h"
#include "engine/io/settings.h"
#include "server/api/api_server_cfg.h"

namespace {

std::string configuredUrl;
std::string configuredSocketUrl;
const FreshStart::Keep atLaunch{configuredUrl, configuredSocketUrl};

void ApplyAddress(std::string& address, const std::string& single, const std::vector<std::string>& choices) {
    if (!single.empty()) address = single;
    if (!choices.empty()) address = choices[Random::Range(0, Count(choices))];
}

}  // namespace

std::string APIConstants::API_URL_CONFIG() {
    return configuredUrl.empty() ? Strings::Trim(Settings::ServerUrl(), "/") : configuredUrl;
}

void APIConstants::SetAPI_URL_CONFIG(const std::string& address) {
    configuredUrl = address;
}

std::string APIConstants::API_SOCKET_URL() {
    return configuredSocketUrl.empty() ? Settings::ServerUrl("socket.io/") : configuredSocketUrl;
}

void APIConstants::InitAPIServerCfg() {
    const auto firebase = FirebaseController::Instance();
    if (!firebase || !firebase->apiServerCfg) return;
    const APIServerCfg& config = *firebase->apiServerCfg;

    if (config.api_timeout_request > 0) DEFAULT_TIME_OUT = config.api_timeout_request;
    if (config.api_schedule_time > 0) DEFAULT_TIME_SCHEDULE = config.api_schedule_time;
    if (!config.api_retry_time.empty()) DEFAULT_TIME_RETRY = config.api_retry_time;
    ApplyAddress(configuredUrl, config.api_url, config.api_url_list);
    ApplyAddress(configuredSocketUrl, config.api_socket_url, config.api_socket_url_list);
}

float APIConstants::RetryDelay(int retriesSoFar) {
    return DEFAULT_TIME_RETRY[std::min(retriesSoFar, Count(DEFAULT_TIME_RETRY) - 1)];
}
