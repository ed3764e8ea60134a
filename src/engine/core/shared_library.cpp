/*
 * Opens a library with dlopen and looks up its functions by name, throwing an Error that names the
 * file when either fails.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include "engine/core/log.h"

namespace engine {

// file_ is declared before handle_, so the path is already in place when dlopen reads it.
SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_NOW)) {
    if (!handle_) throw Error(Format("{} cannot be loaded: {}", file_, dlerror()));
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address) throw Error(Format("{} has no {}", file_, name));
    return address;
}

}  // namespace engine
