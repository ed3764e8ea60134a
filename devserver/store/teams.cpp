/*
 * Keeps teams, their members, join requests, invitations, posted lines and player profiles in
 * SQLite tables. Reads share fixed column lists and row readers that must agree by position, while
 * values are bound as parameters. Nothing is cached: a caller gets a copy of a Team or Line,
 * changes it and hands it back to Update or UpdateLine. Membership and the pending join request
 * are keyed by account, so a player has at most one of each, and AddMember clears what was pending
 * once the player is in.
 */
#include "devserver/store/teams.h"

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// ReadTeam takes these columns by index, so a column added, removed or moved here has to change
// there too. InvitationsOf also relies on there being 13 of them.
constexpr const char* kTeamColumns =
    "id, name, description, type, avatar_id, require_star, owner, league_id, score, help_heart, help_boost, "
    "help_coin, country";
// The order is the one that ReadLine expects, with accepted_users at index 13 and data_ext at 14.
constexpr const char* kLineColumns =
    "request_id, team, kind, sender, full_name, avatar_id, avatar_url, msg, sticker_id, sticker_cate, object_type, "
    "time_request, time_expired, accepted_users, data_ext";

// Text that is not a number, an empty one included, reads as 0.
int Int(const std::string& text) {
    return static_cast<int>(Strings::TryParseLong(text).value_or(0));
}

std::int64_t Long(const std::string& text) {
    return Strings::TryParseLong(text).value_or(0);
}

Team ReadTeam(const Database::Row& row) {
    return {Long(row[0]), row[1],      row[2],      Int(row[3]),  Int(row[4]),  Int(row[5]), Long(row[6]),
            Int(row[7]),  Int(row[8]), Int(row[9]), Int(row[10]), Int(row[11]), row[12]};
}

std::vector<Team> ReadTeams(const std::vector<Database::Row>& rows) {
    std::vector<Team> teams;
    for (const Database::Row& row : rows) teams.push_back(ReadTeam(row));
    return teams;
}

Line ReadLine(const Database::Row& row) {
    // The empty braces hold the place of acceptedUsers, which is filled below because its column
    // is a JSON array and not a plain value. That is why the list goes from row[12] to row[14].
    Line line{Long(row[0]), Long(row[1]), Int(row[2]),  Long(row[3]), row[4],  Int(row[5]), row[6], row[7],
              Int(row[8]),  Int(row[9]),  Int(row[10]), row[11],      row[12], {},          row[14]};
    // Empty text is not valid JSON, so it is read as an empty list.
    const Json accepted = Json::Parse(row[13].empty() ? "[]" : row[13]);
    for (const Json& id : accepted.Items()) line.acceptedUsers.push_back(id.AsString());
    return line;
}

// Writes the ids as JSON strings, such as ["12","34"]. LinesAnsweredBy searches the stored text
// for an id within its quotes and so depends on this form.
std::string AcceptedText(const Line& line) {
    Json ids = Json::MakeArray();
    for (const std::string& id : line.acceptedUsers) ids.Append(id);
    return ids.Write();
}

Member ReadMember(const Database::Row& row) {
    return {Long(row[0]), Long(row[1]), Int(row[2]), Int(row[3]), Int(row[4]), Int(row[5])};
}

// Puts a backslash before the LIKE wildcards and before the backslash itself, so that they match
// literally: a search for 50%_a becomes 50\%\_a. The query has to declare the backslash with
// ESCAPE, as Search does.
std::string EscapeLike(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Only the column constants are put into the SQL text this way; what comes from callers is bound
// to the question marks.
std::string Sql(std::string_view format, const char* columns) {
    return Strings::Replace(format, "{columns}", columns);
}

}  // namespace

