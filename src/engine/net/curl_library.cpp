/*
 * Binds libcurl's functions at run time into a table of pointers, through which the HTTP code
 * makes its calls. Curl() holds the table in a function-local static, so calling it at all is what
 * loads the library; code that may run before anything is sent has to avoid it.
 */
#include "engine/net/curl_library.h"

#include "engine/core/shared_library.h"

namespace engine {
namespace {

// A member added to CurlLibrary needs its own Symbol here, since these pairs are what fills the
// table.
CurlLibrary Load() {
    // The version that the headers describe.
    return SharedLibrary::Bind<CurlLibrary>(
        "libcurl.so.4", Symbol{"curl_easy_init", &CurlLibrary::easy_init},
        Symbol{"curl_easy_setopt", &CurlLibrary::easy_setopt}, Symbol{"curl_easy_getinfo", &CurlLibrary::easy_getinfo},
        Symbol{"curl_easy_cleanup", &CurlLibrary::easy_cleanup},
        Symbol{"curl_easy_perform", &CurlLibrary::easy_perform},
        Symbol{"curl_easy_strerror", &CurlLibrary::easy_strerror}, Symbol{"curl_multi_init", &CurlLibrary::multi_init},
        Symbol{"curl_multi_add_handle", &CurlLibrary::multi_add_handle},
        Symbol{"curl_multi_remove_handle", &CurlLibrary::multi_remove_handle},
        Symbol{"curl_multi_perform", &CurlLibrary::multi_perform}, Symbol{"curl_multi_poll", &CurlLibrary::multi_poll},
        Symbol{"curl_multi_info_read", &CurlLibrary::multi_info_read},
        Symbol{"curl_slist_append", &CurlLibrary::slist_append},
        Symbol{"curl_slist_free_all", &CurlLibrary::slist_free_all}, Symbol{"curl_url", &CurlLibrary::url},
        Symbol{"curl_url_set", &CurlLibrary::url_set}, Symbol{"curl_url_get", &CurlLibrary::url_get},
        Symbol{"curl_url_cleanup", &CurlLibrary::url_cleanup}, Symbol{"curl_free", &CurlLibrary::free});
}

}  // namespace

const CurlLibrary& Curl() {
    // A failed load throws and leaves the static unset, so a later call tries again.
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace engine
