/*
 * Registers the result type for its request path and reads the reply's data array as id texts,
 * keeping their order.
 */
#include "social/friends/friend_requests.h"

namespace {

const APIResultRegistration<APIFriendGetAllResult> kFriendGetAll("apix/friend_get_all");

}  // namespace

void APIFriendGetAllResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    std::vector<std::string> ids;
    for (const Json& id : dataJArray->Items()) ids.push_back(JsonText(id));
    friendIds = std::move(ids);
}
