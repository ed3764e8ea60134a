#pragma once

#include <string>
#include <string_view>
#include <vector>

// Addresses, keys and other values of an installation. The defaults are the program's own, handed over at start; a
// settings.json in the data folder overrides them, and Set (the command line, a test) overrides both. Asking for a name
// that none of them has throws, so that a misspelling shows at once.
namespace engine::Settings {

std::string Get(std::string_view name);
int GetInt(std::string_view name);
bool GetBool(std::string_view name);
std::vector<std::string> GetList(std::string_view name);

void Set(std::string_view name, std::string_view value);
// The defaults, as the text of a JSON object. Throws if it does not read as one.
void SetBuiltIn(std::string_view json);
// Reads the data folder's settings.json, if there is one. A broken file is logged and ignored.
void LoadOverrides();

// The setting "server_url" joined with a path; empty when the game runs without a server.
std::string ServerUrl(std::string_view path = {});

}  // namespace engine::Settings
