#pragma once

#include <optional>
#include <vector>

#include "devserver/store/database.h"

namespace devserver {

/// A message of the simulated social network from one of its accounts to another.
struct AppRequest {
    std::string id;
    std::string fromSocialId;
    std::string fromName;
    std::string toSocialId;
    std::string toName;
    std::string message;
    std::string data;
    std::string created;
};

/// Who plays with whom: the social-network friends that players uploaded, the requests between them, invitations,
/// referral codes entered, and trophies won.
class Friends {
public:
    explicit Friends(Database& database);

    /// Social ids, each of the simulated network's own account ids.
    void AddSocialFriends(std::int64_t accountId, const std::vector<std::string>& socialIds);
    /// The accounts that this one uploaded or that uploaded it.
    std::vector<std::int64_t> FriendsOf(std::int64_t accountId);
    bool AreFriends(std::int64_t one, std::int64_t other);

    AppRequest AddRequest(AppRequest request);
    std::vector<AppRequest> RequestsTo(const std::string& socialId);
    /// False when it is not addressed to that account.
    bool DeleteRequest(const std::string& socialId, const std::string& requestId);
    /// Drops every request to or from the social id.
    void ForgetRequests(const std::string& socialId);
    /// How many requests of that type went from one to the other since the time.
    int CountSent(const std::string& fromSocialId, const std::string& toSocialId, const std::string& type,
                  const std::string& since);

    void SaveLink(std::int64_t accountId, const std::string& link);
    /// False when the account was invited before.
    bool SetInviter(std::int64_t accountId, std::int64_t inviterId);
    std::optional<std::int64_t> InviterOf(std::int64_t accountId);
    std::vector<std::int64_t> UnclaimedInvitees(std::int64_t inviterId);
    /// Those of the ids that were the inviter's, claimed before by the inviter or not; they are claimed from now on.
    std::vector<std::int64_t> ClaimInvitees(std::int64_t inviterId, const std::vector<std::int64_t>& ids);

    /// 0 while the account has entered no code.
    std::int64_t ReferrerOf(std::int64_t accountId);
    /// False when the account had entered one before.
    bool SetReferrer(std::int64_t accountId, std::int64_t referrerId);

    void AddTrophy(std::int64_t accountId, int restaurantId, int trophyId, int count);
    /// Per restaurant, the count of each trophy.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> TrophiesOf(std::int64_t accountId);

private:
    Database& database_;
};

}  // namespace devserver
