#include "server/api/api_extensions.h"

#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "engine/io/compression.h"
#include "server/api/api_constants.h"
#include "server/api/api_server_cfg.h"
#include "server/api/global_table.h"
#include "server/login/data_login_utils.h"
#include "ui/analytics/game_analytic_manager.h"

namespace APIExtensions {
namespace {

constexpr int kHttpOk = 200;
constexpr int kLongestTrackedMessage = 100;
constexpr size_t kLargestReply = size_t{32} << 20;

template <class List, class Value>
bool Allows(const List& filter, const Value& value) {
    return filter.empty() || Contains(filter, value);
}

std::string Address(std::string_view path) {
    // One endpoint's path ends with a blank.
    return APIConstants::API_URL_CONFIG() + (path.empty() ? "" : "/" + Strings::Replace(path, " ", "%20"));
}

void Prepare(HttpRequest& http, bool needAuthenticate) {
    http.Timeout(APIConstants::DEFAULT_TIME_OUT).MaxBytes(kLargestReply).Header("accept-encoding", "gzip");
    if (needAuthenticate) http.Header("Authorization", "Bearer " + DataLoginUtils::Token());
}

bool IsOk(const HttpRequest& http) {
    return http.Succeeded() && http.Status() == kHttpOk;
}

// Hands a 200 reply to its callback. `then` runs afterwards; returns false when anything threw.
bool Deliver(const HttpRequest& http, const std::string& path, const Callbacks& callbacks, const APISuccess& then) {
    bool wasRead = false;
    try {
        const std::string& body = http.Body();
        const auto result =
            APIResultBase::_Parse(Gzip::HasMagic(body) ? Gzip::Decompress(body, kLargestReply) : body, path);
        wasRead = true;
        callbacks.onSuccess(result);
        then(result);
        return true;
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        if (!wasRead) callbacks.onUnreadable(http.Status(), error.what());
        return false;
    }
}

// One post on its way, and what analytics are told of it.
struct Post {
    void OnDone(const HttpRequest& http) const {
        if (!IsOk(http)) return OnFailed(http);
        const auto track = [&](const std::shared_ptr<APIResultBase>& result) {
            if (result) TrackReply(http, *result);
        };
        if (!Deliver(http, path, callbacks, track)) {
            TrackEvent2("API_CALL_EXCEPTION", path, Parameters("1", 0, http.ErrorText()));
        }
    }

    void OnFailed(const HttpRequest& http) const {
        // An expired token is no failure: the handler renews it and sends again, as for a request made before the
        // launch's login.
        if (http.Status() == 401) {
            Log::Info(Format("api protocol {0} token expired", path));
        } else {
            Log::Error(Format("api protocol {0} IESendAPI onFailed responseCode {1} error {2}", path, http.Status(),
                              http.ErrorText()));
        }
        callbacks.onFailed(http.Status(), http.ErrorText());
        TrackEventFail("API_CALL_FAIL", path, http.Status(), Parameters("1", 0, http.ErrorText()));
    }

    void TrackReply(const HttpRequest& http, const APIResultBase& result) const {
        if (result.status == "1") {
            const std::string message = Strings::Substring(result.msg, 0, kLongestTrackedMessage);
            TrackEventFail("API_CALL_FAIL", path, kHttpOk, Parameters("1", 0, message));
        } else {
            TrackEventSuccess("API_CALL_SUCCESS", path, result.status,
                              Parameters(result.status, http.DownloadedBytes(), result.msg));
        }
    }

    Json Parameters(std::string_view status, int64_t bytesReceived, std::string_view message) const {
        return {{"api_path", path},
                {"status", status},
                {"time_request", timed ? request.GetTimeElapsed() : -1.f},
                {"data_send", static_cast<int>(request.GetPostData().Encode().size())},
                {"data_received", static_cast<int>(bytesReceived)},
                {"error", message},
                {"msg", message},
                {"detail", DataLoginUtils::PlayerCountryCode()}};
    }

    APIBase request;
    std::string path;
    Callbacks callbacks;
    bool timed;
};

}  // namespace

void SendPostAPI(APIBase request, Callbacks callbacks, bool timed) {
    const std::string substitute = GameUtils::GetAPIUrlForAB(request.protocol());
    const std::string path = substitute.empty() ? request.protocol() : substitute;
    request.SetTimeStart();
    TrackEvent2("API_CALL_START", path, {{"api_path", path}, {"detail", DataLoginUtils::PlayerCountryCode()}});

    HttpRequest http = HttpRequest::Post(Address(path), request.GetPostData());
    Prepare(http.Header("Accept", "application/json"), request.NeedAuthenticate);
    http.Send([post = Post{std::move(request), path, std::move(callbacks), timed}](const HttpRequest& done) {
        post.OnDone(done);
    });
}

void SendGetAPI(const std::string& path, bool needAuthenticate, Callbacks callbacks) {
    HttpRequest http = HttpRequest::Get(Address(path));
    Prepare(http.Header("Content-Type", "application/json"), needAuthenticate);
    http.Send([path, callbacks](const HttpRequest& done) {
        if (!IsOk(done)) return callbacks.onFailed(done.Status(), done.ErrorText());
        Deliver(done, path, callbacks, nullptr);
    });
}

bool IsEnableTracking(std::string_view eventName, std::string_view path) {
    const auto& tracking = FirebaseController::apiServerTracking;
    return tracking && tracking->enable_tracking_api != 0 && Allows(tracking->tracking_api_urls, path) &&
           Allows(tracking->tracking_api_events, eventName);
}

void TrackEvent2(std::string_view eventName, std::string_view path, const Json& parameters) {
    if (IsEnableTracking(eventName, path)) GameAnalyticManager::TrackEvent(eventName, parameters);
}

void TrackEventSuccess(std::string_view eventName, std::string_view path, std::string_view status,
                       const Json& parameters) {
    const auto& tracking = FirebaseController::apiServerTracking;
    if (tracking && Allows(tracking->tracking_api_success_filter_status, status)) {
        TrackEvent2(eventName, path, parameters);
    }
}

void TrackEventFail(std::string_view eventName, std::string_view path, int code, const Json& parameters) {
    const auto& tracking = FirebaseController::apiServerTracking;
    if (tracking && Allows(tracking->tracking_api_error_codes, code)) TrackEvent2(eventName, path, parameters);
}

void TrackEvent(std::string_view eventName, const Json& parameters) {
    if (GlobalTable().enable_api_tracking) GameAnalyticManager::TrackEvent(eventName, parameters);
}

}  // namespace APIExtensions
