#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// Single exchanges with the server, and their reports to analytics. Features send through APIHandler.
namespace APIExtensions {

struct Callbacks {
    APISuccess onSuccess;
    APIFailure onFailed;
    // The server has done the work, but its reply cannot be unpacked.
    APIFailure onUnreadable;
};

// A post that is not timed reports -1 as its duration.
void SendPostAPI(APIBase request, Callbacks callbacks, bool timed = true);
void SendGetAPI(const std::string& path, bool needAuthenticate, Callbacks callbacks);

// These report under the filter of the remote tracking record.
bool IsEnableTracking(std::string_view eventName, std::string_view path);
void TrackEvent2(std::string_view eventName, std::string_view path, const Json& parameters);
void TrackEventSuccess(std::string_view eventName, std::string_view path, std::string_view status,
                       const Json& parameters);
void TrackEventFail(std::string_view eventName, std::string_view path, int code, const Json& parameters);
// Reports under the global table's switch instead.
void TrackEvent(std::string_view eventName, const Json& parameters);

}  // namespace APIExtensions
