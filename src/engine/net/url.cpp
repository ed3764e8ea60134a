/*
 * Splits an address into its parts with curl's URL parser and tells whether a host is this
 * machine.
 */
#include "engine/net/url.h"

#include <memory>

#include "engine/core/strings.h"
#include "engine/net/curl_library.h"

namespace engine {

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(CurlLibrary::url_cleanup)> handle(Curl().url(), Curl().url_cleanup);
    // The flag lets schemes through that curl itself cannot transfer, so callers must check the
    // scheme.
    if (Curl().url_set(handle.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return {};
    }
    const auto part = [&](CURLUPart which) {
        // Stays null when the address lacks the part, which then becomes an empty string.
        char* value = nullptr;
        Curl().url_get(handle.get(), which, &value, 0);
        std::string copy = value ? value : "";
        Curl().free(value);
        return copy;
    };
    return Url{part(CURLUPART_SCHEME), Strings::Trim(part(CURLUPART_HOST), "[]"), part(CURLUPART_PORT),
               part(CURLUPART_PATH), part(CURLUPART_QUERY)};
}

bool Url::IsLoopback() const {
    // Without the digit test a name such as "127.host" would pass for a loopback address.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

}  // namespace engine
