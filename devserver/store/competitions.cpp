/*
 * Stores tournament and race standings in SQLite, one row per player and event or race, and turns
 * the rows back into structs by column position. A tournament row comes from CreateRecord, which
 * also picks the group, and a race row from Join. Scores and claims are plain updates of those
 * rows, so they change nothing when the row was not created first. Whether a claim is due, or was
 * already made, is not checked here: callers read the row and decide.
 */
#include "devserver/store/competitions.h"

#include "engine/core/strings.h"

namespace devserver {
namespace {

// Text that does not parse as a number reads as 0 rather than failing.
std::int64_t Long(const std::string& text) {
    return engine::Strings::TryParseLong(text).value_or(0);
}

int Int(const std::string& text) {
    return static_cast<int>(Long(text));
}

// Of these sends, those of the account's granted claims in the table (one of ours, never the client's).
std::vector<std::string> GrantedAmong(Database& database, const std::string& table, std::int64_t accountId,
                                      const std::vector<std::string>& claimIds) {
    // A table name cannot be a bound parameter, so it is pasted into the SQL, while the account
    // and claim ids are bound.
    const std::string sql = "SELECT 1 FROM " + table + " WHERE account = ? AND claimed = 1 AND claim = ?";
    std::vector<std::string> granted;
    for (const std::string& id : claimIds) {
        // A claim marked without an id is stored with an empty one, so an empty id from the caller
        // would match it and pass for granted. The results keep the order of the input, repeats
        // included.
        if (!id.empty() && !database.Run(sql.c_str(), {accountId, id}).empty()) granted.push_back(id);
    }
    return granted;
}

// The order here is the contract with ReadRecords, which reads by index and fills TournamentRecord
// in field order. A new column has to be added in the same place in all three.
constexpr const char* kRecordColumns =
    "event, account, rest, score, unlocked, champion, grp, claimed, COALESCE(unlock_claim, ''), COALESCE(claim, '')";
// Tied in the same way to the indexes in ReadEntries and the field order of RaceEntry.
constexpr const char* kEntryColumns = "race, account, score, updated, claimed, COALESCE(claim, '')";

std::vector<TournamentRecord> ReadRecords(const std::vector<Database::Row>& rows) {
    std::vector<TournamentRecord> records;
    for (const Database::Row& row : rows) {
        records.push_back({Long(row[0]), Long(row[1]), Int(row[2]), Int(row[3]), row[4] == "1", row[5] == "1",
                           Int(row[6]), row[7] == "1", row[8], row[9]});
    }
    return records;
}

std::vector<RaceEntry> ReadEntries(const std::vector<Database::Row>& rows) {
    std::vector<RaceEntry> entries;
    for (const Database::Row& row : rows) {
        entries.push_back({Long(row[0]), Long(row[1]), Int(row[2]), Long(row[3]), row[4] == "1", row[5]});
    }
    return entries;
}

}  // namespace

// Runs on every start, so each step leaves an existing store as it is. The claim columns are
// missing from the CREATE statements, so a new store also gets them from AddColumn, which must
// come after the tables exist.
Competitions::Competitions(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS tournament_records (
        event INTEGER, account INTEGER, rest INTEGER, score INTEGER DEFAULT 0, unlocked INTEGER DEFAULT 0,
        champion INTEGER DEFAULT 0, grp INTEGER, claimed INTEGER DEFAULT 0, PRIMARY KEY (event, account)))");
    database_.Run("CREATE TABLE IF NOT EXISTS tournament_champions (account INTEGER PRIMARY KEY)");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS race_entries (
        race INTEGER, account INTEGER, score INTEGER DEFAULT 0, updated INTEGER, claimed INTEGER DEFAULT 0,
        PRIMARY KEY (race, account)))");
    // Stores made before claims carried their ids gain the columns.
    AddColumn("tournament_records", "unlock_claim");
    AddColumn("tournament_records", "claim");
    AddColumn("race_entries", "claim");
}

