#include "engine/net/url.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace engine {

std::optional<Url> Url::Parse(std::string_view text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return {};
    }
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(handle.get(), which, &value, 0);
        std::string copy = value ? value : "";
        curl_free(value);
        return copy;
    };
    return Url{part(CURLUPART_SCHEME), Strings::Trim(part(CURLUPART_HOST), "[]"), part(CURLUPART_PORT),
               part(CURLUPART_PATH), part(CURLUPART_QUERY)};
}

bool Url::IsLoopback() const {
    const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

}  // namespace engine
