#pragma once

#include "devserver/dispatcher.h"
#include "devserver/router.h"
#include "devserver/routes/api.h"
#include "devserver/server.h"

// Each group of endpoints has a file in this folder, and a line in AddAllRoutes. A feature keeps its state in a store
// of its own (devserver/store/), and what happens on the server's clock in the dispatcher's scheduler.
namespace devserver {

void AddAllRoutes(Dispatcher& dispatcher, Store& store, const Options& options);

/// The file host at /files/, and the remote configuration.
void AddFileRoutes(Router& router, const Options& options);

void AddLoginRoutes(Api& api);
void AddCloudSaveRoutes(Api& api);
/// Reports on the player and the device, and account deletion.
void AddPlayerRoutes(Api& api);
/// What the desktop form of the social network asks: friends and the requests between them.
void AddSocialNetworkRoutes(Api& api);
/// Drops the social network's requests to and from the account, for its deletion.
void ForgetSocialRequests(Store& store, const Account& account);
/// Teams, their members, requests and invitations.
void AddTeamRoutes(Api& api);
/// The best coins of each level, by the world, the team and the friends.
void AddHighScoreRoutes(Api& api);
/// The inboxes, mail to all, and the gift code for an e-mail address with its confirming page.
void AddMailRoutes(Api& api, const Options& options);
/// Friends, invitations, referral codes and trophies.
void AddFriendRoutes(Api& api);
/// The player's name and avatar as others see them.
void AddProfileRoutes(Api& api);
/// The weekly event on the server's clock: its boards, rewards and scores.
void AddWeeklyEventRoutes(Api& api);
/// The team chat and help on the socket.
void AddTeamSocketRoutes(Api& api, const Options& options);
/// The team quests on the server's clock: league groups, points, results and claims.
void AddTeamQuestRoutes(Api& api, Scheduler& scheduler, const Options& options);
/// The world tour on the server's clock: its event, reward steps and level file, and each player's progress.
void AddWorldTourRoutes(Router& router, Api& api);
/// The tournaments on the server's clock: records, groups of bots, the champion league, rewards and claims.
void AddTournamentRoutes(Api& api, const Options& options);
/// The rival races on the server's clock: joins, scores, boards of bots, rewards and claims.
void AddRivalRaceRoutes(Api& api, const Options& options);
/// The event popups: a configured list with its files' digests, the claims that pay once, and the callbacks.
void AddEventPopupRoutes(Api& api, const Options& options);
/// The simulated players and teams, on the scheduler, and the world they start from.
void AddBots(Api& api, Scheduler& scheduler, const Options& options);
/// The designers' sheet export, answered from the served content: what the designer panel of a developer build pulls.
void AddDesignSheetRoutes(Router& router, const Options& options);
/// Seeding and inspecting the state, for tests and for a person trying the server.
void AddDevelopmentRoutes(Router& router, Api& api);

}  // namespace devserver
