#include <algorithm>
#include <filesystem>

#include "devserver/routes/routes.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kFilesPrefix = "/files/";

// A harmless name can still lead out through a symbolic link, so the real paths are compared as well.
bool IsFileWithin(const fs::path& folder, const std::string& name) {
    if (!Files::IsSafeRelativePath(name)) return false;
    std::error_code error;
    const fs::path file = fs::canonical(folder / name, error);
    if (error || !fs::is_regular_file(file)) return false;
    const fs::path root = fs::canonical(folder);
    return std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
}

/// A file in the data folder's "remote" takes the place of the packed one, which is how an update is staged.
Response Serve(const Options& options, const std::string& name) {
    for (const std::string& folder : {Files::Join(options.dataFolder, "remote"), options.remoteFolder}) {
        if (!IsFileWithin(folder, name)) continue;
        std::string bytes = Files::Read(Files::Join(folder, name));
        return name.ends_with(".json") ? Response::Json(std::move(bytes)) : Response{.body = std::move(bytes)};
    }
    return Response::Failure(404, "no such file");
}

}  // namespace

void AddFileRoutes(Router& router, const Options& options) {
    router.Get(std::string(kFilesPrefix),
               [options](const Request& request) { return Serve(options, request.path.substr(kFilesPrefix.size())); });
    router.Get("/remote_config", [options](const Request&) { return Serve(options, "remote_config.json"); });
}

}  // namespace devserver
