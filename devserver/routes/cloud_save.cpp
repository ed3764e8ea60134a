#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace engine;

Json OfferChoice(Store& store, const Account& account) {
    return Refused("another device has pushed",
                   {{"show_choice_popup", 1},
                    {"sync_other_device", 1},
                    {"all_data", store.saves.Snapshot(account.id).Write()},
                    {"fullname", account.fullName},
                    {"last_time_sync", account.lastSync},
                    {"other_info", Json{{"device_name", account.lastDeviceName}}.Write()}});
}

Json Push(Store& store, const Request& request, const Session& session) {
    // The token alone says whose save this is. A push that names another account is a stale one.
    if (request.Field("user_id") != std::to_string(session.accountId)) {
        return Refused("logged in to another account", {{"need_relogin", 1}});
    }
    Account account = store.accounts.Find(session.accountId).value();
    if (request.Field("is_force_update") == "1") {
        store.saves.Clear(account.id);
        account.lastDevice = session.deviceId;
        account.lastDeviceName = DeviceName(request);
    } else if (account.lastDevice != session.deviceId) {
        return OfferChoice(store, account);
    }

    store.saves.Apply(account.id, ParseStrictJson(request.Field("data_sync")));
    account.lastSync = ServerTime();
    store.accounts.Update(account);
    return Accepted({{"last_time_sync", account.lastSync}});
}

}  // namespace

void AddCloudSaveRoutes(Api& api) {
    api.ForPlayer("/apix/user_sync_data", std::bind_front(Push, std::ref(api.store)));
}

}  // namespace devserver
