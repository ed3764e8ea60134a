#pragma once

#include "devserver/router.h"
#include "devserver/routes/api.h"
#include "devserver/server.h"

// Each group of endpoints has a file in this folder, and a line in AddAllRoutes.
namespace devserver {

void AddAllRoutes(Router& router, Store& store, const Options& options);

/// The file host at /files/, and the remote configuration.
void AddFileRoutes(Router& router, const Options& options);

void AddLoginRoutes(Api& api);
void AddCloudSaveRoutes(Api& api);
/// Reports on the player and the device, and account deletion.
void AddPlayerRoutes(Api& api);
/// What the desktop form of the social network asks.
void AddSocialNetworkRoutes(Api& api);

}  // namespace devserver
