/*
 * Keeps the scores of team quests in SQLite and sorts the teams of each league into small groups
 * that compete. A team is first given its row by Place; AddScore then raises the team's total and
 * the player's own share side by side. When a quest is over, the settled and claimed marks record
 * which steps are done, so that callers can test them before repeating one. Nothing is cached, so
 * each call sees the tables as they stand.
 */
#include "devserver/store/quests.h"

#include "engine/core/strings.h"

namespace devserver {
namespace {

// Text that is not a number reads as 0 rather than failing.
int Int(const std::string& text) {
    return static_cast<int>(engine::Strings::TryParseLong(text).value_or(0));
}

std::int64_t Long(const std::string& text) {
    return engine::Strings::TryParseLong(text).value_or(0);
}

// Fields are filled by position, so every query passed here must select quest, team, league, grp
// and score in that order.
std::vector<QuestEntry> ReadEntries(const std::vector<Database::Row>& rows) {
    std::vector<QuestEntry> entries;
    for (const Database::Row& row : rows) {
        entries.push_back({Long(row[0]), Long(row[1]), Int(row[2]), Int(row[3]), Int(row[4])});
    }
    return entries;
}

}  // namespace

Quests::Quests(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS quest_entries (
        quest INTEGER, team INTEGER, league INTEGER, grp INTEGER, score INTEGER DEFAULT 0,
        PRIMARY KEY (quest, team)))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS quest_members (
        quest INTEGER, account INTEGER, team INTEGER, score INTEGER DEFAULT 0, PRIMARY KEY (quest, account, team)))");
    database_.Run("CREATE TABLE IF NOT EXISTS quest_settled (quest INTEGER PRIMARY KEY)");
    database_.Run(
        "CREATE TABLE IF NOT EXISTS quest_claims (quest INTEGER, account INTEGER, PRIMARY KEY (quest, account))");
    // Stores made before claims carried their ids gain the column.
    if (database_.Run("SELECT 1 FROM pragma_table_info('quest_claims') WHERE name = 'claim'").empty()) {
        database_.Run("ALTER TABLE quest_claims ADD COLUMN claim TEXT");
    }
}

