/*
 * Serves the players' inbox and hands out gifts for confirmed e-mail addresses. Mails enter as
 * JSON, from a seed file at start-up or from the development route, and both ways go through
 * SendAll and MailOfJson into the store. The inbox handlers look a mail up under the session's
 * account first and only then mark it read, claimed or applied; those marks decide what the list
 * still shows. The gift codes are a separate path with a table of their own: a code is issued and
 * written to the outbox, confirmed by opening its link in a browser, and then claimed from the
 * game.
 */
#include "devserver/routes/routes.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;

constexpr const char* kSeedFile = "mail_seed.json";
constexpr const char* kOutboxFile = "outbox.jsonl";
// Bounds only the time between sending and confirming. Once a code is confirmed, Claim accepts it
// however much later the game asks.
constexpr double kCodeHours = 24;
constexpr int kSendsAnHour = 5;

// An empty expiry means that the mail never runs out. The end itself already counts as past: a
// mail that ends at 12:00:00 is expired in that very second.
bool HasExpired(const InboxMail& mail) {
    if (mail.expireTime.empty()) return false;
    const std::optional<DateTime> end = DateTime::TryParseExact(mail.expireTime, "yyyy/MM/dd HH:mm:ss");
    // A time that does not read counts as past, as the game counts it.
    return !end || *end <= DateTime::UtcNow();
}

// What the list no longer shows: a gift taken, and a forced set that was applied.
bool IsDone(const InboxMail& mail) {
    switch (mail.kind) {
        case MailKind::Gift:
            return mail.claimed;
        case MailKind::ForceSet:
            return mail.claimed || mail.applied;
        case MailKind::ForceSetNoConfirm:
            return mail.applied;
        // The other kinds have nothing to take or apply, so they stay in the list even after they
        // were read.
        default:
            return false;
    }
}

// The shape that the game's inbox reads. Flags go out as 0 or 1, and a mail whose account is 0 is
// marked as one for all. The claimed and applied marks are not sent, since IsDone has already
// dropped the mails they finish.
Json MailJson(const InboxMail& mail) {
    return {{"id", mail.id},
            {"title", mail.title},
            {"content", mail.content},
            {"time_send", mail.timeSend},
            {"sent_by", mail.sentBy},
            {"expire_time", mail.expireTime},
            {"email_type", int(mail.kind)},
            {"is_read", mail.read ? 1 : 0},
            {"gift", mail.gift},
            {"is_for_all", mail.accountId == 0 ? 1 : 0},
            {"tracking_location", mail.trackingLocation},
            {"data_ext", mail.dataExt}};
}

// A mail from a seed file or the development route. "to" names the account, and "expire_in" seconds from now stand
// for a fixed "expire_time".
InboxMail MailOfJson(const Json& json) {
    if (!json.IsObject()) throw Refusal("a mail is an object");
    // A null field becomes an empty text here instead of being converted.
    const auto text = [&](const char* name) { return json[name].IsNull() ? std::string() : json[name].AsString(); };
    // A gift may be given as text that already holds JSON, which is kept as it stands, or as plain
    // JSON, which is written out to text. Either way the mail stores text.
    const auto gift = [&] { return json["gift"].IsString() ? json["gift"].AsString() : json["gift"].Write(); };
    const int kind = json["email_type"].IsNull() ? 0 : json["email_type"].AsInt();
    // Checked before the cast to MailKind below, so that a number outside 0 to 4 never becomes a
    // kind.
    if (kind < 0 || kind > 4) throw Refusal("unknown email_type");
    // The id is left out because the store gives it on sending. Without "to" the account is 0,
    // which MailJson reports as a mail for all. A missing gift becomes an empty list rather than
    // an empty text, so that it still passes the parse below.
    InboxMail mail{.accountId = json["to"].IsNull() ? 0 : json["to"].AsLong(),
                   .title = text("title"),
                   .content = text("content"),
                   .sentBy = json["sent_by"].IsNull() ? "Velmora" : text("sent_by"),
                   .timeSend = ServerTime(),
                   .expireTime = text("expire_time"),
                   .kind = MailKind(kind),
                   .gift = json["gift"].IsNull() ? "[]" : gift(),
                   .trackingLocation = text("tracking_location"),
                   .dataExt = json["data_ext"].IsNull()     ? ""
                              : json["data_ext"].IsString() ? json["data_ext"].AsString()
                                                            : json["data_ext"].Write()};
    // Takes precedence over an "expire_time" in the same mail. With 3600 at 12:00:00 the mail ends
    // at 13:00:00 UTC, written in the layout that HasExpired reads back.
    if (json["expire_in"].IsNumber()) {
        mail.expireTime =
            (DateTime::UtcNow() + TimeSpan::FromSeconds(json["expire_in"].AsDouble())).ToString("yyyy/MM/dd HH:mm:ss");
    }
    // The gift must read as the game reads it, or nobody could ever claim it.
    ParseStrictJson(mail.gift);
    // Only the check matters and the parsed value is dropped. An empty text means no extra data
    // and is left alone.
    if (!mail.dataExt.empty()) ParseStrictJson(mail.dataExt);
    return mail;
}

