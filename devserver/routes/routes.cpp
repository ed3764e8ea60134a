/*
 * Fills the dispatcher's router, and for some groups its scheduler, by calling one Add function
 * for each group of endpoints on the same store.
 */
#include "devserver/routes/routes.h"

namespace devserver {

void AddAllRoutes(Dispatcher& dispatcher, Store& store, const Options& options) {
    AddFileRoutes(dispatcher.router, options);

    // This Api ends with the call, so a handler may keep the store it refers to but not a
    // reference to the Api itself.
    Api api(dispatcher.router, store, dispatcher.sockets);
    AddLoginRoutes(api);
    AddCloudSaveRoutes(api);
    AddPlayerRoutes(api);
    AddSocialNetworkRoutes(api);
    AddTeamRoutes(api);
    AddMailRoutes(api, options);
    AddFriendRoutes(api);
    AddTeamSocketRoutes(api, options);
    AddHighScoreRoutes(api);
    AddWeeklyEventRoutes(api);
    AddProfileRoutes(api);
    AddTeamQuestRoutes(api, dispatcher.scheduler, options);
    AddWorldTourRoutes(dispatcher.router, api);
    AddTournamentRoutes(api, options);
    AddRivalRaceRoutes(api, options);
    AddEventPopupRoutes(api, options);
    AddBots(api, dispatcher.scheduler, options);
    AddDesignSheetRoutes(dispatcher.router, options);
    AddDevelopmentRoutes(dispatcher.router, api);
}

}  // namespace devserver
