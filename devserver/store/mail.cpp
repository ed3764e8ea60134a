#include "devserver/store/mail.h"

#include "engine/core/strings.h"

namespace devserver {

using namespace engine;

Mail::Mail(Database& database) : database_(database) {
    database_.Run(R"(CREATE TABLE IF NOT EXISTS mail (
        id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER REFERENCES accounts ON DELETE CASCADE, kind TEXT,
        sender INTEGER, content TEXT, sent TEXT, claimed INTEGER DEFAULT 0))");
}

Letter Mail::Post(Letter letter) {
    const auto rows =
        database_.Run("INSERT INTO mail (account, kind, sender, content, sent) VALUES (?, ?, ?, ?, ?) RETURNING id",
                      {letter.accountId, letter.kind, letter.senderId, letter.content.Write(), letter.sent});
    letter.id = Strings::ParseLong(rows[0][0]);
    return letter;
}

std::vector<Letter> Mail::Inbox(std::int64_t accountId) {
    std::vector<Letter> letters;
    for (const auto& row :
         database_.Run("SELECT id, kind, sender, content, sent, claimed FROM mail WHERE account = ? ORDER BY id DESC",
                       {accountId})) {
        letters.push_back({Strings::ParseLong(row[0]), accountId, row[1], Strings::ParseLong(row[2]),
                           Json::Parse(row[3]), row[4], row[5] == "1"});
    }
    return letters;
}

bool Mail::Claim(std::int64_t accountId, std::int64_t letterId) {
    return !database_
                .Run("UPDATE mail SET claimed = 1 WHERE id = ? AND account = ? AND claimed = 0 RETURNING id",
                     {letterId, accountId})
                .empty();
}

}  // namespace devserver
