#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The one road of every server request: it tests the connection, retries, and renews an expired token.
//     APIHandler::SendPost(APITesterDevice(), [](const std::shared_ptr<APIResultBase>& result) { ... });
class APIHandler : public SingletonPersistent<APIHandler> {
    COMPONENT(APIHandler, SingletonPersistent<APIHandler>);

    static constexpr int TRY_TIMES = 3;

    // Offline, `onFailed` runs inside the call.
    static void SendPost(const APIBase& request, APISuccess onSuccess = nullptr, APIFailure onFailed = nullptr);

    // What the start reads before the server's addresses, and asks for after the tracking settings, which the boot
    // hands down (app/sync/): the file of the server's addresses, and the player's first records.
    static inline Action readServerFile;
    static inline Action askFirstRecords;
    static inline const engine::FreshStart::Keep atLaunch{readServerFile, askFirstRecords};

protected:
    // Reads the server's addresses and asks for the player's first records.
    void Start() override;

private:
    static void TryAgain(int tryCount, APISuccess onSuccess, APIFailure onFailed, const APIBase& request,
                         bool refreshTried);
};
