#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

// A reward's claim carries a token that the device makes as it writes the claim's note, so that a server that refuses a
// claim can say which claim of the account it granted. A note keeps the tokens of every send of its claim.
namespace ClaimIds {

// Drawn from the machine's own entropy, not the game's seeded generator: two devices must never make the same one.
std::string New();
// The tokens that a note keeps; empty for a note written before claims carried them.
std::vector<std::string> Of(const Json& note);
// Writes into `note` the tokens of `earlier` (the note it replaces, if any) and `id` as the latest send.
void Keep(Json& note, const Json& earlier, const std::string& id);
// The newest send's token, or empty.
std::string Latest(const Json& note);

// What the server said of a claim: a grant it names and whether that grant is one of the note's own sends.
enum class Grant { Unnamed, Ours, Another };
Grant Judge(const Json& note, const std::string& granted);
// Settles a noted claim by a refusal: true when it names one of the note's own sends as the grant, which is this
// device's yes. Another device's grant calls `drop`; so does a refusal that names none, unless the claim was sent again
// after a send that went unanswered (that one may have been the grant), whose note is asked about again.
bool OwnGrant(const Json& note, const std::string& granted, bool resent, const Action& drop);

// The send that a refusal's "data" names as the account's grant; empty from an older server.
std::string Granted(const std::optional<Json>& data);
// A fetch's "claims": the granted send by the id of what was claimed, {"7":"<claim id>"}; empty when it has none.
std::map<int, std::string> GrantedByClaim(const Json& claims);
// Of the fetch's map, the granted send of one claim, or empty.
std::string GrantOf(const std::map<int, std::string>& granted, int id);

// How a feature keeps its notes, for `SettleNotes`.
struct Ledger {
    // The server's answer, for given sends of the account, of those it granted.
    std::string askPath;
    // What keeps the claim ids of a noted claim's sends, as it is now; not an object once it is booked or dropped.
    std::function<Json(int)> note;
    // Books a note as granted to the named send, one of its own.
    std::function<void(int, const std::string&)> book;
    std::function<void(int)> drop;
};

// Settles the notes of claims (`notes`, by id) that a fetch no longer lists as due. A note is booked only when the
// server says that one of its own sends was granted: named in the fetch's `granted`, or, where the fetch says nothing
// of it (it names the grants of recent events only), in the answer to a question about the note's own sends. Another
// device's grant, and a note none of whose sends was granted, are dropped; a note whose question fails stays for the
// next fetch. Notes that are still due stay, to be sent again.
void SettleNotes(const Ledger& ledger, const Json& notes, const std::vector<int>& stillDue,
                 const std::map<int, std::string>& granted);

}  // namespace ClaimIds
