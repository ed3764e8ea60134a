/*
 * Answers each setting from three JSON layers held in one static object, taking the first that has
 * the name: given, then data folder, then built-in. Set writes into the first, while LoadOverrides
 * and SetBuiltIn replace the other two. A fresh start empties the first two and leaves the
 * built-in one.
 */
#include "engine/io/settings.h"

#include "engine/core/fresh_start.h"
#include "engine/core/json.h"
#include "engine/io/files.h"

namespace engine::Settings {
namespace {

struct Layers {
    Json given;
    Json dataFolder;
    Json builtIn;
};

Layers& Values() {
    // Built on first use, so that static initialisers elsewhere can already reach it.
    static Layers layers;
    return layers;
}

// What a launch gave or read from its data folder; the built-in values are the program's.
const FreshStart::Hook forgetOverrides(
    [] {
        Values().given = nullptr;
        Values().dataFolder = nullptr;
    },
    FreshStart::Phase::Engine);

// The reference points into a layer and holds only until that layer changes, so the getters
// convert it at once.
const Json& Find(std::string_view name) {
    for (const Json* layer : {&Values().given, &Values().dataFolder, &Values().builtIn}) {
        if (const Json* value = layer->Find(name)) return *value;
    }
    throw Error(Format("There is no setting \"{}\"", name));
}

}  // namespace

std::string Get(std::string_view name) {
    return Find(name).AsString();
}

int GetInt(std::string_view name) {
    return Find(name).AsInt();
}

bool GetBool(std::string_view name) {
    return Find(name).AsBool();
}

std::vector<std::string> GetList(std::string_view name) {
    const Json& value = Find(name);
    // A list given through Set is JSON text.
    return FromJson<std::vector<std::string>>(value.IsString() ? Json::Parse(value.AsString()) : value);
}

void Set(std::string_view name, std::string_view value) {
    Values().given[name] = value;
}

void SetBuiltIn(std::string_view json) {
    // Parsed into a local first: text that fails leaves the previous defaults in place.
    Json values = Json::Parse(json);
    if (!values.IsObject()) throw Error("The built-in settings are not a JSON object");
    Values().builtIn = std::move(values);
}

void LoadOverrides() {
    const std::string file = Files::DataPath("settings.json");
    // Cleared before the check, so a reload after the file has gone drops its old values.
    Values().dataFolder = nullptr;
    if (!Files::Exists(file)) return;
    try {
        Values().dataFolder = Json::Parse(Files::Read(file));
    } catch (const std::runtime_error& error) {
        Log::Error(Format("Ignoring {}: {}", file, error.what()));
    }
}

std::string ServerUrl(std::string_view path) {
    std::string server = Get("server_url");
    while (server.ends_with('/')) server.pop_back();
    return server.empty() || path.empty() ? server : Files::Join(server, path);
}

}  // namespace engine::Settings
