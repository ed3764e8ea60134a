/*
 * Keeps two linked stores: letters between players in mail, and what the game lists in inbox. Post
 * writes a letter and, for team help, calls Send to deliver it as a gift mail that remembers the
 * letter's id. What a player did with a mail lives in inbox_marks, one row per mail and player,
 * because a mail to all is a single shared row. The Mark methods create that row when needed, and
 * the listing queries join it back in.
 */
#include "devserver/store/mail.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace devserver {

using namespace engine;

namespace {

// MailOfRow reads these by position, so a change here must be made there too. The queries must
// name inbox m and inbox_marks s. The IFNULLs turn a mail to all into account 0 and a missing
// marks row into three zeros.
constexpr const char* kMailColumns =
    "m.id, IFNULL(m.account, 0), m.title, m.content, m.sent_by, m.time_send, m.expire_time, m.email_type, m.gift, "
    "m.tracking_location, m.data_ext, IFNULL(m.letter, 0), IFNULL(s.read, 0), IFNULL(s.claimed, 0), "
    "IFNULL(s.applied, 0)";

// The game's reward kinds for a helper's gift of a booster, by the booster's id.
constexpr int kBoosterRewards[] = {2, 3, 4, 5, 6, 7, 12, 13, 17, 18, 22};

// What a team mate's help gives, as the game's reward list.
Json HelpRewards(const Json& content) {
    // "coin" and "boost" are told apart, and any other type keeps the heart. An absent quantity
    // counts as 1, and an absent object type as 0.
    const std::string what = content["type"].AsString();
    const int object = content["object_type"].IsNumber() ? content["object_type"].AsInt() : 0;
    const int quantity = content["quantity"].IsNumber() ? content["quantity"].AsInt() : 1;
    int type = 10;  // One heart.
    int resId = 0;
    if (what == "coin") {
        type = 0;
        resId = object;
    } else if (what == "boost") {
        // A booster id outside the table falls back to reward kind 2 instead of reading past the
        // array.
        type = object >= 0 && object < int(std::size(kBoosterRewards)) ? kBoosterRewards[object] : 2;
    }
    return Json::MakeArray({Json{{"type", type},
                                 {"quantity", quantity},
                                 {"icon", ""},
                                 {"weight", 0},
                                 {"resId", resId},
                                 {"key", 0},
                                 {"star", 0}}});
}

// A team mate's gift as the inbox says it; a helper without a name is called the team.
std::string HelpSender(const std::string& name) {
    return name.empty() ? "Team" : name;
}

// Post and ForgetSender both build the text here, so that an anonymized mail reads like one from a
// nameless helper.
std::string HelpText(const std::string& sender) {
    return sender + " helped you out. Here is the gift.";
}

}  // namespace

Mail::Mail(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS mail (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER REFERENCES accounts ON DELETE CASCADE, kind TEXT,
        sender INTEGER, content TEXT, sent TEXT, claimed INTEGER DEFAULT 0))");
    // A NULL account marks a mail to all players. AUTOINCREMENT keeps the id of a deleted mail
    // from being given to a later one.
    database_.Run(R"(CREATE TABLE IF NOT EXISTS inbox (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER REFERENCES accounts ON DELETE CASCADE, title TEXT,
        content TEXT, sent_by TEXT, time_send TEXT, expire_time TEXT, email_type INTEGER, gift TEXT,
        tracking_location TEXT, data_ext TEXT, letter INTEGER))");
    database_.Run(R"(CREATE TABLE IF NOT EXISTS inbox_marks (
        mail INTEGER REFERENCES inbox ON DELETE CASCADE, account INTEGER REFERENCES accounts ON DELETE CASCADE,
        read INTEGER DEFAULT 0, claimed INTEGER DEFAULT 0, applied INTEGER DEFAULT 0, PRIMARY KEY (mail, account)))");
    // Stores made before claims carried their ids gain the column.
    if (database_.Run("SELECT 1 FROM pragma_table_info('inbox_marks') WHERE name = 'claim'").empty()) {
        // SQLite rejects adding a column that exists, so the table is asked first and the
        // statement runs once per store. Rows from before hold NULL in it, which GrantedClaim
        // reads as empty.
        database_.Run("ALTER TABLE inbox_marks ADD COLUMN claim TEXT");
    }
}

