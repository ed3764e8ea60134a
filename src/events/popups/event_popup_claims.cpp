/*
 * Keeps event popup claims in Prefs, as an object of pending notes under popup ids and a list of
 * the ids already paid. NoteClaim writes a note and returns the send id for the request; BookClaim
 * then removes the note and pays, while DropClaim removes it without paying. ResumeClaims sends
 * the remaining notes again and settles each one by its reply.
 */
#include "data/rewards/claim_ids.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_requests.h"
#include "server/api/api_handler.h"

namespace {

constexpr const char* kTaken = "EventPopup/claim_taken";

// An absent key reads as an empty object, and so does text that is malformed or holds something
// other than an object, so callers can index the result directly.
Json ReadObject(const char* key) {
    try {
        Json notes = Json::Parse(Prefs::GetString(key, "{}"));
        if (notes.IsObject()) return notes;
    } catch (const std::exception& error) {
        Log::Error(Format("The popup claims of {} do not read: {}", key, error.what()));
    }
    return Json::MakeObject();
}

std::vector<int> Claimed() {
    try {
        const std::string text = Prefs::GetString(EventPopupManager::KEY_CLAIMED);
        return text.empty() ? std::vector<int>{} : ParseJson<std::vector<int>>(text);
    } catch (const std::exception& error) {
        Log::Error(Format("The claimed popups do not read: {}", error.what()));
        return {};
    }
}

// Reads the notes afresh and writes back all but one. Ids are compared as text, so 12 removes the
// member "12" and leaves "120".
void DropNote(int id) {
    Json kept = Json::MakeObject();
    const Json notes = ReadObject(EventPopupManager::KEY_CLAIMS);
    for (const auto& [name, value] : notes.Members()) {
        if (name != std::to_string(id)) kept[name] = value;
    }
    Prefs::SetString(EventPopupManager::KEY_CLAIMS, kept.Write());
}

GameRewards ReadRewards(const Json& list) {
    GameRewards rewards;
    try {
        rewards.config = FromJson<std::vector<GameRewardItem>>(list);
    } catch (const std::exception& error) {
        Log::Error(std::string("A popup's reward does not read: ") + error.what());
    }
    return rewards;
}

GameRewards ReadRewards(const std::string& text) {
    try {
        return ReadRewards(Json::Parse(text));
    } catch (const std::exception& error) {
        Log::Error(std::string("A popup's reward does not read: ") + error.what());
        return {};
    }
}

}  // namespace

bool EventPopupManager::IsClaimed(int id) {
    return Contains(Claimed(), id);
}

std::string EventPopupManager::NoteClaim(int id, const std::string& code, const std::string& reward) {
    // An empty send id tells the caller that this popup has already been paid.
    if (IsClaimed(id)) return {};
    Json notes = ReadObject(KEY_CLAIMS);
    const Json earlier = notes[std::to_string(id)];
    Json note = Json::MakeObject();
    note["code"] = code;
    note["reward"] = reward;
    const std::string send = ClaimIds::New();
    // The earlier note is passed along with the new send id, because a reply may name a send from
    // a previous attempt.
    ClaimIds::Keep(note, earlier.IsObject() ? earlier : Json::MakeObject(), send);
    notes[std::to_string(id)] = std::move(note);
    Prefs::SetString(KEY_CLAIMS, notes.Write());
    return send;
}

bool EventPopupManager::IsOwnGrant(int id, const APIResultBase& refusal) {
    const Json note = ReadObject(KEY_CLAIMS)[std::to_string(id)];
    if (!note.IsObject()) return false;
    return ClaimIds::OwnGrant(note, ClaimIds::Granted(refusal.dataResponse), ClaimIds::Of(note).size() > 1,
                              [id] { DropNote(id); });
}

GameRewards EventPopupManager::BookClaim(int id, const GameRewards& granted) {
    // The note goes first, so a popup that was already paid does not leave one behind to be sent
    // again.
    DropNote(id);
    if (IsClaimed(id)) return {};
    std::vector<int> claimed = Claimed();
    claimed.push_back(id);
    // The id is recorded even when the grant is empty, and a second call for it returns above with
    // no rewards.
    Prefs::SetString(KEY_CLAIMED, ToJson(claimed).Write());
    const Json analytics =
        Json({{"change_type", "EVENT_POPUP_CLAIM"}, {"change_location", "MAP"}, {"detail", std::to_string(id)}});
    if (granted.HasReward()) GameUtils::SaveGameRewards(granted, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    return granted;
}

void EventPopupManager::DropClaim(int id) {
    DropNote(id);
}

// A note left by an earlier run is a claim whose answer never reached a committed frame: asked again, the server's
// yes or its "taken" of one of the note's sends pays what the popup showed; a "taken" that names none keeps that rule.
void EventPopupManager::ResumeClaims() {
    const Json notes = ReadObject(KEY_CLAIMS);
    // `notes` is a copy read before the loop, so DropNote and NoteClaim can rewrite the stored
    // object while it is being walked.
    for (const auto& [name, note] : notes.Members()) {
        const std::optional<int64_t> parsed = Strings::TryParseLong(name);
        if (!parsed) continue;
        const int id = static_cast<int>(*parsed);
        if (IsClaimed(id)) {
            DropNote(id);
            continue;
        }
        const std::string shown = note["reward"].IsString() ? note["reward"].AsString() : "[]";
        const std::string code = note["code"].IsString() ? note["code"].AsString() : "";
        // Noting the claim again gives this request its own send id while keeping the code and the
        // reward shown. The result is not empty, since paid ids were skipped above.
        const std::string send = NoteClaim(id, code, shown);
        APIHandler::SendPost(
            APIEventPopupClaim(code, id, send), [id, shown](const std::shared_ptr<APIResultBase>& reply) {
                // The reply comes later, so the note is read again: if it is gone, the claim was
                // settled meanwhile and must not be paid here. A null reply leaves the note in
                // place for another attempt.
                const Json noted = ReadObject(KEY_CLAIMS)[std::to_string(id)];
                if (!reply || !noted.IsObject()) return;
                const ClaimIds::Grant grant = ClaimIds::Judge(noted, ClaimIds::Granted(reply->dataResponse));
                // A refusal still pays when it names one of our sends, or names none and its
                // message is kTaken. An unnamed refusal with another message only drops the note.
                if (reply->IsSucessRequest() || grant == ClaimIds::Grant::Ours ||
                    (grant == ClaimIds::Grant::Unnamed && reply->GetMessage() == kTaken)) {
                    BookClaim(id, ReadRewards(shown));
                } else {
                    DropNote(id);
                }
            });
    }
}
