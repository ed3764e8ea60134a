#include "data/rewards/claim_ids.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "social/guild_quest/guild_quest_manager.h"

namespace {

Json ReadNotes(const char* key = GuildQuestManager::CLAIM_NOTES_KEY) {
    try {
        Json notes = Json::Parse(DataUtils::GetString(key, "{}"));
        if (notes.IsObject()) return notes;
    } catch (const JsonError& error) {
        DataUtils::LogException("GuildQuest::ReadNotes", error);
    }
    return Json::MakeObject();
}

// The sends of a noted claim, as an object that holds their claim ids.
Json SendsOf(int questId) {
    const Json sends = ReadNotes(GuildQuestManager::CLAIM_IDS_KEY)[Strings::ToString(questId)];
    return sends.IsObject() ? sends : Json::MakeObject();
}

void Without(const char* key, int questId) {
    const Json notes = ReadNotes(key);
    const std::string id = Strings::ToString(questId);
    if (!notes.Has(id)) return;
    Json kept = Json::MakeObject();
    for (const auto& [name, value] : notes.Members()) {
        if (name != id) kept[name] = value;
    }
    DataUtils::SetString(key, kept.Write());
}

}  // namespace

// A note written over another keeps the earlier sends' ids: any of them may be the one granted.
void GuildQuestManager::NoteClaim(int questId, const std::vector<GameRewardItem>& rewards) {
    Json notes = ReadNotes();
    const std::string key = Strings::ToString(questId);
    Json sends = Json::MakeObject();
    ClaimIds::Keep(sends, notes.Has(key) ? SendsOf(questId) : Json::MakeObject(), ClaimIds::New());
    Json ids = ReadNotes(CLAIM_IDS_KEY);
    ids[key] = std::move(sends);
    DataUtils::SetString(CLAIM_IDS_KEY, ids.Write());
    notes[key] = ToJson(rewards);
    DataUtils::SetString(CLAIM_NOTES_KEY, notes.Write());
}

std::string GuildQuestManager::ClaimId(int questId) {
    return HasClaimNote(questId) ? ClaimIds::Latest(SendsOf(questId)) : std::string();
}

bool GuildQuestManager::IsClaimBooked(int questId) {
    return Contains(bookedClaims_, questId);
}

// A grant that the server names as another device's pays nothing here.
GameRewards GuildQuestManager::BookClaim(int questId, const Json& analytics, const std::string& granted) {
    if (!IsClaimBooked(questId)) bookedClaims_.push_back(questId);
    Json notes = ReadNotes();
    const std::string key = Strings::ToString(questId);
    if (!notes.Has(key)) return {};
    if (ClaimIds::Judge(SendsOf(questId), granted) == ClaimIds::Grant::Another) {
        DropClaim(questId);
        return {};
    }
    GameRewards rewards;
    try {
        rewards.config = FromJson<std::vector<GameRewardItem>>(notes[key]);
    } catch (const std::exception& error) {
        DataUtils::LogException("GuildQuest::BookClaim", error);
    }
    if (rewards.HasReward()) GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    DropClaim(questId);
    return rewards;
}

bool GuildQuestManager::HasClaimNote(int questId) {
    return ReadNotes().Has(Strings::ToString(questId));
}

void GuildQuestManager::DropClaim(int questId) {
    Without(CLAIM_NOTES_KEY, questId);
    Without(CLAIM_IDS_KEY, questId);
}

// A refusal of a claim sent again may answer the first claim's grant: that note stays for the next list to settle.
// When the server names the granted send, that settles it: another device's grant drops the note, this one's keeps it
// for the caller to book as a yes. True for this one's.
bool GuildQuestManager::DropRefusedClaim(int questId, const std::string& granted, bool resent) {
    if (!HasClaimNote(questId)) return false;
    return ClaimIds::OwnGrant(SendsOf(questId), granted, resent, [questId] { DropClaim(questId); });
}

void GuildQuestManager::BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue,
                                                    const std::map<int, std::string>& granted) {
    const ClaimIds::Ledger ledger{
        .askPath = "apix/team_quest_get_claims",
        .note = [](int questId) { return HasClaimNote(questId) ? SendsOf(questId) : Json(); },
        .book =
            [](int questId, const std::string& send) {
                BookClaim(questId, Json{{"change_type", "TEAM_QUEST_CLAIM_REWARD"}, {"location", "MAP"}}, send);
            },
        .drop = [](int questId) { DropClaim(questId); },
    };
    ClaimIds::SettleNotes(ledger, ReadNotes(), stillDue, granted);
}
