#include "server/api/api_handler.h"

#include "data/remote/firebase_controller.h"
#include "server/api/api_constants.h"
#include "server/api/api_extensions.h"
#include "server/api/api_refresh_token.h"
#include "server/network/internet_manager.h"

COMPONENT_FIELDS(APIHandler);

void APIHandler::Start() {
    if (readServerFile) readServerFile();
    APIConstants::InitAPIServerCfg();
    FirebaseController::ParseAPITracking();
    if (askFirstRecords) askFirstRecords();
}

namespace {

constexpr int64_t kHttpUnauthorized = 401;

}  // namespace

void APIHandler::SendPost(const APIBase& request, APISuccess onSuccess, APIFailure onFailed) {
    TryAgain(0, onSuccess, onFailed, request, false);
}

void APIHandler::TryAgain(int tryCount, APISuccess onSuccess, APIFailure onFailed, const APIBase& request,
                          bool refreshTried) {
    if (!InternetManager::HasInternet()) return onFailed(0, "No internet");

    const auto onTryFailed = [=](int64_t code, const std::string& message) {
        if (code == kHttpUnauthorized && !refreshTried) {
            const auto resend = [=](const std::shared_ptr<APIResultBase>&) {
                TryAgain(tryCount, onSuccess, onFailed, request, true);
            };
            APIExtensions::SendPostAPI(APIRefreshToken(), {resend, onFailed, onFailed}, false);
        } else if (code != kHttpUnauthorized && tryCount + 1 < TRY_TIMES) {
            TryAgain(tryCount + 1, onSuccess, onFailed, request, false);
        } else {
            onFailed(code, message);
        }
    };
    APIExtensions::SendPostAPI(request, {onSuccess, onTryFailed, onFailed});
}
