#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The player's friends who play, as server user ids.
struct APIFriendGetAll : APIBase {
    APIFriendGetAll() : APIBase("apix/friend_get_all", {.user = APIUser::Login}) {}
};

struct APIFriendGetAllResult : APIResultBase {
    // Absent when the reply's data is not a list of ids.
    std::optional<std::vector<std::string>> friendIds;
    bool HasFriendIds() const { return friendIds && !friendIds->empty(); }

protected:
    void ReadFields(const Json& reply) override;
};