std::optional<QuestEntry> Quests::Entry(std::int64_t questId, std::int64_t teamId) {
    const auto rows = ReadEntries(database_.Run(
        "SELECT quest, team, league, grp, score FROM quest_entries WHERE quest = ? AND team = ?", {questId, teamId}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

QuestEntry Quests::Place(std::int64_t questId, std::int64_t teamId, int leagueId) {
    // A team that is already placed keeps its league and group, even when the caller now passes
    // another league.
    if (const auto entry = Entry(questId, teamId)) return *entry;
    // Group sizes are counted from the rows themselves. With groups 0, 1 and 2 holding 5, 3 and 4
    // teams, group 0 is full and group 2 is chosen as the fullest with room; on a tie the lower
    // number wins.
    const auto rows = database_.Run(
        "SELECT grp, COUNT(*) AS n FROM quest_entries WHERE quest = ? AND league = ? GROUP BY grp HAVING n < ? "
        "ORDER BY n DESC, grp LIMIT 1",
        {questId, std::int64_t{leagueId}, std::int64_t{kGroupSize}});
    int group = 0;
    if (!rows.empty()) {
        group = Int(rows.front()[0]);
    } else {
        // No group has room, so the next number is opened: 3 after groups 0 to 2. The first team
        // of a league finds no maximum, and COALESCE turns that into group 0.
        const auto last =
            database_.Run("SELECT COALESCE(MAX(grp) + 1, 0) FROM quest_entries WHERE quest = ? AND league = ?",
                          {questId, std::int64_t{leagueId}});
        group = Int(last.front()[0]);
    }
    database_.Run("INSERT INTO quest_entries (quest, team, league, grp, score) VALUES (?, ?, ?, ?, 0)",
                  {questId, teamId, std::int64_t{leagueId}, std::int64_t{group}});
    return {questId, teamId, leagueId, group, 0};
}

void Quests::AddScore(std::int64_t questId, std::int64_t teamId, std::int64_t accountId, int points) {
    // The team must have been placed before this, since the update changes nothing when there is
    // no entry.
    database_.Run("UPDATE quest_entries SET score = score + ? WHERE quest = ? AND team = ?",
                  {std::int64_t{points}, questId, teamId});
    // The team is part of the key, so a player who changes teams during a quest gets a second row
    // and the earlier team's list keeps its points. In the conflict clause, excluded.score is the
    // newly offered value: 30 stored and 20 offered make 50.
    database_.Run(
        "INSERT INTO quest_members (quest, account, team, score) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (quest, account, team) DO UPDATE SET score = score + excluded.score",
        {questId, accountId, teamId, std::int64_t{points}});
}

std::vector<QuestEntry> Quests::Group(std::int64_t questId, int leagueId, int group) {
    return ReadEntries(database_.Run(
        "SELECT quest, team, league, grp, score FROM quest_entries WHERE quest = ? AND league = ? AND grp = ? "
        "ORDER BY score DESC, team",
        {questId, std::int64_t{leagueId}, std::int64_t{group}}));
}

std::vector<QuestEntry> Quests::All(std::int64_t questId) {
    return ReadEntries(database_.Run(
        "SELECT quest, team, league, grp, score FROM quest_entries WHERE quest = ? ORDER BY score DESC, team",
        {questId}));
}

std::vector<QuestMemberScore> Quests::Members(std::int64_t questId, std::int64_t teamId) {
    std::vector<QuestMemberScore> members;
    for (const auto& row : database_.Run(
             "SELECT account, score FROM quest_members WHERE quest = ? AND team = ? ORDER BY score DESC, account",
             {questId, teamId})) {
        members.push_back({Long(row[0]), Int(row[1])});
    }
    return members;
}

std::optional<int> Quests::ScoreOf(std::int64_t questId, std::int64_t accountId) {
    // Adds up the player's rows across teams, so 30 points for one and 20 for another give 50. An
    // aggregate without GROUP BY returns a row even when nothing matches, so the count is what
    // tells a player with no part from one with 0 points.
    const auto rows = database_.Run("SELECT SUM(score), COUNT(*) FROM quest_members WHERE quest = ? AND account = ?",
                                    {questId, accountId});
    if (rows.empty() || Int(rows.front()[1]) == 0) return std::nullopt;
    return Int(rows.front()[0]);
}

bool Quests::IsSettled(std::int64_t questId) {
    return !database_.Run("SELECT 1 FROM quest_settled WHERE quest = ?", {questId}).empty();
}

void Quests::MarkSettled(std::int64_t questId) {
    // Settling a quest again is harmless, as the repeated row is ignored.
    database_.Run("INSERT OR IGNORE INTO quest_settled (quest) VALUES (?)", {questId});
}

bool Quests::HasClaimed(std::int64_t questId, std::int64_t accountId) {
    return !database_.Run("SELECT 1 FROM quest_claims WHERE quest = ? AND account = ?", {questId, accountId}).empty();
}

void Quests::MarkClaimed(std::int64_t questId, std::int64_t accountId, const std::string& claimId) {
    // Unlike MarkSettled this is a plain insert, and a second row for the same quest and account
    // breaks the primary key, so HasClaimed has to be asked first.
    database_.Run("INSERT INTO quest_claims (quest, account, claim) VALUES (?, ?, ?)", {questId, accountId, claimId});
}

std::string Quests::GrantedClaim(std::int64_t questId, std::int64_t accountId) {
    const auto rows = database_.Run("SELECT COALESCE(claim, '') FROM quest_claims WHERE quest = ? AND account = ?",
                                    {questId, accountId});
    return rows.empty() ? std::string() : rows.front()[0];
}

std::vector<std::string> Quests::GrantedAmong(std::int64_t accountId, const std::vector<std::string>& claimIds) {
    std::vector<std::string> granted;
    for (const std::string& id : claimIds) {
        // Claims marked without an id are stored with an empty one, so an empty id would match
        // them and be reported as granted.
        if (id.empty()) continue;
        if (!database_.Run("SELECT 1 FROM quest_claims WHERE account = ? AND claim = ?", {accountId, id}).empty()) {
            granted.push_back(id);
        }
    }
    return granted;
}

void Quests::Forget(std::int64_t accountId) {
    // These tables do not reference accounts, so no cascade clears them. The team's entry is left
    // alone and keeps the points that the player earned for it.
    database_.Run("DELETE FROM quest_members WHERE account = ?", {accountId});
    database_.Run("DELETE FROM quest_claims WHERE account = ?", {accountId});
}

}  // namespace devserver
