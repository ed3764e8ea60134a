#pragma once

#include "engine/engine.h"

// Which players the team has invited already, so that boards offer no second invitation to them.
class InviteJoinTeamController {
public:
    // One fetch at a time: a call while one runs does nothing. `onLoaded` gets the ids, or null on a failure.
    void FetchInvitingUserId(int userId, int teamId, Callback<const std::vector<int>*> onLoaded = nullptr);
    bool IsInvitedUser(int id) const;
    void AddToInvitedUsers(int id);

    std::shared_ptr<std::vector<int>> listInvitedUsers;
    int inviteUserId = -1;
    std::shared_ptr<bool> fetchingData = std::make_shared<bool>(false);
    std::shared_ptr<bool> fetchInvitingIds = std::make_shared<bool>(false);
};
