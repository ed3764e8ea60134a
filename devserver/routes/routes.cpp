#include "devserver/routes/routes.h"

namespace devserver {

void AddAllRoutes(Router& router, Store& store, const Options& options) {
    AddFileRoutes(router, options);

    Api api(router, store);
    AddLoginRoutes(api);
    AddCloudSaveRoutes(api);
    AddPlayerRoutes(api);
    AddSocialNetworkRoutes(api);
}

}  // namespace devserver
