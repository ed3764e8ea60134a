#include "devserver/routes/routes.h"

namespace devserver {

void AddAllRoutes(Dispatcher& dispatcher, Store& store, const Options& options) {
    AddFileRoutes(dispatcher.router, options);

    Api api(dispatcher.router, store, dispatcher.sockets);
    AddLoginRoutes(api);
    AddCloudSaveRoutes(api);
    AddPlayerRoutes(api);
    AddSocialNetworkRoutes(api);
    AddTeamRoutes(api);
    AddMailRoutes(api, options);
    AddFriendRoutes(api);
    AddTeamSocketRoutes(api);
    AddHighScoreRoutes(api);
    AddWeeklyEventRoutes(api);
    AddProfileRoutes(api);
    AddTeamQuestRoutes(api, dispatcher.scheduler, options);
    AddWorldTourRoutes(dispatcher.router, api);
<<<<<<< HEAD
    AddTournamentRoutes(api);
    AddRivalRaceRoutes(api);
    AddEventPopupRoutes(api, options);
=======
    AddTournamentRoutes(api, options);
    AddRivalRaceRoutes(api, options);
>>>>>>> ed0f9d4 (Run the development server's tournaments and races in the program and where a test asks for them, so that the other journeys meet none, and draw a group's title only before the first rank of its tiers)
    AddBots(api, dispatcher.scheduler, options);
    AddDevelopmentRoutes(dispatcher.router, api);
}

}  // namespace devserver
