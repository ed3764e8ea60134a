#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace devserver {

/// The server's SQLite file. Values only ever reach a statement as bound parameters, and every error throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, and gives the rows that it returns as text.
    std::vector<Row> Run(const char* sql, const std::vector<Value>& values = {});
    /// Keeps all of the work's changes or, when it throws, none.
    void Transaction(const std::function<void()>& work);

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace devserver
