/*
 * Downloads a bundle to a temporary file, opens it, deletes the file and passes the bundle to the
 * callback, all in a routine that the component hosts.
 */
#include "content/bundles/list_ui_loader.h"

#include "engine/io/files.h"
#include "engine/net/http.h"
#include "foundation/utilities/md5_utils.h"

COMPONENT_FIELDS(ListUILoader);

namespace {

Routine FetchBundle(std::string address, Callback<Bundle> onFetched) {
    co_await EndOfFrame();
    // Hashing gives one flat file name per address, so the slashes of the address never become
    // folders.
    const std::string file = Files::DataPath("temp/" + Md5Utils::CreateMD5Hash(address));
    const HttpRequest request = HttpRequest::Get(address).SaveTo(file).Send();
    co_await request;
    if (!request.Succeeded()) {
        Log::Error(Format("load fail {} assetPath {}", request.ErrorText(), address));
        // Leaves without calling onFetched, so a caller must not wait for an answer to end its own
        // work.
        co_return;
    }
    // An open bundle keeps its contents when the file goes.
    const Bundle bundle = Bundle::Open(file);
    Files::Delete(file);
    onFetched(bundle);
}

}  // namespace

void ListUILoader::OnLoadAssetBundleAsync(const std::string& assetPath, Callback<Bundle> returnAsetBundle) {
    StartRoutine(FetchBundle(assetPath, std::move(returnAsetBundle)));
}
