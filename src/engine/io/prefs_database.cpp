/*
 * Keeps the preferences in a SQLite file and checks on each load that the records are those last
 * written. Opening prepares the connection and gives an empty file its tables, Load checks and
 * reads everything, and Store then writes just the changed keys and a new digest in one
 * transaction. The digest rests on a sum of record hashes, which Read works out from the rows but
 * Store takes from its caller as given. Until Load has succeeded on a writable file, closing
 * leaves the write-ahead log unmerged. Check turns a failed SQLite status into Damaged or a plain
 * IoError.
 */
#include "engine/io/prefs_database.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

// FNV-1a, the same in every build, then a finaliser, so that the sum of many records' hashes stays well spread.
class Hash {
public:
    // The length is not mixed in: adding "ab" and then "c" gives the same hash as adding "abc".
    // Whoever adds one text after another must put something between them.
    void Add(std::string_view bytes) {
        for (const char byte : bytes) Step(static_cast<unsigned char>(byte));
    }
    // Takes eight bytes, the lowest first, by shifting, so the result does not depend on the
    // machine's byte order.
    void Add(std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) Step(static_cast<unsigned char>(number >> shift));
    }
    std::uint64_t Value() const {
        std::uint64_t mixed = value_;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

private:
    // The byte must be unsigned: a negative char would be widened with ones and change the high
    // bits of the hash too.
    void Step(unsigned char byte) { value_ = (value_ ^ byte) * 0x100000001b3; }

    std::uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

std::int64_t SaveState::Digest() const {
    Hash hash;
    hash.Add(records);
    hash.Add(static_cast<std::uint64_t>(commits));
    hash.Add(static_cast<std::uint64_t>(savedAtTicks));
    // SQLite's integers are signed, so the 64 bits are kept as they are and a large hash is stored
    // as a negative number.
    return std::bit_cast<std::int64_t>(hash.Value());
}

// A prepared statement whose parameters are bound, never spliced in.
class PrefsDatabase::Statement {
public:
    // If preparing fails, this throws and the destructor does not run; SQLite has then left the
    // statement null, so nothing leaks.
    Statement(const PrefsDatabase& database, const char* sql) : database_(database) {
        database_.Check(sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { database_.Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, std::int64_t value) { database_.Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, float value) { database_.Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        // SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the string must outlive
        // the Step that follows. A temporary would not do.
        database_.Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row to read; afterwards the statement is ready to run again.
    bool Step() {
        const int status = sqlite3_step(statement_);
        if (status == SQLITE_ROW) return true;
        if (status != SQLITE_DONE) database_.Check(status);
        // SQLite refuses to bind to a statement that has run and was not reset, so without this
        // the second changed key in Store's loop would fail.
        sqlite3_reset(statement_);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The size is asked after the text, as it then counts the UTF-8 bytes just fetched, and it
        // keeps any zero byte inside the text. A NULL column gives an empty string.
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

    // The value column is declared without a type, so SQLite keeps each value in the type it was
    // bound with, and that type picks the variant's alternative here. NULL and blobs are read as
    // text.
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

std::uint64_t PrefsDatabase::RecordHash(std::string_view key, const PrefValue& value) {
    Hash hash;
    hash.Add(key);
    // Parts the key from the value and tells the types apart, so int 1 and text "1" feed different
    // bytes. For text, index 2, the number is 0xff02 and adds the bytes 02, ff and six zeros; ff
    // never occurs in UTF-8, so key "ab" with "c" does not run together as key "a" with "bc"
    // would.
    hash.Add(static_cast<std::uint64_t>(value.index()) | 0xff00);
    if (const int* number = std::get_if<int>(&value)) hash.Add(static_cast<std::uint64_t>(*number));
    if (const float* number = std::get_if<float>(&value)) hash.Add(std::bit_cast<std::uint32_t>(*number));
    if (const std::string* text = std::get_if<std::string>(&value)) hash.Add(*text);
    return hash.Value();
}

PrefsDatabase::PrefsDatabase(const std::string& file, Mode mode) : connection_(nullptr, sqlite3_close), mode_(mode) {
    std::error_code unknown;
    const bool empty = std::filesystem::file_size(file, unknown) == 0 || unknown;
    // A write-ahead log cannot be opened in a read-only folder; "immutable" reads without one.
    const std::string uri = "file:" + Strings::UrlEscape(file) + (mode == Mode::ReadOnly ? "?immutable=1" : "");
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, access | SQLITE_OPEN_URI, nullptr);
    // SQLite can hand out a connection even when opening fails. It is owned before the status is
    // checked, so that Check can read its message and the throw still closes it.
    connection_.reset(connection);
    Check(status);
    if (mode == Mode::ReadOnly) return;

    // Closing folds the log into the file, which must not happen to a file that has not yet proved sound.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A new file holds nothing to lose, so it is made without waiting for the disk; a kill cannot tear it either way,
    // as the system keeps what was written. Waiting cost a first launch four syncs before its first picture.
    Execute(empty ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    // With exclusive locking set before the log is first used, SQLite keeps the log's index in its
    // own memory, with no shared-memory file beside the save.
    Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
    // Tables are made only in a new file: in an old one their absence is damage, which Load must see untouched.
    if (empty) {
        Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
        CreateState({});
    }
    // For a new file this ends the unsynced phase. In WAL mode NORMAL syncs at checkpoints and not
    // at each commit: a power cut may lose the latest commits but leaves the database consistent.
    Execute("PRAGMA synchronous = NORMAL");
}

PrefsDatabase::Contents PrefsDatabase::Load() {
    // The finding is only noted here, since Read decides what it means: records that cannot be
    // read or do not match give Damaged, and readable ones in a failing file give Repairable with
    // the contents attached.
    std::string integrity = CheckIntegrity();
    if (integrity == "ok" && !MayBeWritten()) integrity = "the file's header says that it may not be written";
    Contents contents;
    try {
        contents = Read();
    } catch (const Damaged& error) {
        throw Damaged(integrity == "ok" ? error.what() : Format("{} (SQLite's check: {})", error.what(), integrity));
    }
    if (integrity != "ok") throw Repairable(Format("the database fails its integrity check: {}", integrity), contents);
    if (mode_ == Mode::ReadWrite) {
        // A save from before the digest gets one, once.
        if (stateMissing_) CreateState(contents.state);
        // Undoes the constructor's setting now that the file has passed. Each throw above skips
        // this line, so a failing file and its log stay apart on closing.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    return contents;
}

PrefsDatabase::Contents PrefsDatabase::Read() {
    std::set<std::string> tables;
    for (Statement rows(*this, "SELECT name FROM sqlite_master WHERE type = 'table'"); rows.Step();) {
        tables.insert(rows.Text(0));
    }
    Statement version(*this, "PRAGMA user_version");
    // Either trace shows that a digest was once written. A file with user_version 1 but no
    // save_state table is thus reported as damaged, not taken for an old save that never had a
    // digest.
    const bool keepsDigest = (version.Step() && version.Integer(0) != 0) || tables.contains("save_state");
    Contents contents;
    if (!tables.contains("prefs")) {
        if (keepsDigest) throw Damaged("the table of the save's records is missing");
        // A file that a kill left before it had its tables.
        if (mode_ == Mode::ReadWrite) {
            Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
            CreateState({});
        }
        return contents;
    }

    for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) {
        auto [entry, added] = contents.values.insert_or_assign(rows.Text(0), rows.Value(1));
        // The primary key forbids duplicates, so a second row with the same key means that the
        // file is damaged.
        if (!added) throw Damaged("a key of the save is there twice");
        // The sum wraps at 64 bits and does not depend on order, so the rows may come in any
        // order, and one record's hash can be taken out or put in without hashing the rest.
        contents.state.records += RecordHash(entry->first, entry->second);
    }
    if (keepsDigest) {
        if (!tables.contains("save_state")) throw Damaged("the save's digest is missing");
        Statement state(*this, "SELECT digest, commits, saved_at FROM save_state WHERE id = 1");
        if (!state.Step()) throw Damaged("the save's digest is missing");
        contents.state.commits = state.Integer(1);
        contents.state.savedAtTicks = state.Integer(2);
        // The sum itself is not stored. It is made anew from the rows and hashed with the stored
        // count and time, so a change in a record, in either number or in the digest shows here.
        if (contents.state.Digest() != state.Integer(0)) throw Damaged("the records do not match the save's digest");
    }
    // Left for Load to act on, because the table may be added only after SQLite's check has passed
    // as well.
    stateMissing_ = !keepsDigest;
    return contents;
}

// The state must already account for the changes, its sum included, or the next Read will find
// that the digest does not match. With changed {"a", "b"} and a value for "a" alone, "a" is put
// and "b" deleted.
void PrefsDatabase::Store(const PrefValues& values, const std::set<std::string>& changed, const SaveState& state) {
    Execute("BEGIN");
    try {
        Statement put(*this, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? erase : put;
            statement.Bind(1, key);
            // The visit picks the Bind overload by the value's type, and so the type in which
            // SQLite stores it.
            if (entry != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
            statement.Step();
        }
        Statement digest(*this, "INSERT OR REPLACE INTO save_state VALUES (1, ?, ?, ?)");
        digest.Bind(1, state.Digest());
        digest.Bind(2, state.commits);
        digest.Bind(3, state.savedAtTicks);
        digest.Step();
        Files::CountWrite(sqlite3_db_filename(connection_.get(), "main"));
        Execute("COMMIT");
    } catch (const IoError&) {
        // Without a rollback the transaction could stay open and the next BEGIN would fail. Its
        // own result is ignored, as SQLite may have rolled back already and the first error is the
        // one to report.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsDatabase::BackUp(const std::string& file) {
    // The draft lies beside its target, so the rename stays within one folder and swaps the whole
    // file at once.
    const std::string draft = file + ".draft";
    try {
        std::error_code stale;
        std::filesystem::remove(draft, stale);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(nullptr, sqlite3_close);
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(draft.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        target.reset(opened);
        if (status != SQLITE_OK) throw IoError(Format("Cannot make {}: {}", draft, sqlite3_errmsg(opened)));
        // The copy is made whole before it is named, so it needs no journal of its own.
        sqlite3_exec(opened, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(opened, "main", connection_.get(), "main");
        if (!backup) throw IoError(Format("Cannot copy the save to {}: {}", draft, sqlite3_errmsg(opened)));
        // Copies all pages in one call. They are read through the open connection, so commits that
        // are still in the log are in the copy too.
        const int copied = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (copied != SQLITE_DONE)
            throw IoError(Format("Cannot copy the save to {}: {}", draft, sqlite3_errstr(copied)));
        // The copy is closed before it gets its final name. On a throw it is closed as well before
        // the handler below removes the draft.
        target.reset();
        // Not one of the game's own writes, which fault tests count.
        std::error_code error;
        std::filesystem::rename(draft, file, error);
        if (error) throw IoError(Format("Cannot name the copy {}: {}", file, error.message()));
    } catch (const IoError&) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

// Joins at most five findings with "; ". An error while checking replaces them, and no rows at all
// give "no answer", so neither can pass for "ok".
std::string PrefsDatabase::CheckIntegrity() {
    std::string found;
    try {
        for (Statement rows(*this, "PRAGMA integrity_check(5)"); rows.Step();) {
            found += (found.empty() ? "" : "; ") + rows.Text(0);
        }
    } catch (const IoError& error) {
        found = error.what();
    }
    return found.empty() ? "no answer" : found;
}

// SQLite's check passes a header whose versions forbid writing, and every commit to it would then fail as on a
// read-only disk.
bool PrefsDatabase::MayBeWritten() const {
    std::ifstream file(sqlite3_db_filename(connection_.get(), "main"), std::ios::binary);
    char header[20] = {};
    // A file with fewer than 20 bytes to read has no versions to judge, and is left to the other
    // checks.
    if (!file.read(header, sizeof header)) return true;
    // In SQLite's format byte 18 is the write version and byte 19 the read version: 1 stands for a
    // rollback journal, 2 for a write-ahead log.
    const auto known = [](char version) { return version == 1 || version == 2; };
    return known(header[18]) && known(header[19]);
}

// Load lifts this setting when it succeeds, so damage found later needs it set again before the
// connection closes.
void PrefsDatabase::LeaveAsItIs() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// The table, the version and the row come in one transaction, as Read takes the version or the
// table without the row for damage. The fixed id 1 keeps the table to a single row.
void PrefsDatabase::CreateState(const SaveState& state) {
    Execute("BEGIN");
    try {
        Execute(
            "CREATE TABLE IF NOT EXISTS save_state (id INTEGER PRIMARY KEY, digest INTEGER, commits INTEGER, "
            "saved_at INTEGER); PRAGMA user_version = 1");
        Statement digest(*this, "INSERT OR REPLACE INTO save_state VALUES (1, ?, ?, ?)");
        digest.Bind(1, state.Digest());
        digest.Bind(2, state.commits);
        digest.Bind(3, state.savedAtTicks);
        digest.Step();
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
    // These two codes speak of the file itself; a full, busy or read-only disk gives the plain
    // IoError. The comparison relies on primary result codes, which SQLite returns unless extended
    // ones are switched on.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) throw Damaged(message);
    throw IoError(message);
}

}  // namespace engine
