#pragma once

#include "devserver/router.h"
#include "devserver/server.h"

// Each group of endpoints has a file in this folder, and a line in AddAllRoutes.
namespace devserver {

void AddAllRoutes(Router& router, const Options& options);

/// The file host at /files/, and the remote configuration.
void AddFileRoutes(Router& router, const Options& options);

}  // namespace devserver