Teams::Teams(Database& database) : database_(database) {
    // NOCASE makes the name unique without regard to the case of ASCII letters, and FindByName
    // compares the same way, so "Foxes" and "foxes" are one name.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS teams (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, description TEXT, type INTEGER,
        avatar_id INTEGER, require_star INTEGER, owner INTEGER, league_id INTEGER DEFAULT 0, score INTEGER DEFAULT 0,
        help_heart INTEGER DEFAULT 0, help_boost INTEGER DEFAULT 0, help_coin INTEGER DEFAULT 0, country TEXT))");
    // The account alone is the primary key, which is what limits a player to one team.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS members (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        team INTEGER REFERENCES teams ON DELETE CASCADE, role INTEGER, joined INTEGER DEFAULT (unixepoch()),
        heart_point INTEGER DEFAULT 0, boost_point INTEGER DEFAULT 0, coin_point INTEGER DEFAULT 0))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS join_requests (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        team INTEGER REFERENCES teams ON DELETE CASCADE))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS invitations (
        team INTEGER REFERENCES teams ON DELETE CASCADE, inviter INTEGER,
        invitee INTEGER REFERENCES accounts ON DELETE CASCADE, msg TEXT, sent INTEGER,
        PRIMARY KEY (team, invitee)))");
    // AUTOINCREMENT hands out rising ids and does not reuse those of deleted rows, so ordering by
    // request_id is ordering by when a line was added.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS lines (
        request_id INTEGER PRIMARY KEY AUTOINCREMENT, team INTEGER REFERENCES teams ON DELETE CASCADE, kind INTEGER,
        sender INTEGER, full_name TEXT, avatar_id INTEGER, avatar_url TEXT, msg TEXT, sticker_id INTEGER,
        sticker_cate INTEGER, object_type INTEGER, time_request TEXT, time_expired TEXT, accepted_users TEXT,
        data_ext TEXT))");
    // Lets RecentLines walk back from a team's newest line without sorting all its lines.
    database_.Run("CREATE INDEX IF NOT EXISTS lines_of_team ON lines (team, request_id)");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS request_waits (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, kind INTEGER, next TEXT, PRIMARY KEY (account, kind)))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS profiles (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, avatar_id INTEGER DEFAULT 0,
        stars INTEGER DEFAULT 0))");
}

std::optional<Team> Teams::Find(std::int64_t id) {
    const auto rows = database_.Run(Sql("SELECT {columns} FROM teams WHERE id = ?", kTeamColumns).c_str(), {id});
    return rows.empty() ? std::nullopt : std::optional(ReadTeam(rows[0]));
}

std::optional<Team> Teams::FindByName(const std::string& name) {
    const auto rows = database_.Run(Sql("SELECT {columns} FROM teams WHERE name = ?", kTeamColumns).c_str(), {name});
    return rows.empty() ? std::nullopt : std::optional(ReadTeam(rows[0]));
}

Team Teams::Create(Team team) {
    // The id is chosen by the database and returned by the insert itself, so no second query is
    // needed. The help counters are not listed and start at their default of 0.
    const auto rows = database_.Run(
        R"(INSERT INTO teams (name, description, type, avatar_id, require_star, owner, league_id, score, country)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id)",
        {team.name, team.description, team.type, team.avatarId, team.requireStar, team.ownerId, team.leagueId,
         team.score, team.country});
    team.id = Long(rows[0][0]);
    return team;
}

void Teams::Update(const Team& team) {
    // The help counters are left out on purpose of the column list's split: CountHelp raises them
    // in place, and a Team read earlier cannot write old counts over them here.
    database_.Run(R"(UPDATE teams SET name = ?, description = ?, type = ?, avatar_id = ?, require_star = ?, owner = ?,
                     league_id = ?, score = ?, country = ? WHERE id = ?)",
                  {team.name, team.description, team.type, team.avatarId, team.requireStar, team.ownerId, team.leagueId,
                   team.score, team.country, team.id});
}

void Teams::Dissolve(std::int64_t id) {
    // Members, join requests, invitations and lines refer to the team with ON DELETE CASCADE and
    // go with it, which SQLite does on connections that have foreign keys enforced.
    database_.Run("DELETE FROM teams WHERE id = ?", {id});
}

std::vector<Team> Teams::Search(const std::string& text, int page, int pageSize) {
    // Matches the text anywhere in the name. Pages count from 0, so page 2 with a size of 20 skips
    // 40 teams; the page is widened before multiplying so that the offset does not overflow an
    // int. The id breaks ties in score and keeps the order the same from page to page.
    return ReadTeams(database_.Run(
        Sql("SELECT {columns} FROM teams WHERE name LIKE ? ESCAPE '\\' ORDER BY score DESC, id LIMIT ? OFFSET ?",
            kTeamColumns)
            .c_str(),
        {"%" + EscapeLike(text) + "%", pageSize, std::int64_t{page} * pageSize}));
}

