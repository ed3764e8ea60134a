/*
 * Fetches the player's trophies, indexes them by restaurant and answers lookups from that index.
 * The reply's array goes into listUserTrophy, ParseJArrayToDic rebuilds dicPlayerTrophy from it,
 * and GetTrophyByRest reads only the latter.
 */
#include "social/profile/api_user_trophy_manager.h"

#include "server/api/api_handler.h"

namespace {

const APIResultRegistration<APIUserTrophyGetResult> kTrophyGet("apix/user_trophy_get");

}  // namespace

void APIUserTrophyGetResult::ReadFields(const Json&) {
    if (dataJArray) listUserTrophy = *dataJArray;
}

void APIUserTrophyManager::GetPlayerTrophy(const Action& onLoaded, const Action& onFail) {
    const auto failed = [onLoaded, onFail] {
        // Trophies from an earlier load survive a failure; only an absent store is replaced by an
        // empty one.
        if (!dicPlayerTrophy) dicPlayerTrophy.emplace();
        if (onLoaded) onLoaded();
        if (onFail) onFail();
    };
    APIHandler::SendPost(
        APIUserTrophyGet(),
        [onLoaded, failed](const std::shared_ptr<APIResultBase>& result) {
            const auto trophies = std::dynamic_pointer_cast<APIUserTrophyGetResult>(result);
            if (!trophies || !trophies->IsSucessRequest() || !trophies->listUserTrophy) return failed();
            listUserTrophy = *trophies->listUserTrophy;
            ParseJArrayToDic();
            if (onLoaded) onLoaded();
        },
        [failed](int64_t, const std::string&) { failed(); });
}

void APIUserTrophyManager::ParseJArrayToDic() {
    std::map<int, Json> byRestaurant;
    for (const Json& entry : listUserTrophy.Items()) {
        // Entries without a numeric "rest_id" are skipped, so one bad row doesn't spoil the rest.
        if (!entry.IsObject() || !entry["rest_id"].IsNumber()) continue;
        // emplace keeps the first entry when a restaurant comes twice.
        byRestaurant.emplace(entry["rest_id"].AsInt(), entry);
    }
    dicPlayerTrophy = std::move(byRestaurant);
}

Json APIUserTrophyManager::GetTrophyByRest(int restId) {
    if (!dicPlayerTrophy) return Json::MakeObject();
    const auto found = dicPlayerTrophy->find(restId);
    return found == dicPlayerTrophy->end() ? Json::MakeObject() : found->second;
}
