/*
 * Keeps a quest's rewards in a saved JSON note until they are credited or dropped. NoteClaim
 * writes the note under the quest id, BookClaim credits it and removes it, and DropClaim removes
 * it without crediting. Every change reads the whole object and writes it back under
 * CLAIM_NOTES_KEY, while the ids already booked are held in bookedClaims_.
 */
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "social/team_quest/guild_quest_manager.h"

namespace {

Json ReadNotes() {
    try {
        Json notes = Json::Parse(DataUtils::GetString(GuildQuestManager::CLAIM_NOTES_KEY, "{}"));
        if (notes.IsObject()) return notes;
    } catch (const JsonError& error) {
        DataUtils::LogException("GuildQuest::ReadNotes", error);
    }
    return Json::MakeObject();
}

}  // namespace

void GuildQuestManager::NoteClaim(int questId, const std::vector<GameRewardItem>& rewards) {
    Json notes = ReadNotes();
    notes[Strings::ToString(questId)] = ToJson(rewards);
    DataUtils::SetString(CLAIM_NOTES_KEY, notes.Write());
}

bool GuildQuestManager::IsClaimBooked(int questId) {
    return Contains(bookedClaims_, questId);
}

// The id is marked booked even when it has no note. Rewards are saved before the note is removed,
// so an interruption between the two leaves the note in place. A second call finds no note and
// returns empty rewards.
GameRewards GuildQuestManager::BookClaim(int questId, const Json& analytics) {
    if (!IsClaimBooked(questId)) bookedClaims_.push_back(questId);
    Json notes = ReadNotes();
    const std::string key = Strings::ToString(questId);
    if (!notes.Has(key)) return {};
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
    const Json notes = ReadNotes();
    const std::string key = Strings::ToString(questId);
    if (!notes.Has(key)) return;
    Json kept = Json::MakeObject();
    for (const auto& [name, value] : notes.Members()) {
        if (name != key) kept[name] = value;
    }
    DataUtils::SetString(CLAIM_NOTES_KEY, kept.Write());
}

// A note whose id is absent from stillDue counts as answered: with notes 5 and 7 and stillDue {7},
// quest 5 is booked. An empty list books every note with a numeric name, so a failed request must
// not be passed as an empty list.
void GuildQuestManager::BookClaimsAnsweredElsewhere(const std::vector<int>& stillDue) {
    const Json notes = ReadNotes();
    for (const auto& [name, value] : notes.Members()) {
        const std::optional<int64_t> id = Strings::TryParseLong(name);
        if (id && !Contains(stillDue, static_cast<int>(*id))) {
            BookClaim(static_cast<int>(*id), Json{{"change_type", "TEAM_QUEST_CLAIM_REWARD"}, {"location", "MAP"}});
        }
    }
}
