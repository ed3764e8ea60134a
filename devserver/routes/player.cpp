#include <algorithm>
#include <map>

#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "devserver/store/popup_claims.h"

namespace devserver {
namespace {

using namespace engine;

// Team mates can no longer answer what the player asked for: the lines leave their chat.
void WithdrawHelpRequests(Store& store, Sockets& sockets, std::int64_t accountId) {
    for (const Line& line : store.teams.HelpRequestsOf(accountId)) {
        store.teams.RemoveLine(line.requestId);
        sockets.ToRoom(TeamRoom(line.teamId), "team_has_request_remove_result",
                       Accepted(Json::MakeArray({Json(line.requestId)})));
    }
}

// What the player wrote leaves the chats with them; the notices of their coming and going and the gifts of their new
// restaurants, which the team mates' chat and claims go on with, stay without their name, picture or id.
void ForgetLines(Store& store, Sockets& sockets, std::int64_t accountId) {
    std::map<std::int64_t, Json> removed;
    for (Line line : store.teams.LinesOf(accountId)) {
        if (line.kind == kMemberJoin || line.kind == kMemberLeft || line.kind == kNewRestaurant) {
            line.senderId = 0;
            line.fullName.clear();
            line.avatarId = 0;
            line.avatarUrl.clear();
            if (line.kind != kNewRestaurant) line.msg = MemberNotice(line.kind, "");
            store.teams.UpdateLine(line);
            continue;
        }
        store.teams.RemoveLine(line.requestId);
        auto [ids, added] = removed.try_emplace(line.teamId, Json::MakeArray());
        ids->second.Append(Json(line.requestId));
    }
    for (const auto& [teamId, ids] : removed) {
        sockets.ToRoom(TeamRoom(teamId), "team_has_request_remove_result", Accepted(ids));
    }
}

// The requests and gifts that the player answered or claimed keep their count, which the team mates' help and claims
// go by, but no longer say who.
void ForgetAnswers(Store& store, std::int64_t accountId) {
    const std::string id = std::to_string(accountId);
    for (Line line : store.teams.LinesAnsweredBy(accountId)) {
        std::replace(line.acceptedUsers.begin(), line.acceptedUsers.end(), id, std::string("0"));
        store.teams.UpdateLine(line);
    }
}

// Deletion is final: nothing of the player stays in any store, and no session of theirs answers any more. The team
// goes on as if the player had left it, with an owner who can answer it.
void DeleteAccount(Store& store, Sockets& sockets, std::int64_t accountId) {
    WithdrawJoinRequest(store, sockets, accountId);
    WithdrawHelpRequests(store, sockets, accountId);
    LeaveTeam(store, sockets, accountId);
    ForgetLines(store, sockets, accountId);
    ForgetAnswers(store, accountId);
    // A gift that the player sent stays in the mate's inbox, to be claimed as before.
    store.mail.ForgetSender(accountId);
    if (const auto account = store.accounts.Find(accountId)) ForgetSocialRequests(store, *account);
    store.competitions.Forget(accountId);
    store.quests.Forget(accountId);
    store.tours.Forget(accountId);
    PopupClaims(store.database).Forget(accountId);
    // The rest goes with the account's row.
    store.accounts.Delete(accountId);
    sockets.Disconnect(accountId);
}

}  // namespace

void AddPlayerRoutes(Api& api) {
    // The real server keeps these for its statistics and mailing lists. The game never reads them back.
    for (const std::string report : {"user_winlose_game", "user_quit_game", "user_last_level", "user_potential",
                                     "user_sync_onesignal", "email_unicorn", "send_email_user"}) {
        api.ForPlayer("/apix/" + report, [](const Request&, const Session&) { return Accepted(); });
    }

    // The game does send the blank at the end.
    api.ForPlayer("/apix/user_delete_account ",
                  [&store = api.store, &sockets = api.sockets](const Request&, const Session& session) {
                      DeleteAccount(store, sockets, session.accountId);
                      return Accepted();
                  });

    // These two are asked before the first login.
    api.Open("/apix/utc", [](const Request&) { return Accepted({{"t", 0}}); });
    api.Open("/apix/country", [](const Request&) {
        return Json{{"status", "success"}, {"country", "United States"}, {"countryCode", "US"}, {"city", ""}};
    });
}

}  // namespace devserver
