#include <set>

#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/strings.h"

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

// The restaurants whose "unlock" the save holds, by id; the first is everybody's.
std::set<int> UnlockedRestaurants(Store& store, std::int64_t accountId) {
    std::set<int> unlocked;
    const Json snapshot = store.saves.Snapshot(accountId);
    for (const auto& [category, content] : snapshot.Members()) {
        if (!category.starts_with("res") || !category.ends_with("_i")) continue;
        const std::optional<int> id = Strings::TryParseInt(category.substr(3, category.size() - 5));
        if (!id || *id <= 1) continue;
        if (const Json values = Json::Parse(content.AsString());
            values["unlock"].IsNumber() && values["unlock"].AsInt() == 1) {
            unlocked.insert(*id);
        }
    }
    return unlocked;
}

// A team hears of a member's new restaurant, with a gift that each team mate may claim once.
void AnnounceNewRestaurants(Store& store, Sockets& sockets, std::int64_t accountId, const std::set<int>& before) {
    const std::optional<Member> member = store.teams.MemberOf(accountId);
    if (!member) return;
    for (const int restaurant : UnlockedRestaurants(store, accountId)) {
        if (before.contains(restaurant)) continue;
        Line line = NoticeLine(store, member->teamId, kNewRestaurant, accountId);
        line.dataExt = Json{{"rest_id", restaurant}}.Write();
        store.teams.UpdateLine(line);
        sockets.ToRoom(TeamRoom(member->teamId), "team_chat_send_message_result", Accepted(LineJson(line)));
    }
}

Json Push(Store& store, Sockets& sockets, const Request& request, const Session& session) {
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

    // Only a save that grows by its own changes tells news: a forced one may be any earlier or other copy.
    const bool forced = request.Field("is_force_update") == "1";
    const std::set<int> unlocked = forced ? std::set<int>{} : UnlockedRestaurants(store, account.id);
    store.saves.Apply(account.id, ParseStrictJson(request.Field("data_sync")));
    if (!forced) AnnounceNewRestaurants(store, sockets, account.id, unlocked);
    account.lastSync = ServerTime();
    store.accounts.Update(account);
    return Accepted({{"last_time_sync", account.lastSync}});
}

}  // namespace

void AddCloudSaveRoutes(Api& api) {
    api.ForPlayer("/apix/user_sync_data", std::bind_front(Push, std::ref(api.store), std::ref(api.sockets)));
}

}  // namespace devserver
