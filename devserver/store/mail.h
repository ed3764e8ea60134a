#pragma once

#include <optional>
#include <vector>

#include "devserver/store/database.h"
#include "engine/core/json.h"

namespace devserver {

struct Letter {
    std::int64_t id = 0;
    std::int64_t accountId = 0;
    /// What the letter is: "team_help" for a team mate's gift, and whatever later kinds come.
    std::string kind;
    std::int64_t senderId = 0;
    engine::Json content;
    std::string sent;
    bool claimed = false;
};

/// The kinds of an inbox mail, as the game numbers them.
enum class MailKind { Normal = 0, Gift = 1, Important = 2, ForceSet = 3, ForceSetNoConfirm = 4 };

/// A mail as the inbox lists it. One to all players has no account; what each player did with it is kept apart.
struct InboxMail {
    std::int64_t id = 0;
    /// 0 for a mail to all.
    std::int64_t accountId = 0;
    std::string title;
    std::string content;
    std::string sentBy;
    std::string timeSend;
    /// "yyyy/MM/dd HH:mm:ss" in UTC, or empty for none.
    std::string expireTime;
    MailKind kind = MailKind::Normal;
    /// JSON text: an array of rewards, or for a forced set an object {reward, res}.
    std::string gift = "[]";
    std::string trackingLocation;
    std::string dataExt;
    /// The team-help letter that the mail delivers, or 0.
    std::int64_t letterId = 0;

    bool read = false;
    bool claimed = false;
    bool applied = false;
};

/// The players' inboxes. A gift is posted here in the same transaction as the deed that earns it, so that it is kept
/// exactly once, and it is claimed from here once.
class Mail {
public:
    explicit Mail(Database& database);

    /// A team-help letter also arrives in the helped player's inbox as a gift.
    Letter Post(Letter letter);
    /// The letters that the player sent keep their gifts, claimable as before, without the sender's id or name.
    void ForgetSender(std::int64_t accountId);
    /// Newest first.
    std::vector<Letter> Inbox(std::int64_t accountId);
    /// False when the letter is not the player's or was claimed before.
    bool Claim(std::int64_t accountId, std::int64_t letterId);

    InboxMail Send(InboxMail mail);
    /// The player's own mails and those to all, oldest first, with the player's marks.
    std::vector<InboxMail> MailsOf(std::int64_t accountId);
    /// Empty when the mail is neither the player's nor to all.
    std::optional<InboxMail> MailOf(std::int64_t accountId, std::int64_t mailId);
    void MarkRead(std::int64_t accountId, std::int64_t mailId);
    /// False when it was claimed before. `claimId` names the device's send that is granted, if it named one.
    bool MarkClaimed(std::int64_t accountId, std::int64_t mailId, const std::string& claimId = {});
    /// The send that the claim granted named, or empty.
    std::string GrantedClaim(std::int64_t accountId, std::int64_t mailId);
    void MarkApplied(std::int64_t accountId, std::int64_t mailId);

private:
    void EnsureState(std::int64_t accountId, std::int64_t mailId);
    static InboxMail MailOfRow(const Database::Row& row);

    Database& database_;
};

}  // namespace devserver
