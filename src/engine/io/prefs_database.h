#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/io/files.h"

struct sqlite3;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The SQLite file behind the preferences. Failures throw IoError.
class PrefsDatabase {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // The file is there but is no sound database, as opposed to a disk that will not serve it just now.
    class Damaged : public IoError {
    public:
        using IoError::IoError;
    };

    PrefsDatabase(const std::string& file, Mode mode);

    PrefValues Load();
    // One transaction that stores the changed keys, and deletes those that have no value.
    void Store(const PrefValues& values, const std::set<std::string>& changed);

private:
    class Statement;

    void Execute(const char* sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
