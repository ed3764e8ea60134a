#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_requests.h"
#include "server/api/api_handler.h"

namespace {

constexpr const char* kTaken = "EventPopup/claim_taken";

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

void EventPopupManager::NoteClaim(int id, const std::string& code, const std::string& reward) {
    if (IsClaimed(id)) return;
    Json notes = ReadObject(KEY_CLAIMS);
    Json note = Json::MakeObject();
    note["code"] = code;
    note["reward"] = reward;
    notes[std::to_string(id)] = std::move(note);
    Prefs::SetString(KEY_CLAIMS, notes.Write());
}

GameRewards EventPopupManager::BookClaim(int id, const GameRewards& granted) {
    DropNote(id);
    if (IsClaimed(id)) return {};
    std::vector<int> claimed = Claimed();
    claimed.push_back(id);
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
// yes or its "taken" pays what the popup showed, since this device sent the claim.
void EventPopupManager::ResumeClaims() {
    const Json notes = ReadObject(KEY_CLAIMS);
    for (const auto& [name, note] : notes.Members()) {
        const std::optional<int64_t> parsed = Strings::TryParseLong(name);
        if (!parsed) continue;
        const int id = static_cast<int>(*parsed);
        if (IsClaimed(id)) {
            DropNote(id);
            continue;
        }
        const std::string shown = note["reward"].IsString() ? note["reward"].AsString() : "[]";
        APIHandler::SendPost(APIEventPopupClaim(note["code"].IsString() ? note["code"].AsString() : "", id),
                             [id, shown](const std::shared_ptr<APIResultBase>& reply) {
                                 if (!reply || !ReadObject(KEY_CLAIMS).Has(std::to_string(id))) return;
                                 if (reply->IsSucessRequest() || reply->GetMessage() == kTaken) {
                                     BookClaim(id, ReadRewards(shown));
                                 } else {
                                     DropNote(id);
                                 }
                             });
    }
}