std::vector<Team> Teams::Top(int page, int pageSize, const std::string& country) {
    // The country is bound twice: the first comparison lets an empty one match every team, and the
    // second filters by it.
    return ReadTeams(database_.Run(
        Sql("SELECT {columns} FROM teams WHERE ? = '' OR country = ? ORDER BY score DESC, id LIMIT ? OFFSET ?",
            kTeamColumns)
            .c_str(),
        {country, country, pageSize, std::int64_t{page} * pageSize}));
}

std::vector<Team> Teams::Suggested(int stars, int count) {
    // Leaves out teams that ask for more stars than the player has and those with 50 members or
    // more. Lower type values come first, and score counts only within a type.
    return ReadTeams(database_.Run(Sql(R"(SELECT {columns} FROM teams WHERE require_star <= ? AND
               (SELECT COUNT(*) FROM members WHERE team = teams.id) < ? ORDER BY type, score DESC, id LIMIT ?)",
                                       kTeamColumns)
                                       .c_str(),
                                   {stars, std::int64_t{50}, count}));
}

std::vector<Team> Teams::All() {
    return ReadTeams(database_.Run(Sql("SELECT {columns} FROM teams ORDER BY id", kTeamColumns).c_str()));
}

std::optional<Member> Teams::MemberOf(std::int64_t accountId) {
    const auto rows = database_.Run(
        "SELECT account, team, role, heart_point, boost_point, coin_point FROM members WHERE account = ?", {accountId});
    return rows.empty() ? std::nullopt : std::optional(ReadMember(rows[0]));
}

std::vector<Member> Teams::Members(std::int64_t teamId) {
    std::vector<Member> members;
    // Longest-standing members come first. Join times are in whole seconds, so the account settles
    // the order of those who joined in the same one.
    for (const auto& row :
         database_.Run("SELECT account, team, role, heart_point, boost_point, coin_point FROM members WHERE team = ? "
                       "ORDER BY joined, account",
                       {teamId})) {
        members.push_back(ReadMember(row));
    }
    return members;
}

int Teams::CountMembers(std::int64_t teamId) {
    // COUNT returns a row even when nothing matches, so the first cell can be read without a check
    // and gives 0.
    return Int(database_.Run("SELECT COUNT(*) FROM members WHERE team = ?", {teamId})[0][0]);
}

int Teams::CountModerators(std::int64_t teamId) {
    return Int(database_.Run("SELECT COUNT(*) FROM members WHERE team = ? AND role = 1", {teamId})[0][0]);
}

void Teams::AddMember(std::int64_t teamId, std::int64_t accountId, int role) {
    // Replacing removes the player's old row, so joining another team also leaves the former one,
    // and the join time and help points start afresh. The same happens when the player is added
    // again to the same team; SetRole changes a role without that loss.
    database_.Run("INSERT OR REPLACE INTO members (account, team, role) VALUES (?, ?, ?)", {accountId, teamId, role});
    // The player's request and invitations are dropped for all teams, not just this one, since
    // they are settled by the joining.
    database_.Run("DELETE FROM join_requests WHERE account = ?", {accountId});
    database_.Run("DELETE FROM invitations WHERE invitee = ?", {accountId});
}

void Teams::RemoveMember(std::int64_t accountId) {
    database_.Run("DELETE FROM members WHERE account = ?", {accountId});
}

void Teams::SetRole(std::int64_t accountId, int role) {
    database_.Run("UPDATE members SET role = ? WHERE account = ?", {role, accountId});
}

void Teams::CountHelp(std::int64_t accountId, int kind) {
    // Kind 0 counts as heart and 1 as boost, and any other value falls to coin. Both statements
    // follow the same split, so a new kind needs its own branch in each.
    const char* member = kind == 0   ? "UPDATE members SET heart_point = heart_point + 1 WHERE account = ?"
                         : kind == 1 ? "UPDATE members SET boost_point = boost_point + 1 WHERE account = ?"
                                     : "UPDATE members SET coin_point = coin_point + 1 WHERE account = ?";
    // The team is found through the helper's member row. For an account in no team neither update
    // matches a row, and nothing is counted.
    const char* team =
        kind == 0
            ? "UPDATE teams SET help_heart = help_heart + 1 WHERE id = (SELECT team FROM members WHERE account = ?)"
        : kind == 1
            ? "UPDATE teams SET help_boost = help_boost + 1 WHERE id = (SELECT team FROM members WHERE account = ?)"
            : "UPDATE teams SET help_coin = help_coin + 1 WHERE id = (SELECT team FROM members WHERE account = ?)";
    database_.Run(member, {accountId});
    database_.Run(team, {accountId});
}

