/*
 * Moves claim notes between their live preference keys and one JSON text that holds them by
 * account id. Follow and HoldAside both use HoldFor to put live notes away, and Follow then writes
 * the new account's notes back and records it as the owner. If 12 owns the live notes and 34 signs
 * in, those of 12 go under "12", those under "34" become live, and the owner becomes 34. State
 * lives in the preferences alone, so it survives a restart.
 */
#include "server/sync/account_notes.h"

#include <array>

#include "engine/engine.h"
#include "server/login/data_login_utils.h"

namespace {

// The managers' own keys; a test holds each of them to this list.
constexpr std::array<std::string_view, 17> kNotes = {"email_claims_pending",
                                                     "email_claim_pending",
                                                     "email_claim_ids",
                                                     "email_force_set_applied",
                                                     "email_force_set_unreported",
                                                     "email_force_set_noted",
                                                     "tq_claims",
                                                     "tq_claim_ids",
                                                     "ct_claims",
                                                     "ct_join_claims",
                                                     "kr_claims",
                                                     "team_gift_claims",
                                                     "event_popup_claims",
                                                     "event_popup_claimed",
                                                     "invite_claim_noted",
                                                     "referral_claim_noted",
                                                     "team_found_gems"};

// The account whose notes the keys hold now, and the notes of the others, by account id: {"12":{"tq_claims":"..."}}.
constexpr const char* kOwnerKey = "account_notes_owner";
constexpr const char* kHeldKey = "account_notes_held";

// Gives an object whatever is stored. Text that does not read counts as empty, and the next write
// of the held notes replaces it.
Json Held() {
    try {
        Json held = Json::Parse(Prefs::GetString(kHeldKey, "{}"));
        if (held.IsObject()) return held;
    } catch (const JsonError& error) {
        Log::Warning(Format("The notes held for other accounts do not read: {}", error.what()));
    }
    return Json::MakeObject();
}

// A note is a text, or for the founding's gems a number.
Json Read(std::string_view key) {
    if (!Prefs::HasKey(key)) return Json();
    // The default is a mark that no note uses as its text. Getting it back means that the key
    // exists but holds no text, so it is read as a number.
    if (const std::string text = Prefs::GetString(key, "\x01"); text != "\x01") return Json(text);
    return Json(Prefs::GetInt(key));
}

void Write(std::string_view key, const Json& value) {
    // The kind of the value picks the preference's type, so that Read finds a note again as it
    // was. Values of other kinds are ignored.
    if (value.IsString()) return Prefs::SetString(key, value.AsString());
    if (value.IsNumber()) return Prefs::SetInt(key, value.AsInt());
}

// Empties the live keys in every case, but keeps their notes just when there is an owner to file
// them under; with owner 0 they are gone.
void HoldFor(int owner) {
    Json notes = Json::MakeObject();
    for (const std::string_view key : kNotes) {
        const Json value = Read(key);
        if (!value.IsNull()) notes[std::string(key)] = value;
        Prefs::DeleteKey(key);
    }
    Prefs::DeleteKey(kOwnerKey);
    if (owner == 0 || notes.Members().empty()) return;
    Json held = Held();
    // What is live is newer than anything held for the same account before.
    Json& kept = held[std::to_string(owner)];
    // An account without an entry yet, or with one that is no object, starts from an empty one.
    if (!kept.IsObject()) kept = Json::MakeObject();
    // Merged key by key: with tq_claims "a" and ct_claims "b" held, a live tq_claims "c" gives "c"
    // and "b".
    for (const auto& [key, value] : notes.Members()) kept[key] = value;
    Prefs::SetString(kHeldKey, held.Write());
}

int Owner() {
    return Prefs::GetInt(kOwnerKey, 0);
}

}  // namespace

bool AccountNotes::IsNote(std::string_view key) {
    // The two bookkeeping keys count as notes as well, since the notes could not be matched to
    // their accounts without them.
    return Contains(kNotes, key) || key == kOwnerKey || key == kHeldKey;
}

void AccountNotes::HoldAside() {
    const int owner = Owner();
    // Notes without an owner fall to the signed-in account, so this must run before a logout
    // clears that id; otherwise they would be filed under 0 and lost.
    HoldFor(owner != 0 ? owner : DataLoginUtils::SyncUserId());
}

void AccountNotes::Follow(int userId) {
    // Zero stands for no account, here as in the owner key.
    if (userId == 0) return;
    const int owner = Owner();
    // The same account again changes nothing, so its live notes are not touched.
    if (owner == userId) return;
    // Notes without an owner are those of an older save, made by the account signed in then.
    const int previous = owner != 0 ? owner : DataLoginUtils::SyncUserId();
    // Notes without an owner that belong to this very account stay live and are claimed by the
    // owner key below.
    if (previous != 0 && previous != userId) HoldFor(previous);
    Json held = Held();
    const std::string name = std::to_string(userId);
    if (const Json* own = held.Find(name); own && own->IsObject()) {
        for (const auto& [key, value] : own->Members()) Write(key, value);
        // Taken out once they are live, so that a later return does not bring back old copies.
        // `own` points into `held` and must not be used after this.
        held.Remove(name);
        if (held.Members().empty()) {
            Prefs::DeleteKey(kHeldKey);
        } else {
            Prefs::SetString(kHeldKey, held.Write());
        }
    }
    // Must follow HoldFor, which deletes the owner key.
    Prefs::SetInt(kOwnerKey, userId);
}

void AccountNotes::Forget() {
    // The held notes stay, as they belong to other accounts on this device.
    for (const std::string_view key : kNotes) Prefs::DeleteKey(key);
    Prefs::DeleteKey(kOwnerKey);
}
