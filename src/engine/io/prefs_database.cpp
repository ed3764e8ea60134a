#include "engine/io/prefs_database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/core/strings.h"

namespace engine {

// A prepared statement whose parameters are bound, never spliced in.
class PrefsDatabase::Statement {
public:
    Statement(const PrefsDatabase& database, const char* sql) : database_(database) {
        database_.Check(sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { database_.Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { database_.Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        database_.Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row to read; afterwards the statement is ready to run again.
    bool Step() {
        const int status = sqlite3_step(statement_);
        if (status == SQLITE_ROW) return true;
        if (status != SQLITE_DONE) database_.Check(status);
        sqlite3_reset(statement_);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
            default:
                return Text(column);
        }
    }

private:
    const PrefsDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

PrefsDatabase::PrefsDatabase(const std::string& file, Mode mode) : connection_(nullptr, sqlite3_close) {
    std::error_code unknown;
    const bool empty = std::filesystem::file_size(file, unknown) == 0 || unknown;
    // A write-ahead log cannot be opened in a read-only folder; "immutable" reads without one.
    const std::string uri = "file:" + Strings::UrlEscape(file) + (mode == Mode::ReadOnly ? "?immutable=1" : "");
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, access | SQLITE_OPEN_URI, nullptr);
    connection_.reset(connection);
    Check(status);
    if (mode == Mode::ReadOnly) return;

    // Closing folds the log into the file, which must not happen to a file that has not yet proved sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A new file holds nothing to lose, so it is made without waiting for the disk; a kill cannot tear it either way,
    // as the system keeps what was written. Waiting cost a first launch four syncs before its first picture.
    Execute(empty ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    Execute("PRAGMA synchronous = NORMAL");
}

PrefValues PrefsDatabase::Load() {
    Statement check(*this, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") throw Damaged("the database fails its integrity check");

    PrefValues values;
    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) values[rows.Text(0)] = rows.Value(1);
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void PrefsDatabase::Store(const PrefValues& values, const std::set<std::string>& changed) {
    Execute("BEGIN");
    try {
        Statement put(*this, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? erase : put;
            statement.Bind(1, key);
            if (entry != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
            statement.Step();
        }
        Files::CountWrite(sqlite3_db_filename(connection_.get(), "main"));
        Execute("COMMIT");
    } catch (const IoError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void PrefsDatabase::Check(int status) const {
    if (status == SQLITE_OK) return;
    const char* message = sqlite3_errmsg(connection_.get());
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw Damaged(message);
    throw IoError(message);
}

}  // namespace engine
