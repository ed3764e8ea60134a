#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of an address of any scheme. The path and the query stay escaped.
struct Url {
    std::string scheme;
    // An IPv6 address is given without its brackets.
    std::string host;
    // Empty unless the address names one.
    std::string port;
    std::string path;
    std::string query;

    static std::optional<Url> Parse(std::string_view text);
    bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
    bool IsLoopback() const;
};

}  // namespace engine