// Takes one mail or a list of them and returns the new ids in the same order, always as a list. It
// opens no transaction itself: both callers wrap it in one, so that a bad mail in the middle does
// not leave the earlier ones sent.
Json SendAll(Store& store, const Json& mails) {
    Json sent = Json::MakeArray();
    // A lone mail is wrapped into a list of one. The conditional yields a temporary vector, which
    // the loop keeps alive until it ends.
    for (const Json& mail : mails.IsArray() ? mails.Items() : std::vector<Json>{mails}) {
        sent.Append(store.mail.Send(MailOfJson(mail)).id);
    }
    return sent;
}

// Sends the mails of a seed file left in the data folder once, and keeps the file under another name.
void SendSeedFile(Store& store, const Options& options) {
    if (options.dataFolder.empty()) return;
    const std::string file = Files::Join(options.dataFolder, kSeedFile);
    if (!Files::Exists(file)) return;
    try {
        // The rename comes after the transaction, so a seed that fails to parse or send keeps its
        // name and is tried again at the next start. The error is logged and the server starts
        // without those mails.
        store.database.Transaction([&] { SendAll(store, ParseStrictJson(Files::Read(file))); });
        Files::Move(file, file + ".sent");
    } catch (const std::exception& error) {
        Log::Warning(Format("The mail seed {} was not sent: {}", file, error.what()));
    }
}

std::int64_t MailId(const Request& request) {
    return IntField(request, "email_id");
}

// Looks the mail up by account and id together, so an id that the store does not hold for this
// player is refused. The result is a copy: marks made later in the store do not show in it.
InboxMail OwnMail(Store& store, const Session& session, std::int64_t id) {
    std::optional<InboxMail> mail = store.mail.MailOf(session.accountId, id);
    if (!mail) throw Refusal("Social/UNEXPECTED_ERROR_MSG");
    return *mail;
}

// An address as a mail server would take it: one "@", a dotted domain, nothing that a header could be bent with.
bool IsAddress(const std::string& address) {
    // With one character before the "@" and one after it, six leaves a domain of at least four
    // characters.
    if (address.size() < 6 || address.size() > 254) return false;
    const auto at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = address.substr(at + 1);
    // The search for a dot comes first on purpose: it ends the check for an empty domain, on which
    // back() and front() must not be called.
    if (domain.find('.') == std::string::npos || domain.back() == '.' || domain.front() == '.') return false;
    // Read as unsigned, so that bytes above 0x7f, as in UTF-8 letters, are not negative and do not
    // fall under the test for blanks and control characters.
    for (const unsigned char c : address) {
        if (c <= ' ' || c == 0x7f || c == '<' || c == '>' || c == '"' || c == ',' || c == ';') return false;
    }
    return true;
}

