/*
 * Builds the request that pushes the save to the server and takes in its reply. A forced push also
 * carries the client and basic info, and the reply updates the flag shared through
 * APIServerManager.
 */
#include "server/sync/api_push_data.h"

#include "server/api/global_table.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"

namespace {

constexpr const char* kPath = "apix/user_sync_data";

const APIResultRegistration<APIPushDataResult> kPushResult(kPath);

// Facebook logins send the client info with each push while the global table switches it on.
bool AlwaysDescribesClient() {
    return DataLoginUtils::SyncLoginType() == LoginType::kFacebook && GlobalTable().enable_basic_info_sync == 1;
}

}  // namespace

APIPushData::APIPushData(std::string_view payload, bool forced)
    : APIBase(kPath, {.user = APIUser::Login}),
      data_sync(payload),
      last_time_sync(DataLoginUtils::SyncLastTime()),
      is_force_update(forced) {
    if (forced || AlwaysDescribesClient()) client_info = DataLoginUtils::ClientDataToJson();
    if (forced) basic_info = DataLoginUtils::BasicDataToJson();
    // Must stay last, so that the optional info set above is in the form.
    FillForm(*this);
}

void APIPushDataResult::AfterFields(const Json&) {
    // Without response data the shared flag keeps its earlier value instead of being reset by a
    // default.
    if (dataResponse) APIServerManager::sync_other_device = sync_other_device;
}
