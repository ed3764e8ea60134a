#pragma once

#include <string>

namespace engine {

/// A library that is loaded when it is first needed rather than at launch, where every library that the program links
/// is mapped and bound before the first line of main. It is never closed, as what it made may outlive every static.
class SharedLibrary {
public:
    /// Throws Error when it cannot be loaded.
    explicit SharedLibrary(std::string file);

    /// Throws Error when the library has no such function.
    template <typename Function>
    void Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file_;
    void* handle_ = nullptr;
};

}  // namespace engine