// Keeps the codes in the database, where a row moves from issued to confirmed to claimed through
// Issue, Confirm and Claim. Only a reference to the database is held, so the database must outlive
// this object.
class GiftCodes {
public:
    explicit GiftCodes(Database& database) : database_(database) {
        database_.Run(R"(CREATE TABLE IF NOT EXISTS gift_codes (
            code TEXT PRIMARY KEY, account INTEGER REFERENCES accounts ON DELETE CASCADE, email TEXT, sent TEXT,
            confirmed INTEGER DEFAULT 0, claimed INTEGER DEFAULT 0))");
    }

    // Only confirmed addresses count, so typing someone else's address does not reserve it. Letter
    // case is ignored for ASCII letters, and the account's own rows never stand in its way.
    bool InUseByOther(std::int64_t account, const std::string& email) {
        return !database_
                    .Run("SELECT 1 FROM gift_codes WHERE lower(email) = lower(?) AND account != ? AND confirmed = 1",
                         {email, account})
                    .empty();
    }

    int SentSince(std::int64_t account, const std::string& since) {
        return int(
            database_.Run("SELECT code FROM gift_codes WHERE account = ? AND sent >= ?", {account, since}).size());
    }

    std::string Issue(std::int64_t account, const std::string& email, bool resetClaim) {
        // A new address leaves earlier codes of the account unusable; the reward stays once an account.
        database_.Run("DELETE FROM gift_codes WHERE account = ? AND confirmed = 0", {account});
        // After the delete above only confirmed rows are left, so this moves those to the new
        // address. Their claimed mark is not touched.
        if (resetClaim) database_.Run("UPDATE gift_codes SET email = ? WHERE account = ?", {email, account});
        // Five random bytes give a code of ten hex digits, which can stand in a link without
        // escaping.
        const std::string code = Strings::ToHex(Crypto::RandomBytes(5));
        database_.Run("INSERT INTO gift_codes (code, account, email, sent) VALUES (?, ?, ?, ?)",
                      {code, account, email, ServerTime()});
        return code;
    }

    // False for an unknown, used or stale code.
    bool Confirm(const std::string& code) {
        // The layout has fixed widths with the year first, so comparing texts compares times. At
        // 10:00:00 the bound is 10:00:00 of the day before, and a code sent in exactly that second
        // still passes.
        const std::string oldest =
            (DateTime::UtcNow() - TimeSpan::FromHours(kCodeHours)).ToString("yyyy/MM/dd HH:mm:ss");
        // Test and mark are one statement: the row comes back only if this call changed it, so
        // opening the link a second time finds confirmed already 1 and returns false.
        return !database_
                    .Run(
                        "UPDATE gift_codes SET confirmed = 1 WHERE code = ? AND confirmed = 0 AND sent >= ? "
                        "RETURNING code",
                        {code, oldest})
                    .empty();
    }

    // True for an account whose code was confirmed; asked again after that, the same yes, for a phone that lost
    // the first answer and pays the reward once by its own record.
    bool Claim(std::int64_t account) {
        if (!database_.Run("SELECT 1 FROM gift_codes WHERE account = ? AND claimed = 1", {account}).empty())
            return true;
        // Marks a single row even if the account confirmed several codes. Without a confirmed one
        // the inner query gives NULL, which equals no code, so nothing is updated and the answer
        // is false.
        return !database_
                    .Run(
                        "UPDATE gift_codes SET claimed = 1 WHERE code = (SELECT code FROM gift_codes WHERE account = ? "
                        "AND confirmed = 1 LIMIT 1) RETURNING code",
                        {account})
                    .empty();
    }

private:
    Database& database_;
};

// The e-mail that a real server would send, kept in the data folder instead.
void WriteOutbox(const Options& options, const Request& request, const std::string& email, const std::string& code) {
    const auto host = request.headers.find("host");
    // The link uses the host that the phone itself reached the server by, so that the phone can
    // open it too. The local host stands in when the header is missing.
    const std::string server = "http://" + (host == request.headers.end() ? "127.0.0.1" : host->second);
    const std::string confirm = server + "/gift_code/confirm?code=" + code;
    const std::string deepLink = "velmora://open?gift_code=" + code + "&email=" + email;
    const Json letter = {{"time", ServerTime()},
                         {"to", email},
                         {"subject", "Your Velmora gift"},
                         {"body", "Confirm your address to get your gift: " + confirm +
                                      "\nThen open the game with this link: " + deepLink},
                         {"confirm_link", confirm},
                         {"deep_link", deepLink}};
    const std::string folder = options.dataFolder.empty() ? std::string(".") : options.dataFolder;
    // Each letter is appended as a JSON object with a line break after it, so earlier letters are
    // kept.
    Files::Append(Files::Join(folder, kOutboxFile), letter.Write() + "\n");
}

}  // namespace