Letter Mail::Post(Letter letter) {
    // This and the Send below are separate statements, and no transaction is opened here. The
    // caller needs Database::Transaction around the call to keep both rows or neither.
    const auto rows =
        database_.Run("INSERT INTO mail (account, kind, sender, content, sent) VALUES (?, ?, ?, ?, ?) RETURNING id",
                      {letter.accountId, letter.kind, letter.senderId, letter.content.Write(), letter.sent});
    letter.id = Strings::ParseLong(rows[0][0]);
    if (letter.kind == "team_help") {
        const Json& name = letter.content["sender_name"];
        const std::string sender = HelpSender(name.IsString() ? name.AsString() : "");
        // The sender's name and the rewards are copied into the mail as they are now, so later
        // changes to the letter do not reach it by themselves. The letter's id must be known
        // first, which is why the insert comes before.
        Send({.accountId = letter.accountId,
              .title = "Team help",
              .content = HelpText(sender),
              .sentBy = sender,
              .timeSend = letter.sent,
              .kind = MailKind::Gift,
              .gift = HelpRewards(letter.content).Write(),
              .trackingLocation = "TEAM_HELP",
              .letterId = letter.id});
    }
    return letter;
}

void Mail::ForgetSender(std::int64_t accountId) {
    // The rows are gathered before the loop changes them. Once the sender is 0, a second call no
    // longer finds these letters.
    const auto rows = database_.Run("SELECT id, content FROM mail WHERE sender = ?", {accountId});
    for (const auto& row : rows) {
        const std::int64_t letter = Strings::ParseLong(row[0]);
        Json content = Json::Parse(row[1]);
        // Only the name is blanked; the other fields of the content stay, as they describe the
        // gift.
        if (content.IsObject() && content.Has("sender_name")) content["sender_name"] = "";
        database_.Run("UPDATE mail SET sender = 0, content = ? WHERE id = ?", {content.Write(), letter});
        // The name was also copied into the inbox mail's sender and text, so both are rewritten as
        // from "Team". The gift column is left alone, and a letter without a mail matches nothing
        // here.
        database_.Run("UPDATE inbox SET sent_by = ?, content = ? WHERE letter = ?",
                      {HelpSender(""), HelpText(HelpSender("")), letter});
    }
}

std::vector<Letter> Mail::Inbox(std::int64_t accountId) {
    std::vector<Letter> letters;
    for (const auto& row :
         database_.Run("SELECT id, kind, sender, content, sent, claimed FROM mail WHERE account = ? ORDER BY id DESC",
                       {accountId})) {
        // The fields are filled by position in Letter's order; the account comes from the
        // argument, as the query does not select it.
        letters.push_back({Strings::ParseLong(row[0]), accountId, row[1], Strings::ParseLong(row[2]),
                           Json::Parse(row[3]), row[4], row[5] == "1"});
    }
    return letters;
}

bool Mail::Claim(std::int64_t accountId, std::int64_t letterId) {
    // The test for claimed = 0 and the change are one statement, so of two claims of a letter only
    // the first gets a row back.
    return !database_
                .Run("UPDATE mail SET claimed = 1 WHERE id = ? AND account = ? AND claimed = 0 RETURNING id",
                     {letterId, accountId})
                .empty();
}

InboxMail Mail::Send(InboxMail mail) {
    // The order follows the column list below, with the account added last.
    const std::vector<Database::Value> values = {
        mail.title, mail.content,          mail.sentBy,  mail.timeSend, mail.expireTime, std::int64_t(mail.kind),
        mail.gift,  mail.trackingLocation, mail.dataExt, mail.letterId};
    std::vector<Database::Value> all = values;
    const char* sql =
        "INSERT INTO inbox (title, content, sent_by, time_send, expire_time, email_type, gift, tracking_location, "
        "data_ext, letter, account) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULLIF(?, 0), NULLIF(?, 0)) RETURNING id";
    // NULLIF stores 0 as NULL for both letter and account. For the account this matters twice: a 0
    // would have to name an existing account under the foreign key, and the listing queries find
    // mails to all by IS NULL.
    all.push_back(mail.accountId);
    // The new id is set on the returned copy. The read, claimed and applied flags of the argument
    // are not stored; they belong to inbox_marks.
    mail.id = Strings::ParseLong(database_.Run(sql, all)[0][0]);
    return mail;
}

