#include "devserver/routes/routes.h"

namespace devserver {

void AddAllRoutes(Router& router, const Options& options) {
    AddFileRoutes(router, options);
}

}  // namespace devserver