// SQLite's ADD COLUMN has no IF NOT EXISTS and fails on a column that is already there, hence the
// look at the table's columns first. Existing rows get NULL in the new column, which the COALESCE
// in the column lists covers.
void Competitions::AddColumn(const char* table, const char* column) {
    if (database_
            .Run((std::string("SELECT 1 FROM pragma_table_info('") + table + "') WHERE name = ?").c_str(),
                 {std::string(column)})
            .empty()) {
        database_.Run((std::string("ALTER TABLE ") + table + " ADD COLUMN " + column + " TEXT").c_str());
    }
}

std::optional<TournamentRecord> Competitions::Record(std::int64_t eventId, std::int64_t accountId) {
    const auto rows = ReadRecords(database_.Run(
        (std::string("SELECT ") + kRecordColumns + " FROM tournament_records WHERE event = ? AND account = ?").c_str(),
        {eventId, accountId}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

TournamentRecord Competitions::CreateRecord(std::int64_t eventId, std::int64_t accountId, int restId, bool champion) {
    // A second call returns the first record unchanged, even when it names another restId or
    // champion flag.
    if (const auto record = Record(eventId, accountId)) return *record;
    // Groups that still have room, the fullest first and the lowest number on a tie. With 5, 3 and
    // 4 players in groups 0, 1 and 2, group 0 is full and group 2 is chosen.
    const auto open = database_.Run(
        "SELECT grp, COUNT(*) AS n FROM tournament_records WHERE event = ? AND champion = 0 GROUP BY grp "
        "HAVING n < ? ORDER BY n DESC, grp LIMIT 1",
        {eventId, std::int64_t{kPlayersPerGroup}});
    int group = 0;
    if (champion) {
        // Champions share group -1, outside the numbered groups, and take no player's place in
        // them.
        group = -1;
    } else if (!open.empty()) {
        group = Int(open.front()[0]);
    } else {
        // With every group full, the next number is opened. MAX is NULL for an event without
        // records, which gives 0; with only champions it is -1, and -1 + 1 gives 0 as well.
        group = Int(database_.Run("SELECT COALESCE(MAX(grp) + 1, 0) FROM tournament_records WHERE event = ?", {eventId})
                        .front()[0]);
    }
    database_.Run("INSERT INTO tournament_records (event, account, rest, champion, grp) VALUES (?, ?, ?, ?, ?)",
                  {eventId, accountId, std::int64_t{restId}, std::int64_t{champion ? 1 : 0}, std::int64_t{group}});
    // Read back so that the caller also gets the score and flags that the table's defaults filled
    // in.
    return *Record(eventId, accountId);
}

void Competitions::AddTournamentScore(std::int64_t eventId, std::int64_t accountId, int score) {
    database_.Run("UPDATE tournament_records SET score = score + ? WHERE event = ? AND account = ?",
                  {std::int64_t{score}, eventId, accountId});
}

void Competitions::Unlock(std::int64_t eventId, std::int64_t accountId, const std::string& claimId) {
    database_.Run("UPDATE tournament_records SET unlocked = 1, unlock_claim = ? WHERE event = ? AND account = ?",
                  {claimId, eventId, accountId});
}

void Competitions::MarkTournamentClaimed(std::int64_t eventId, std::int64_t accountId, const std::string& claimId) {
    // Another call overwrites the stored id, and GrantedTournamentClaims then no longer finds the
    // earlier one. The id from Unlock lives in its own column and is not searched there.
    database_.Run("UPDATE tournament_records SET claimed = 1, claim = ? WHERE event = ? AND account = ?",
                  {claimId, eventId, accountId});
}

std::vector<std::string> Competitions::GrantedTournamentClaims(std::int64_t accountId,
                                                               const std::vector<std::string>& claimIds) {
    return GrantedAmong(database_, "tournament_records", accountId, claimIds);
}

// Holds stored players only, so it can be shorter than kGroupSize. Equal scores are ordered by
// account, which keeps the ranking the same from one read to the next.
std::vector<TournamentRecord> Competitions::Group(std::int64_t eventId, int group) {
    return ReadRecords(database_.Run((std::string("SELECT ") + kRecordColumns +
                                      " FROM tournament_records WHERE event = ? AND grp = ? AND champion = 0 "
                                      "ORDER BY score DESC, account")
                                         .c_str(),
                                     {eventId, std::int64_t{group}}));
}

std::vector<TournamentRecord> Competitions::Champions(std::int64_t eventId) {
    return ReadRecords(
        database_.Run((std::string("SELECT ") + kRecordColumns +
                       " FROM tournament_records WHERE event = ? AND champion = 1 ORDER BY score DESC, account")
                          .c_str(),
                      {eventId}));
}

// Names the player independently of any event. Records that already exist keep their champion
// flag, and CreateRecord goes by its argument, so the caller has to ask IsNamedChampion and pass
// the answer on.
void Competitions::SetChampion(std::int64_t accountId, bool champion) {
    if (champion) {
        database_.Run("INSERT OR IGNORE INTO tournament_champions (account) VALUES (?)", {accountId});
    } else {
        database_.Run("DELETE FROM tournament_champions WHERE account = ?", {accountId});
    }
}

bool Competitions::IsNamedChampion(std::int64_t accountId) {
    return !database_.Run("SELECT 1 FROM tournament_champions WHERE account = ?", {accountId}).empty();
}

std::optional<RaceEntry> Competitions::Entry(std::int64_t raceId, std::int64_t accountId) {
    const auto rows = ReadEntries(database_.Run(
        (std::string("SELECT ") + kEntryColumns + " FROM race_entries WHERE race = ? AND account = ?").c_str(),
        {raceId, accountId}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

void Competitions::Join(std::int64_t raceId, std::int64_t accountId, std::int64_t now) {
    // Joining again is ignored, so it resets neither the score nor the time.
    database_.Run("INSERT OR IGNORE INTO race_entries (race, account, score, updated) VALUES (?, ?, 0, ?)",
                  {raceId, accountId, now});
}

void Competitions::AddRaceScore(std::int64_t raceId, std::int64_t accountId, int score, std::int64_t now) {
    // The time moves with every call, even for a score of 0, and it decides ties in Racers.
    database_.Run("UPDATE race_entries SET score = score + ?, updated = ? WHERE race = ? AND account = ?",
                  {std::int64_t{score}, now, raceId, accountId});
}

void Competitions::MarkRaceClaimed(std::int64_t raceId, std::int64_t accountId, const std::string& claimId) {
    // Leaves the updated time alone, so claiming does not shift the player among equal scores.
    database_.Run("UPDATE race_entries SET claimed = 1, claim = ? WHERE race = ? AND account = ?",
                  {claimId, raceId, accountId});
}

std::vector<std::string> Competitions::GrantedRaceClaims(std::int64_t accountId,
                                                         const std::vector<std::string>& claimIds) {
    return GrantedAmong(database_, "race_entries", accountId, claimIds);
}

// Among equal scores the earlier update ranks higher: of two racers on 20 points, the one who got
// there at time 90 stands before the one at 100.
std::vector<RaceEntry> Competitions::Racers(std::int64_t raceId) {
    return ReadEntries(database_.Run(
        (std::string("SELECT ") + kEntryColumns + " FROM race_entries WHERE race = ? ORDER BY score DESC, updated")
            .c_str(),
        {raceId}));
}

std::vector<std::int64_t> Competitions::BotAccounts() {
    std::vector<std::int64_t> ids;
    // Reads the table that Accounts creates, so that must exist by now. The marker is the start
    // version given to Accounts::Create, which Accounts::Update does not change.
    for (const auto& row : database_.Run("SELECT id FROM accounts WHERE start_version = 'bot' ORDER BY id")) {
        ids.push_back(Long(row[0]));
    }
    return ids;
}

// These tables have no foreign key to accounts, so deleting an account does not clear them by
// itself. A removed player's place in a group counts as free again for CreateRecord.
void Competitions::Forget(std::int64_t accountId) {
    database_.Run("DELETE FROM tournament_records WHERE account = ?", {accountId});
    database_.Run("DELETE FROM tournament_champions WHERE account = ?", {accountId});
    database_.Run("DELETE FROM race_entries WHERE account = ?", {accountId});
}

}  // namespace devserver
