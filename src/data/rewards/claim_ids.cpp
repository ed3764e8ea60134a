/*
 * Gives each send of a claim its own random id and uses these ids to tell whether a grant belongs
 * to this device's note. Keep adds the id of a new send to the earlier ones, and Judge compares
 * the id that the server granted with that list. OwnGrant acts on a single answer. SettleNotes
 * goes through all open notes after a fetch: it books or drops those that the fetch decides and
 * asks the server about the rest in one request.
 */
#include "data/rewards/claim_ids.h"

#include <random>

#include "server/api/api_base.h"
#include "server/api/api_handler.h"
#include "server/api/api_result_base.h"

namespace ClaimIds {

namespace {

constexpr const char* kKey = "claim_ids";
// Counts the ids of all notes in one request together, not those of each note.
constexpr std::size_t kMostAsked = 32;

// `claim_ids` is a list of the sends asked about, as JSON text; the answer's "granted" lists those granted.
struct APIClaimsGranted : APIBase {
    APIClaimsGranted(const std::string& path, std::string ids)
        : APIBase(path, {.user = APIUser::Login}), claim_ids(std::move(ids)) {
        // Called in the body, when claim_ids already has its value, since it is handed the whole
        // object.
        FillForm(*this);
    }
    std::string claim_ids;
    FIELDS(claim_ids);
};

}  // namespace

std::string New() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device entropy;
    std::string id;
    // Four words of 32 bits give eight digits each, so an id has 32 characters. The lowest digit
    // of a word comes first: 0x1F is written "f1000000".
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t word = entropy();
        for (int shift = 0; shift < 32; shift += 4) id += kDigits[(word >> shift) & 0xF];
    }
    return id;
}

std::vector<std::string> Of(const Json& note) {
    std::vector<std::string> ids;
    // A note that is not an object, or has no list, counts as one without ids.
    if (!note.IsObject() || !note[kKey].IsArray()) return ids;
    for (const Json& id : note[kKey].Items()) {
        if (id.IsString() && !id.AsString().empty()) ids.push_back(id.AsString());
    }
    return ids;
}

// With earlier ids a and b and a new c, the note holds a, b, c: oldest first, which Latest and the
// trimming in SettleNotes rely on. The list is complete before it is assigned, so note and earlier
// may be the same object.
void Keep(Json& note, const Json& earlier, const std::string& id) {
    Json list = Json::MakeArray();
    for (const std::string& kept : Of(earlier)) list.Append(kept);
    list.Append(id);
    note[kKey] = std::move(list);
}

std::string Latest(const Json& note) {
    const std::vector<std::string> ids = Of(note);
    return ids.empty() ? std::string() : ids.back();
}

// For a note with a and b, a granted "b" is Ours, "x" is Another, and empty text is Unnamed.
Grant Judge(const Json& note, const std::string& granted) {
    if (granted.empty()) return Grant::Unnamed;
    return Contains(Of(note), granted) ? Grant::Ours : Grant::Another;
}

bool OwnGrant(const Json& note, const std::string& granted, bool resent, const Action& drop) {
    switch (Judge(note, granted)) {
        case Grant::Ours:
            return true;
        case Grant::Another:
            drop();
            return false;
        case Grant::Unnamed:
            // After a resend, the lack of a name does not settle the earlier sends, so the note is
            // kept and SettleNotes can still decide it.
            if (!resent) drop();
            return false;
    }
    return false;
}

std::string Granted(const std::optional<Json>& data) {
    if (!data) return {};
    const Json& id = (*data)["claim_id"];
    // Missing data and an id that is not text both give empty text, which Judge takes as Unnamed.
    return id.IsString() ? id.AsString() : std::string();
}

std::map<int, std::string> GrantedByClaim(const Json& claims) {
    std::map<int, std::string> granted;
    if (!claims.IsObject()) return granted;
    for (const auto& [name, id] : claims.Members()) {
        const std::optional<int64_t> claimed = Strings::TryParseLong(name);
        // Names that are not numbers and ids that are not text are left out, so GrantOf later
        // reports them as not named.
        if (claimed && id.IsString()) granted[static_cast<int>(*claimed)] = id.AsString();
    }
    return granted;
}

std::string GrantOf(const std::map<int, std::string>& granted, int id) {
    const auto found = granted.find(id);
    return found == granted.end() ? std::string() : found->second;
}

void SettleNotes(const Ledger& ledger, const Json& notes, const std::vector<int>& stillDue,
                 const std::map<int, std::string>& granted) {
    std::map<int, std::vector<std::string>> asked;
    Json list = Json::MakeArray();
    for (const auto& [name, value] : notes.Members()) {
        const std::optional<int64_t> parsed = Strings::TryParseLong(name);
        if (!parsed) continue;
        const int id = static_cast<int>(*parsed);
        // A claim that is still due is left alone, with its note kept.
        if (Contains(stillDue, id)) continue;
        const std::string named = GrantOf(granted, id);
        const Json note = ledger.note(id);
        switch (Judge(note, named)) {
            case Grant::Ours:
                ledger.book(id, named);
                break;
            case Grant::Another:
                ledger.drop(id);
                break;
            case Grant::Unnamed: {
                // A note from before claims carried their ids cannot be asked about: nothing says it was granted.
                std::vector<std::string> sends = Of(note);
                if (sends.empty()) {
                    ledger.drop(id);
                    break;
                }
                // The server answers for so many sends at once; a note that does not fit waits for the next fetch, and
                // one with more sends than that is asked about its newest, and never dropped on a no.
                if (sends.size() > kMostAsked) sends.erase(sends.begin(), sends.end() - kMostAsked);
                // With 30 ids listed, a note with 3 would make 33 and waits, while a later note
                // with 2 still fits. The break leaves only the switch, so the loop goes on to the
                // next note.
                if (list.Items().size() + sends.size() > kMostAsked) break;
                for (const std::string& send : sends) list.Append(send);
                asked[id] = std::move(sends);
                break;
            }
        }
    }
    if (asked.empty()) return;
    // The reply comes after this function has returned, so the ledger and the asked ids are
    // captured by copy.
    APIHandler::SendPost(
        APIClaimsGranted(ledger.askPath, list.Write()), [ledger, asked](const std::shared_ptr<APIResultBase>& reply) {
            // Without a usable answer no note is touched, and each can be asked about again.
            if (!reply || !reply->IsSucessRequest() || !reply->dataResponse) return;
            const Json& granted = (*reply->dataResponse)["granted"];
            if (!granted.IsArray()) return;
            std::vector<std::string> answer;
            for (const Json& id : granted.Items()) {
                if (id.IsString()) answer.push_back(id.AsString());
            }
            for (const auto& [id, sends] : asked) {
                // The note is read again because it may have changed while the request was under
                // way; one that is no longer an object is skipped.
                const Json note = ledger.note(id);
                if (!note.IsObject()) continue;
                const auto own = std::find_if(sends.begin(), sends.end(),
                                              [&answer](const auto& send) { return Contains(answer, send); });
                // A grant is booked even if newer sends were added meanwhile. A drop needs the
                // note to hold exactly the ids asked about, so a note cut from 40 ids to 32 does
                // not match and stays.
                if (own != sends.end()) {
                    ledger.book(id, *own);
                } else if (Of(note) == sends) {
                    // None granted, and no later send that the answer could not know of.
                    ledger.drop(id);
                }
            }
        });
}

}  // namespace ClaimIds