InboxMail Mail::MailOfRow(const Database::Row& row) {
    InboxMail mail{.id = Strings::ParseLong(row[0]),
                   .accountId = Strings::ParseLong(row[1]),
                   .title = row[2],
                   .content = row[3],
                   .sentBy = row[4],
                   .timeSend = row[5],
                   .expireTime = row[6],
                   .kind = MailKind(Strings::ParseLong(row[7])),
                   .gift = row[8],
                   .trackingLocation = row[9],
                   .dataExt = row[10],
                   .letterId = Strings::ParseLong(row[11])};
    mail.read = row[12] == "1";
    mail.claimed = row[13] == "1";
    mail.applied = row[14] == "1";
    return mail;
}

std::vector<InboxMail> Mail::MailsOf(std::int64_t accountId) {
    std::vector<InboxMail> mails;
    // The player's id stands in the join's ON clause, not in WHERE, so that mails without a marks
    // row are still listed. It is bound twice, once for the marks and once for the mail. Expiry is
    // not checked, so mails past their time are in the list as well.
    const std::string sql = Format(
        "SELECT {} FROM inbox m LEFT JOIN inbox_marks s ON s.mail = m.id AND s.account = ? "
        "WHERE m.account = ? OR m.account IS NULL ORDER BY m.id",
        kMailColumns);
    for (const auto& row : database_.Run(sql.c_str(), {accountId, accountId})) mails.push_back(MailOfRow(row));
    return mails;
}

std::optional<InboxMail> Mail::MailOf(std::int64_t accountId, std::int64_t mailId) {
    const std::string sql = Format(
        "SELECT {} FROM inbox m LEFT JOIN inbox_marks s ON s.mail = m.id AND s.account = ? "
        "WHERE m.id = ? AND (m.account = ? OR m.account IS NULL)",
        kMailColumns);
    // The values follow the question marks: the marks' account, the mail, then the mail's own
    // account.
    const auto rows = database_.Run(sql.c_str(), {accountId, mailId, accountId});
    if (rows.empty()) return std::nullopt;
    return MailOfRow(rows[0]);
}

void Mail::EnsureState(std::int64_t accountId, std::int64_t mailId) {
    // An UPDATE alone would change nothing for a mail that the player has not touched yet. OR
    // IGNORE leaves an existing row and its marks as they are.
    database_.Run("INSERT OR IGNORE INTO inbox_marks (mail, account) VALUES (?, ?)", {mailId, accountId});
}

void Mail::MarkRead(std::int64_t accountId, std::int64_t mailId) {
    EnsureState(accountId, mailId);
    database_.Run("UPDATE inbox_marks SET read = 1 WHERE mail = ? AND account = ?", {mailId, accountId});
}

bool Mail::MarkClaimed(std::int64_t accountId, std::int64_t mailId, const std::string& claimId) {
    EnsureState(accountId, mailId);
    // Only the change from 0 to 1 writes the claim id. If "a" claims first and "b" follows, the
    // second call returns false and GrantedClaim still gives "a", so a caller can tell a repeat of
    // the granted send from another one.
    const bool first = !database_
                            .Run(
                                "UPDATE inbox_marks SET claimed = 1, claim = ? WHERE mail = ? AND account = ? AND "
                                "claimed = 0 RETURNING mail",
                                {claimId, mailId, accountId})
                            .empty();
    if (first) {
        // The letter behind the mail is marked too, so that Claim refuses it afterwards. A mail
        // without a letter has NULL there, which matches no id.
        database_.Run("UPDATE mail SET claimed = 1 WHERE id = (SELECT letter FROM inbox WHERE id = ?) AND account = ?",
                      {mailId, accountId});
    }
    return first;
}

std::string Mail::GrantedClaim(std::int64_t accountId, std::int64_t mailId) {
    const auto rows =
        database_.Run("SELECT COALESCE(claim, '') FROM inbox_marks WHERE mail = ? AND account = ? AND claimed = 1",
                      {mailId, accountId});
    // Empty covers two cases that the caller cannot tell apart here: a mail not claimed yet, and
    // one claimed without a name.
    return rows.empty() ? std::string() : rows[0][0];
}

// Applied is a mark of its own: setting it neither needs nor sets claimed.
void Mail::MarkApplied(std::int64_t accountId, std::int64_t mailId) {
    EnsureState(accountId, mailId);
    database_.Run("UPDATE inbox_marks SET applied = 1 WHERE mail = ? AND account = ?", {mailId, accountId});
}

}  // namespace devserver