std::optional<std::int64_t> Teams::RequestedTeam(std::int64_t accountId) {
    const auto rows = database_.Run("SELECT team FROM join_requests WHERE account = ?", {accountId});
    return rows.empty() ? std::nullopt : std::optional(Long(rows[0][0]));
}

void Teams::AddJoinRequest(std::int64_t teamId, std::int64_t accountId) {
    // The account is the key, so a request to a second team takes the place of the first. The
    // values follow the table's column order, account before team.
    database_.Run("INSERT OR REPLACE INTO join_requests VALUES (?, ?)", {accountId, teamId});
}

void Teams::DropJoinRequest(std::int64_t accountId) {
    database_.Run("DELETE FROM join_requests WHERE account = ?", {accountId});
}

std::vector<std::int64_t> Teams::JoinRequests(std::int64_t teamId) {
    std::vector<std::int64_t> ids;
    for (const auto& row : database_.Run("SELECT account FROM join_requests WHERE team = ?", {teamId})) {
        ids.push_back(Long(row[0]));
    }
    return ids;
}

void Teams::Invite(std::int64_t teamId, std::int64_t inviterId, std::int64_t inviteeId, const std::string& msg) {
    // Inviting the same player to the same team again replaces the inviter, the message and the
    // time, which moves the invitation to the front of InvitationsOf. Invitations from different
    // teams stand side by side.
    database_.Run("INSERT OR REPLACE INTO invitations VALUES (?, ?, ?, ?, unixepoch())",
                  {teamId, inviterId, inviteeId, msg});
}

std::vector<std::pair<Team, std::string>> Teams::InvitationsOf(std::int64_t accountId) {
    std::vector<std::pair<Team, std::string>> invitations;
    // The message is selected after the 13 team columns, so ReadTeam can use the row as it is and
    // the message is found at index 13. The bare names in the join work because the two tables
    // share no column name.
    const std::string sql =
        Sql("SELECT {columns}, invitations.msg FROM teams JOIN invitations ON team = id WHERE invitee = ? "
            "ORDER BY sent DESC, id",
            kTeamColumns);
    for (const auto& row : database_.Run(sql.c_str(), {accountId})) invitations.emplace_back(ReadTeam(row), row[13]);
    return invitations;
}

std::vector<std::int64_t> Teams::Invited(std::int64_t teamId) {
    std::vector<std::int64_t> ids;
    for (const auto& row : database_.Run("SELECT invitee FROM invitations WHERE team = ?", {teamId})) {
        ids.push_back(Long(row[0]));
    }
    return ids;
}

Line Teams::AddLine(Line line) {
    const auto rows = database_.Run(
        R"(INSERT INTO lines (team, kind, sender, full_name, avatar_id, avatar_url, msg, sticker_id, sticker_cate,
           object_type, time_request, time_expired, accepted_users, data_ext)
           VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING request_id)",
        {line.teamId, line.kind, line.senderId, line.fullName, line.avatarId, line.avatarUrl, line.msg, line.stickerId,
         line.stickerCategory, line.objectType, line.timeRequest, line.timeExpired, AcceptedText(line), line.dataExt});
    line.requestId = Long(rows[0][0]);
    return line;
}

std::optional<Line> Teams::FindLine(std::int64_t requestId) {
    const auto rows =
        database_.Run(Sql("SELECT {columns} FROM lines WHERE request_id = ?", kLineColumns).c_str(), {requestId});
    return rows.empty() ? std::nullopt : std::optional(ReadLine(rows[0]));
}

std::vector<Line> Teams::HelpRequestsOf(std::int64_t accountId) {
    std::vector<Line> lines;
    for (const auto& row :
         database_.Run(Sql("SELECT {columns} FROM lines WHERE kind IN (0, 1, 11) AND sender = ? ORDER BY request_id",
                           kLineColumns)
                           .c_str(),
                       {accountId})) {
        lines.push_back(ReadLine(row));
    }
    return lines;
}

std::vector<Line> Teams::LinesOf(std::int64_t accountId) {
    std::vector<Line> lines;
    const std::string sql = Sql("SELECT {columns} FROM lines WHERE sender = ? ORDER BY request_id", kLineColumns);
    for (const auto& row : database_.Run(sql.c_str(), {accountId})) lines.push_back(ReadLine(row));
    return lines;
}

