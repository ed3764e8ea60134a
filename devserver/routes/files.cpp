#include <algorithm>
#include <filesystem>

#include "devserver/routes/routes.h"
#include "devserver/routes/seasonal_tables.h"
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

Response FileResponse(const std::string& name, std::string bytes) {
    return name.ends_with(".json") ? Response::Json(std::move(bytes)) : Response{.body = std::move(bytes)};
}

/// A file in the data folder's "remote" takes the place of the packed one, which is how an update is staged; then
/// come the tables that follow the clock, then the packed files.
Response Serve(const Options& options, const SeasonalTables* seasons, const std::string& name) {
    const std::string staged = Files::Join(options.dataFolder, "remote");
    if (IsFileWithin(staged, name)) return FileResponse(name, Files::Read(Files::Join(staged, name)));
    if (seasons) {
        if (std::optional<std::string> moved = seasons->Serve(name, DateTime::UtcNow())) {
            return FileResponse(name, std::move(*moved));
        }
    }
    if (IsFileWithin(options.remoteFolder, name)) {
        return FileResponse(name, Files::Read(Files::Join(options.remoteFolder, name)));
    }
    return Response::Failure(404, "no such file");
}

}  // namespace

void AddFileRoutes(Router& router, const Options& options) {
    std::shared_ptr<const SeasonalTables> seasons;
    if (options.seasons && !options.dataPassPhrase.empty()) {
        seasons = std::make_shared<SeasonalTables>(options.remoteFolder, options.dataPassPhrase);
    }
    router.Get(std::string(kFilesPrefix), [options, seasons](const Request& request) {
        return Serve(options, seasons.get(), request.path.substr(kFilesPrefix.size()));
    });
    router.Get("/remote_config",
               [options, seasons](const Request&) { return Serve(options, seasons.get(), "remote_config.json"); });
}

}  // namespace devserver
