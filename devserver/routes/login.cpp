#include "devserver/routes/routes.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// The account whose save the device holds. A device that has logged out sends no user id and holds none, so its blank
// save cannot reach the account that it has left. Device ids are no secret, so the device must also show the token of
// that session: naming another's account and device gets a login of one's own, never theirs.
std::optional<Account> AccountOnDevice(Store& store, const Request& request) {
    const std::int64_t claimed = Strings::TryParseLong(request.Field("user_id")).value_or(0);
    const std::string device = request.Field("device_id");
    if (!store.accounts.HoldsSession(device, BearerToken(request))) return std::nullopt;
    return store.accounts.FindOnDevice(claimed, device);
}

// Tells the device how its save stands to the server's.
void AddSyncOrders(Store& store, const Request& request, Account& account, Json& data) {
    const std::string device = request.Field("device_id");
    const Json snapshot = store.saves.Snapshot(account.id);
    if (snapshot.Size() == 0) {
        data["need_force_push"] = 1;
        account.lastDevice = device;
        account.lastDeviceName = DeviceName(request);
        return;
    }
    const bool holdsThisSave = request.Field("user_id") == std::to_string(account.id);
    if (holdsThisSave && account.lastDevice == device) return;

    data["show_choice_popup"] = 1;
    data["sync_other_device"] = account.lastDevice == device ? 0 : 1;
    data["all_data"] = snapshot.Write();
    // Until it has chosen, nothing that this device pushes may merge.
    if (account.lastDevice == device) account.lastDevice.clear();
}

Json LogIn(Store& store, Sockets& sockets, const Request& request, Account account, bool firstSocialLogin) {
    Json data = {{"user_id", account.id},
                 {"fullname", account.fullName},
                 {"avatar_url", account.avatarUrl},
                 {"ref_code", account.referralCode},
                 {"start_version", account.startVersion},
                 {"sync_last_time", account.lastSync},
                 {"server_time", ServerTime()},
                 {"is_first_login_cloud", firstSocialLogin ? 1 : 0}};
    AddSyncOrders(store, request, account, data);
    store.accounts.Update(account);

    const std::optional<Session> replaced = store.accounts.SessionOn(request.Field("device_id"));
    const Tokens tokens = store.accounts.OpenSession({account.id, request.Field("device_id")});
    // A login to another account ends the device's session of the one before, and the sockets that it signed in go
    // with it.
    if (replaced && replaced->accountId != account.id) sockets.Disconnect(*replaced);
    Json reply = Accepted(std::move(data));
    reply["accessToken"] = tokens.access;
    reply["refreshToken"] = tokens.refresh;
    return reply;
}

// A device that still holds the save of a deleted account, as another device of the account or a copy of a data folder
// does, is told so and forgets it, rather than bringing the account back with its save.
bool NamesDeletedAccount(Store& store, const Request& request) {
    return store.accounts.WasDeleted(Strings::TryParseLong(request.Field("user_id")).value_or(0));
}

Json AccountDeleted() {
    return Refused("Account Deleted", {{"account_deleted", 1}});
}

Json LogInByDevice(Store& store, Sockets& sockets, const Request& request) {
    if (request.Field("device_id").empty()) return Refused("no device id", {{"need_create_new_device", 1}});
    if (NamesDeletedAccount(store, request)) return AccountDeleted();
    // A device's session is its own: a login that only names the device, without its token, would end it, so such a
    // device is sent to make an id of its own. A social sign-in proves itself and may take the device over.
    const std::string device = request.Field("device_id");
    if (store.accounts.HasSession(device) && !store.accounts.HoldsSession(device, BearerToken(request))) {
        return Refused("this device is signed in to another session", {{"need_create_new_device", 1}});
    }
    const std::optional<Account> known = AccountOnDevice(store, request);
    return LogIn(store, sockets, request, known ? *known : store.accounts.Create(request.Field("app_ver")), false);
}

// The sign-ins are simulations without a password, so there is no provider to check the sign-in's token with.
Json LogInSocially(Store& store, Sockets& sockets, const Request& request) {
    if (request.Field("device_id").empty() || request.Field("username").empty()) return Refused("no identity");
    if (NamesDeletedAccount(store, request)) return AccountDeleted();
    const std::string socialId = request.Field("login_type") + ":" + request.Field("username");
    if (const auto linked = store.accounts.FindBySocialId(socialId)) {
        return LogIn(store, sockets, request, *linked, false);
    }

    const std::optional<Account> own = AccountOnDevice(store, request);
    Account account = own && own->socialId.empty() ? *own : store.accounts.Create(request.Field("app_ver"));
    account.socialId = socialId;
    // Others see the name in their team's chat and lists.
    constexpr size_t kLongestName = 40;
    if (const std::string name = CleanText(request.Field("fullname"), kLongestName); !name.empty()) {
        account.fullName = name;
    }
    account.avatarUrl = request.Field("avatar_url");
    return LogIn(store, sockets, request, account, true);
}

Json RefreshToken(Store& store, const Request& request) {
    const std::optional<std::string> access = store.accounts.Refresh(request.Field("refresh_token"));
    if (!access) return Refused("unknown refresh token");
    Json reply = Accepted();
    reply["accessToken"] = *access;
    reply["refreshToken"] = request.Field("refresh_token");
    return reply;
}

// A logout ends the device's session with every token of it, so that none that the device leaves behind still works,
// and so do the sockets that the session signed in.
Json LogOut(Store& store, Sockets& sockets, const Request& request) {
    const std::optional<Session> ended = store.accounts.EndSession(request.Field("refresh_token"));
    if (!ended) return Refused("unknown refresh token");
    sockets.Disconnect(*ended);
    return Accepted();
}

// The session's player was bound at the handshake, from its token; the payload's identity only has to agree with it.
Json GreetSocket(const Request&, const Session&) {
    return Accepted();
}

}  // namespace

void AddLoginRoutes(Api& api) {
    const auto withStore = [&api](auto handler) { return std::bind_front(handler, std::ref(api.store)); };
    const auto withSockets = [&api](auto handler) {
        return std::bind_front(handler, std::ref(api.store), std::ref(api.sockets));
    };
    api.Open("/apix/user_login_by_device_id", withSockets(LogInByDevice));
    api.Open("/apix/user_login_by_cloud_username", withSockets(LogInSocially));
    api.Open("/apix/user_refresh_token", withStore(RefreshToken));
    api.Open("/apix/user_logout", withSockets(LogOut));
    api.OnPlayerEvent("user_connect_socket", GreetSocket);
}

}  // namespace devserver
