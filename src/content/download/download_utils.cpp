/*
 * Loads pictures by address, from a cache where possible and else over the network. Cached files
 * are named after the MD5 hash of the address, so they are found again without an index.
 * LoadCacheSprite looks on disk, and LoadRestaurantResouces looks in a static map first; on a miss
 * both end in Download, which runs DownloadPicture as a routine on the host. That routine stores
 * the bytes before it delivers the sprite.
 */
#include "content/download/download_utils.h"

#include "content/download/io_utils.h"
#include "engine/io/files.h"
#include "engine/net/http.h"
#include "foundation/utilities/md5_utils.h"

namespace {

constexpr std::size_t kMostRestaurantPictures = 30;

std::string RestaurantPictureName(const std::string& url) {
    return Md5Utils::CreateMD5Hash(url) + ".jpg";
}

// Empty also for a damaged file, which is then downloaded anew.
Sprite ReadCached(const std::string& path) {
    return Files::Exists(path) ? IOUtils::LoadSpriteFromCache(path) : Sprite();
}

// The arguments are taken by value because the routine goes on after Download has returned, when
// references to the caller's strings could dangle.
Routine DownloadPicture(std::string url, std::string folder, std::string fileName, Callback<Sprite> onLoaded) {
    const HttpRequest request = HttpRequest::Get(url).Send();
    co_await request;
    // Decoding comes before saving, so bytes that are not a picture never reach the cache.
    const Sprite sprite = request.Succeeded() ? IOUtils::CreateSpriteFromBytes(request.Body()) : Sprite();
    if (!sprite) co_return;
    try {
        IOUtils::SaveCache(folder, fileName, request.Body());
    } catch (const IoError& error) {
        // The download ends with the failed write, as a failed transfer does.
        Log::Warning(error.what());
        co_return;
    }
    onLoaded(sprite);
}

}  // namespace

DownloadUtils::DownloadUtils(Ref<Component> host)
    : RES_FILE_SAVE_PATH(Files::DataPath("res_datas")),
      CACHE_FILE_SAVE_PATH(Files::DataPath("cache_files")),
      coroutineController(host) {}

RoutineHandle DownloadUtils::Download(const std::string& url, const std::string& savePath, const std::string& fileName,
                                      Callback<Sprite> onLoaded) const {
    return coroutineController->StartRoutine(DownloadPicture(url, savePath, fileName, std::move(onLoaded)));
}

void DownloadUtils::DownloadSprite(const std::string& url, Callback<Sprite> callBack) const {
    Download(url, CACHE_FILE_SAVE_PATH, Md5Utils::CreateMD5Hash(url), std::move(callBack));
}

void DownloadUtils::LoadCacheSprite(const std::string& url, Callback<Sprite> callBack) const {
    // The file name must be built as in DownloadSprite, or a stored picture would never be found.
    if (const Sprite cached = ReadCached(Files::Join(CACHE_FILE_SAVE_PATH, Md5Utils::CreateMD5Hash(url)))) {
        callBack(cached);
    } else {
        DownloadSprite(url, std::move(callBack));
    }
}

RoutineHandle DownloadUtils::DownloadRestaurantResources(const std::string& url, Callback<Sprite> callBack) const {
    return Download(url, RES_FILE_SAVE_PATH, RestaurantPictureName(url), std::move(callBack));
}

RoutineHandle DownloadUtils::LoadRestaurantResouces(const std::string& url, Callback<Sprite> callBack) const {
    const std::string path = Files::Join(RES_FILE_SAVE_PATH, RestaurantPictureName(url));
    if (const auto known = dictRestIcon.find(path); known != dictRestIcon.end()) {
        callBack(known->second);
        return {};
    }
    CheckClearDictRestIcon();

    // The lambda does not capture `this`: the map is static, so a picture can still be remembered
    // after a temporary DownloadUtils is gone.
    const auto deliver = [path, callBack](Sprite sprite) {
        callBack(sprite);
        dictRestIcon[path] = sprite;
    };
    const Sprite cached = ReadCached(path);
    if (!cached) return DownloadRestaurantResources(url, deliver);
    deliver(cached);
    return {};
}

void DownloadUtils::CheckClearDictRestIcon() {
    // The map is emptied as a whole, not entry by entry: with 30 pictures held, the next one
    // missing from it clears all 30. Their files stay on disk.
    if (dictRestIcon.size() >= kMostRestaurantPictures) ClearDictRestIcon();
}
