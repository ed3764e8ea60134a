/*
 * Pushes the player's save to the server on a repeating tick and decides what follows each reply.
 * DoSyncData picks the payload and SendAPIPushData sends it; both callbacks lead to OnPushEnded,
 * which accepts the push, opens the save choice, logs in again or schedules a retry. Tick and
 * retry run the same DoSyncData under one name, so cancelling that name stops either. The session
 * number ties a reply to the run of pushes it belongs to, and pushesInFlight counts those of the
 * present session.
 */
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "server/api/api_constants.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/network/internet_manager.h"
#include "server/sync/api_push_data.h"
#include "server/sync/data_sync_utils.h"

namespace {

// The repeating tick and the retries go by one name.
constexpr const char* kSyncCall = "DoSyncData";

bool IsWholeSaveDue() {
    return DataLoginUtils::SyncForceLastDeviceId() == 1 || DataLoginUtils::SyncAllDatas() == 1;
}

}  // namespace

void APIServerManager::DoSyncAfterSeconds() {
    // A pending retry holds the tick back; the accepted push that ends the retries starts it
    // again.
    if (IsInvoking(kSyncCall) || isRetryPushData) return;
    InvokeRepeating(kSyncCall, 0, static_cast<float>(APIConstants::DEFAULT_TIME_SCHEDULE), [this] { DoSyncData(); });
}

void APIServerManager::StopSyncAfterSeconds() {
    CancelInvoke(kSyncCall);

    // A late reply would start the tick again, so the pushes on their way are given up and count as failed.
    if (pushesInFlight > 0) DataLoginUtils::SetSyncAllDatas(1);
    pushesInFlight = 0;
    ++session;
}

void APIServerManager::ResetRetryPushData() {
    isRetryPushData = false;
    pushDataRetryTimes = 0;
}

void APIServerManager::CancelRetryPushData() {
    ResetRetryPushData();
}

void APIServerManager::DoSyncData() {
    if (DataLoginUtils::SyncLoginType() == LoginType::kNever) return;
    if (!InternetManager::HasInternet()) return DataLoginUtils::SetSyncAllDatas(1);

    // Comes before the flags are read, because it may raise SyncAllDatas.
    DataSyncUtils::RecoverUnsentChanges();
    if (IsWholeSaveDue() || DataSyncUtils::IsNeedSync()) {
        SendAPIPushData(IsWholeSaveDue(), DataLoginUtils::SyncForceLastDeviceId() == 1);
    }
    // The payload text is already built, so the set can be emptied; a failed push makes
    // OnPushEnded ask for the whole save.
    DataSyncUtils::ClearSyncDatas();
}

void APIServerManager::SendAPIPushData(bool wholeSave, bool forced) {
    const Push push{wholeSave, DataLoginUtils::WholeSaveDemands(), session};
    ++pushesInFlight;
    APIHandler::SendPost(APIPushData(wholeSave ? DataSyncUtils::ToJsonForPush() : DataSyncUtils::ToJsonLite(), forced),
                         Bind([this, push](const std::shared_ptr<APIResultBase>& reply) { OnPushEnded(push, reply); }),
                         Bind([this, push](int64_t, const std::string&) { OnPushEnded(push, nullptr); }));
}

void APIServerManager::OnPushEnded(const Push& push, const std::shared_ptr<APIResultBase>& reply) {
    // StopSyncAfterSeconds has already zeroed the count for an older session, so a late reply must
    // not lower it.
    if (push.session != session) return;
    --pushesInFlight;

    const auto result = std::dynamic_pointer_cast<APIPushDataResult>(reply);
    // A refusal is a reply too, so the retry after it starts again from RetryDelay(0).
    if (reply) {
        isRetryPushData = false;
        pushDataRetryTimes = 0;
    }
    if (result && result->IsSucessRequest()) return OnPushAccepted(push, *result);

    // What this push carried has left the change set, so only the whole save can make up for it.
    DataLoginUtils::SetSyncAllDatas(1);
    if (result && result->showChoicePopup == 1) {
        StopSyncAfterSeconds();
        // Shares ownership of the reply, so that it can still be read after this method has
        // returned.
        const Action takeProfile = [result] {
            DataLoginUtils::SetSyncFullName(result->fullName);
            DataManager::GetDataModel().social->SetAvatarId(result->avatarId);
        };
        saveChoice.multipleDeviceLogin(*this, result->allDatas, result->dataResponse, DataLoginUtils::SyncUserId(),
                                       takeProfile, takeProfile);
    } else if (result && result->needReLogin == 1) {
        StopSyncAfterSeconds();
        DoLogin();
    } else {
        DoRetryPushData();
    }
}

void APIServerManager::OnPushAccepted(const Push& push, const APIPushDataResult& result) {
    // A flag that was raised again meanwhile asks for more than this push carried.
    if (push.wholeSave && push.wholeSaveDemands == DataLoginUtils::WholeSaveDemands()) {
        // With 3 demands at sending and 4 now, this is skipped and the next tick sends the whole
        // save again.
        DataLoginUtils::SetSyncForceLastDeviceId(0);
        DataLoginUtils::SetSyncAllDatas(0);
    }
    // Lifting the mark while anything is in flight, owed or newly changed would hide the gap from
    // the next run.
    if (pushesInFlight == 0 && !IsWholeSaveDue() && !DataSyncUtils::IsNeedSync()) DataSyncUtils::AcknowledgeChanges();
    DoSyncAfterSeconds();
    DataLoginUtils::SetSyncLastTime(result.lastTimeSync);
}

void APIServerManager::DoRetryPushData() {
    if (!isRetryPushData && IsInvoking(kSyncCall)) CancelInvoke(kSyncCall);
    isRetryPushData = true;
    Invoke(kSyncCall, APIConstants::RetryDelay(pushDataRetryTimes++), [this] { DoSyncData(); });
}
