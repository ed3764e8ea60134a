#pragma once

#include <string>

namespace engine {

/// A function of a library and the member of a table of functions that takes it.
template <typename Table, typename Function>
struct Symbol {
    const char* name;
    Function Table::* member;
};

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

    /// Loads the file and fills a table of its functions. Throws Error when either is missing.
    template <typename Table, typename... Functions>
    static Table Bind(std::string file, const Symbol<Table, Functions>&... symbols) {
        const SharedLibrary library(std::move(file));
        Table table{};
        (library.Find(symbols.name, table.*symbols.member), ...);
        return table;
    }

private:
    void* Address(const char* name) const;

    std::string file_;
    void* handle_ = nullptr;
};

}  // namespace engine