std::vector<Line> Teams::LinesAnsweredBy(std::int64_t accountId) {
    const std::string id = std::to_string(accountId);
    std::vector<Line> lines;
    const std::string sql =
        Sql("SELECT {columns} FROM lines WHERE accepted_users LIKE ? ORDER BY request_id", kLineColumns);
    // The quotes are part of the pattern, so looking for 12 does not find "123".
    for (const auto& row : database_.Run(sql.c_str(), {"%\"" + id + "\"%"})) {
        Line line = ReadLine(row);
        // The LIKE is only a first sieve over the raw text; the parsed list decides whether the
        // account is really in it.
        if (Contains(line.acceptedUsers, id)) lines.push_back(std::move(line));
    }
    return lines;
}

void Teams::UpdateLine(const Line& line) {
    // Team, kind, sticker, object type and both times stay as AddLine stored them, and changes to
    // them in the line passed in are not saved.
    database_.Run(
        "UPDATE lines SET sender = ?, full_name = ?, avatar_id = ?, avatar_url = ?, accepted_users = ?, msg = ?, "
        "data_ext = ? WHERE request_id = ?",
        {line.senderId, line.fullName, line.avatarId, line.avatarUrl, AcceptedText(line), line.msg, line.dataExt,
         line.requestId});
}

void Teams::RemoveLine(std::int64_t requestId) {
    database_.Run("DELETE FROM lines WHERE request_id = ?", {requestId});
}

std::vector<Line> Teams::RecentLines(std::int64_t teamId, int count) {
    std::vector<Line> lines;
    // The inner query takes the newest lines and the outer one puts them back in order of age.
    // With ids 1 to 10 and a count of 3, it picks 10, 9, 8 and returns 8, 9, 10.
    const std::string sql =
        Sql("SELECT * FROM (SELECT {columns} FROM lines WHERE team = ? ORDER BY request_id DESC LIMIT ?) "
            "ORDER BY request_id",
            kLineColumns);
    for (const auto& row : database_.Run(sql.c_str(), {teamId, count})) lines.push_back(ReadLine(row));
    return lines;
}

std::optional<Line> Teams::JoinRequestLine(std::int64_t teamId, std::int64_t accountId) {
    // A player may have posted several lines of kind 5 in the team, so the newest is taken.
    const auto rows = database_.Run(
        Sql("SELECT {columns} FROM lines WHERE team = ? AND kind = 5 AND sender = ? ORDER BY request_id DESC LIMIT 1",
            kLineColumns)
            .c_str(),
        {teamId, accountId});
    return rows.empty() ? std::nullopt : std::optional(ReadLine(rows[0]));
}

std::string Teams::NextRequestTime(std::int64_t accountId, int kind) {
    const auto rows = database_.Run("SELECT next FROM request_waits WHERE account = ? AND kind = ?", {accountId, kind});
    // Empty means that no wait is recorded for this kind. The time is kept and returned as text,
    // without being parsed here.
    return rows.empty() ? "" : rows[0][0];
}

void Teams::SetNextRequestTime(std::int64_t accountId, int kind, const std::string& time) {
    database_.Run("INSERT OR REPLACE INTO request_waits VALUES (?, ?, ?)", {accountId, kind, time});
}

Profile Teams::ProfileOf(std::int64_t accountId) {
    const auto rows = database_.Run("SELECT avatar_id, stars FROM profiles WHERE account = ?", {accountId});
    // A player with no row gets a default profile, and none is created by reading.
    return rows.empty() ? Profile{} : Profile{Int(rows[0][0]), Int(rows[0][1])};
}

void Teams::SetAvatar(std::int64_t accountId, int avatarId) {
    // The upsert changes the avatar alone. INSERT OR REPLACE would rebuild the row and set the
    // stars back to 0.
    database_.Run(R"(INSERT INTO profiles (account, avatar_id) VALUES (?, ?)
                     ON CONFLICT (account) DO UPDATE SET avatar_id = excluded.avatar_id)",
                  {accountId, avatarId});
}

void Teams::SetStars(std::int64_t accountId, int stars) {
    // Likewise keeps the avatar, so the two setters can be called in either order, and whichever
    // comes first creates the row.
    database_.Run(R"(INSERT INTO profiles (account, stars) VALUES (?, ?)
                     ON CONFLICT (account) DO UPDATE SET stars = excluded.stars)",
                  {accountId, stars});
}

}  // namespace devserver
