/*
 * Answers GET requests under /macros/s/ with files from the options' remote folder. The path must
 * carry a script token and the sheet_id field a sheet token, but both are checked for length and
 * letters alone, not against a known id. The action field then picks the file through a fixed
 * table, and rest_id picks the restaurant's folder, so the request never spells a file name
 * itself.
 */
#include <algorithm>
#include <map>

#include "devserver/routes/routes.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;

constexpr std::string_view kScriptPrefix = "/macros/s/";
constexpr std::string_view kScriptSuffix = "/exec";

// The ids of the sheet and of its script are tokens of these letters; anything else is no export of ours.
bool IsToken(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-';
           });
}

// The file of the game's own content that each action exports, already in the game's enciphered form.
const std::map<std::string, std::string, std::less<>>& ExportedFiles() {
    static const std::map<std::string, std::string, std::less<>> files = {
        {"export_gameplay", "DataFile.json"},
        {"export_gameplay_wqt", "DataFileEndless.json"},
        {"export_upgrade", "upgrade_config.json"},
        {"export_upgrade_cheat", "upgrade_cheat_config.json"},
    };
    return files;
}

Response Export(const Options& options, const Request& request) {
    // substr throws when the path is shorter than the prefix, so this relies on the router passing
    // paths that begin with it.
    const std::string_view script = std::string_view(request.path).substr(kScriptPrefix.size());
    // The suffix is tested first, because on a shorter text the subtraction would wrap around.
    if (!script.ends_with(kScriptSuffix) || !IsToken(script.substr(0, script.size() - kScriptSuffix.size()), 72)) {
        return Response::Failure(404, "no such script");
    }
    if (!IsToken(request.Field("sheet_id"), 44)) return Response::Failure(400, "no such sheet");
    const std::string action = request.Field("action");
    std::string name;
    if (action == "export_table_map") {
        name = "table_map.json";
    } else if (const auto file = ExportedFiles().find(action); file != ExportedFiles().end()) {
        const std::string restaurant = request.Field("rest_id");
        // stoi below throws on an empty text or an overflow; one to six digits rule out both.
        if (restaurant.empty() || restaurant.size() > 6 ||
            !std::all_of(restaurant.begin(), restaurant.end(), ::isdigit))
            return Response::Failure(400, "rest_id is no restaurant");
        // Going through a number drops leading zeros: rest_id 007 with export_upgrade gives
        // Restaurant_7/upgrade_config.json.
        name = "Restaurant_" + std::to_string(std::stoi(restaurant)) + "/" + file->second;
    } else {
        return Response::Failure(400, "no such action");
    }
    const std::string path = Files::Join(options.remoteFolder, name);
    if (!Files::Exists(path)) return Response::Failure(404, "the sheet has no such table");
    return Response{.body = Files::Read(path)};
}

}  // namespace

void AddDesignSheetRoutes(Router& router, const Options& options) {
    router.Get(std::string(kScriptPrefix), [options](const Request& request) { return Export(options, request); });
}

}  // namespace devserver
