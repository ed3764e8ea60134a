/*
 * Owns one SQLite connection from construction to destruction and sends statements through Run,
 * which prepares, binds, steps and finalizes each one. Rows come back as plain text, so callers
 * parse numbers themselves. Transaction puts a caller's Run calls between BEGIN and COMMIT on that
 * same connection.
 */
#include "devserver/store/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace devserver {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const std::string& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite keep only the pointer, so the text must outlive the statement;
    // Run finalizes it while the values are still alive.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // NULL reads as an empty string. The byte count is asked for after the text, because the
        // conversion to text can change it.
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::string& file) {
    if (sqlite3_open(file.c_str(), &connection_) != SQLITE_OK) {
        sqlite3_close(connection_);
        throw std::runtime_error("cannot open " + file);
    }
    // Another connection to the file (a server stopping as the next starts, a tool reading the store) holds its lock
    // only for a moment.
    sqlite3_busy_timeout(connection_, 5000);
    Run("PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
    // SQLite keeps this setting per connection, and the ON DELETE CASCADE clauses of the stores'
    // tables need it.
    Run("PRAGMA foreign_keys = ON");
}

Database::~Database() {
    sqlite3_close(connection_);
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Value>& values) {
    const auto require = [this](bool ok) {
        if (!ok) throw std::runtime_error(sqlite3_errmsg(connection_));
    };
    sqlite3_stmt* statement = nullptr;
    require(sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) require(Bind(statement, ++index, value) == SQLITE_OK);

    std::vector<Row> rows;
    int step = 0;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    require(step == SQLITE_DONE);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    // BEGIN stays outside the try: SQLite refuses a nested one, and that failure must not roll
    // back the outer transaction from here.
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Run would throw if the rollback failed too, and so hide the first error; this call's
        // result is ignored instead.
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace devserver
