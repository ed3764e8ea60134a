#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"

namespace devserver {

using namespace engine;

void AddPlayerRoutes(Api& api) {
    // The real server keeps these for its statistics and mailing lists. The game never reads them back.
    for (const std::string report : {"user_winlose_game", "user_quit_game", "user_last_level", "user_potential",
                                     "user_sync_onesignal", "email_unicorn", "send_email_user"}) {
        api.ForPlayer("/apix/" + report, [](const Request&, const Session&) { return Accepted(); });
    }

    // The game does send the blank at the end.
    api.ForPlayer("/apix/user_delete_account ",
                  [&store = api.store, &sockets = api.sockets](const Request&, const Session& session) {
                      // The team goes on as if the player had left it, with an owner who can answer it, and no socket
                      // of the gone account hears it any more.
                      WithdrawJoinRequest(store, sockets, session.accountId);
                      LeaveTeam(store, sockets, session.accountId);
                      store.accounts.Delete(session.accountId);
                      sockets.Disconnect(session.accountId);
                      return Accepted();
                  });

    // These two are asked before the first login.
    api.Open("/apix/utc", [](const Request&) { return Accepted({{"t", 0}}); });
    api.Open("/apix/country", [](const Request&) {
        return Json{{"status", "success"}, {"country", "United States"}, {"countryCode", "US"}, {"city", ""}};
    });
}

}  // namespace devserver