void AddMailRoutes(Api& api, const Options& options) {
    Store& store = api.store;
    SendSeedFile(store, options);

    api.ForPlayer("/apix/email_user_get_new", [&store](const Request&, const Session& session) {
        Json mails = Json::MakeArray();
        for (const InboxMail& mail : store.mail.MailsOf(session.accountId)) {
            if (!IsDone(mail)) mails.Append(MailJson(mail));
        }
        return Accepted(std::move(mails));
    });
    api.ForPlayer("/apix/email_user_check_has_mail_new", [&store](const Request&, const Session& session) {
        int unread = 0;
        // The truth value is added as 0 or 1, so "has_email" is the number of open, unread mails
        // and not a plain flag.
        for (const InboxMail& mail : store.mail.MailsOf(session.accountId)) unread += !IsDone(mail) && !mail.read;
        return Accepted({{"has_email", unread}});
    });
    api.ForPlayer("/apix/email_user_read_new", [&store](const Request& request, const Session& session) {
        const InboxMail mail = OwnMail(store, session, MailId(request));
        store.mail.MarkRead(session.accountId, mail.id);
        return Accepted();
    });
    api.ForPlayer("/apix/email_user_claim_gift_new", [&store](const Request& request, const Session& session) {
        const InboxMail mail = OwnMail(store, session, MailId(request));
        if (mail.kind != MailKind::Gift) throw Refusal("Social/UNEXPECTED_ERROR_MSG");
        // A claim asked again after a quit hears "Claimed" first, whatever the hour, with the send that was granted.
        if (mail.claimed) throw ClaimedAlready("Claimed", store.mail.GrantedClaim(session.accountId, mail.id));
        if (HasExpired(mail)) throw Refusal("Expired");
        // The copy read above may be out of date by now, so the store's answer decides. False is
        // answered like an earlier claim, with the send that was granted.
        if (!store.mail.MarkClaimed(session.accountId, mail.id, ClaimIdField(request))) {
            throw ClaimedAlready("Claimed", store.mail.GrantedClaim(session.accountId, mail.id));
        }
        return Accepted();
    });
    api.ForPlayer("/apix/email_user_claim_force_set", [&store](const Request& request, const Session& session) {
        const InboxMail mail = OwnMail(store, session, MailId(request));
        if (mail.kind != MailKind::ForceSet) throw Refusal("Social/UNEXPECTED_ERROR_MSG");
        // A confirm asked again after a lost answer hears which send was granted.
        if (!store.mail.MarkClaimed(session.accountId, mail.id, ClaimIdField(request))) {
            throw ClaimedAlready("Claimed", store.mail.GrantedClaim(session.accountId, mail.id));
        }
        // From here on IsDone drops the mail from the list, even if the report that the set was
        // applied never arrives.
        return Accepted();
    });
    api.ForPlayer("/apix/email_user_claim_force_set_success", [&store](const Request& request, const Session& session) {
        const InboxMail mail = OwnMail(store, session, MailId(request));
        // A set without confirmation is never claimed, so this report is the only step that
        // finishes it.
        if (mail.kind != MailKind::ForceSet && mail.kind != MailKind::ForceSetNoConfirm) {
            throw Refusal("Social/UNEXPECTED_ERROR_MSG");
        }
        store.mail.MarkApplied(session.accountId, mail.id);
        return Accepted();
    });

    // Shared by the handlers below, which outlive this function; the last of them to go frees it.
    const auto codes = std::make_shared<GiftCodes>(store.database);
    api.ForPlayer(
        "/apix/email_gift_code_send_email_v2", [codes, options](const Request& request, const Session& session) {
            const std::string email = Strings::Trim(request.Field("email"));
            if (!IsAddress(email)) throw Refusal("your_email_is_invalid");
            const bool resetClaim = request.Field("reset_claim") == "1";
            // Tested before a code is issued, so an address in use leaves the account's pending
            // code valid. The answer is an accepted one that carries a message to show, not a
            // refusal.
            if (codes->InUseByOther(session.accountId, email)) {
                return Accepted({{"show_msg", "email_gift_code_in_use"}});
            }
            const std::string hourAgo = (DateTime::UtcNow() - TimeSpan::FromHours(1)).ToString("yyyy/MM/dd HH:mm:ss");
            if (codes->SentSince(session.accountId, hourAgo) >= kSendsAnHour) {
                return Accepted({{"show_msg", "email_gift_code_too_often"}});
            }
            // The code is in the table before the letter is written, because the argument is
            // evaluated before the call.
            WriteOutbox(options, request, email, codes->Issue(session.accountId, email, resetClaim));
            return Accepted();
        });
    api.ForPlayer("/apix/email_gift_code_claim_success_v2", [codes](const Request&, const Session& session) {
        if (!codes->Claim(session.accountId)) throw Refusal("email_gift_code_not_confirmed");
        return Accepted();
    });
    api.ForPlayer("/apix/email_gift_code_claim_check",
                  [](const Request&, const Session&) { return Refused("email_gift_code_not_confirmed"); });

    // The page that the e-mail's link opens.
    api.router().Get("/gift_code/confirm", [&store, codes](const Request& request) {
        bool confirmed = false;
        store.database.Transaction([&] { confirmed = codes->Confirm(request.Field("code")); });
        Response page;
        page.contentType = "text/html; charset=utf-8";
        page.body = confirmed ? "<html><body><h1>Thank you!</h1><p>Your address is confirmed. Open Velmora to collect "
                                "your gift.</p></body></html>"
                              : "<html><body><h1>Sorry</h1><p>This link is unknown, used or too old.</p></body></html>";
        if (!confirmed) page.status = 404;
        return page;
    });
    api.router().Post("/dev/mail", [&store](const Request& request) {
        Json reply;
        // Errors are turned into a refusal in the reply's body, with their text, so that whoever
        // posts the mail sees what was wrong with it.
        try {
            store.database.Transaction([&] { reply = Accepted(SendAll(store, ParseStrictJson(request.body))); });
        } catch (const std::exception& error) {
            reply = Refused(error.what());
        }
        return Response::Json(reply.Write());
    });
}

}  // namespace devserver
