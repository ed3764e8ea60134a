#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The version that the headers describe.
constexpr const char* kLibrary = "libcurl.so.4";

template <typename Function>
void Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) throw Error(Format("{} has no {}", kLibrary, name));
}

CurlLibrary Load() {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Error(Format("The network library cannot be loaded: {}", dlerror()));
    CurlLibrary curl{};
    Resolve(library, "curl_easy_init", curl.easy_init);
    Resolve(library, "curl_easy_setopt", curl.easy_setopt);
    Resolve(library, "curl_easy_getinfo", curl.easy_getinfo);
    Resolve(library, "curl_easy_cleanup", curl.easy_cleanup);
    Resolve(library, "curl_easy_strerror", curl.easy_strerror);
    Resolve(library, "curl_multi_init", curl.multi_init);
    Resolve(library, "curl_multi_add_handle", curl.multi_add_handle);
    Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle);
    Resolve(library, "curl_multi_perform", curl.multi_perform);
    Resolve(library, "curl_multi_poll", curl.multi_poll);
    Resolve(library, "curl_multi_info_read", curl.multi_info_read);
    Resolve(library, "curl_slist_append", curl.slist_append);
    Resolve(library, "curl_slist_free_all", curl.slist_free_all);
    Resolve(library, "curl_url", curl.url);
    Resolve(library, "curl_url_set", curl.url_set);
    Resolve(library, "curl_url_get", curl.url_get);
    Resolve(library, "curl_url_cleanup", curl.url_cleanup);
    Resolve(library, "curl_free", curl.free);
    // Never closed: handles may outlive every static.
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary library = Load();
    return library;
}

}  // namespace engine
