#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/store/database.h"

namespace devserver {

/// A team's place in one quest: the league it played in, its group there and its points.
struct QuestEntry {
    std::int64_t questId = 0;
    std::int64_t teamId = 0;
    int leagueId = 0;
    int group = 0;
    int score = 0;
};

struct QuestMemberScore {
    std::int64_t accountId = 0;
    int score = 0;
};

/// When the quests run: one after another on the server's clock from a fixed origin, each counting another kind of
/// play. Once a quest's time is up its results take a while to be made, and then they are final.
struct QuestSchedule {
    static constexpr std::int64_t kOrigin = 1577836800;  // 2020/01/01 00:00:00 UTC
    static constexpr std::int64_t kQuestSeconds = 2 * 24 * 3600;
    static constexpr std::int64_t kComputingSeconds = 10 * 60;
    static constexpr int kKinds = 10;

    /// The quest that runs at that time, in seconds since 1970.
    static constexpr std::int64_t RunningAt(std::int64_t now) { return (now - kOrigin) / kQuestSeconds + 1; }
    static constexpr std::int64_t End(std::int64_t id) { return kOrigin + id * kQuestSeconds; }
    static constexpr int CountBy(std::int64_t id) { return static_cast<int>(id % kKinds) + 1; }
};

/// The team quests' points, groups, settlements and claims. The quests themselves follow the clock and are not kept.
class Quests {
public:
    static constexpr int kGroupSize = 5;

    explicit Quests(Database& database);

    /// Drops every row of the player, for a deleted account.
    void Forget(std::int64_t accountId);

    std::optional<QuestEntry> Entry(std::int64_t questId, std::int64_t teamId);
    /// Places the team in the fullest group of its league that has room, or in a new one.
    QuestEntry Place(std::int64_t questId, std::int64_t teamId, int leagueId);
    void AddScore(std::int64_t questId, std::int64_t teamId, std::int64_t accountId, int points);
    /// The teams of a group, by points and then by id.
    std::vector<QuestEntry> Group(std::int64_t questId, int leagueId, int group);
    std::vector<QuestEntry> All(std::int64_t questId);
    std::vector<QuestMemberScore> Members(std::int64_t questId, std::int64_t teamId);
    /// The player's points in the quest, whatever team earned them; empty when the player took no part.
    std::optional<int> ScoreOf(std::int64_t questId, std::int64_t accountId);

    bool IsSettled(std::int64_t questId);
    void MarkSettled(std::int64_t questId);
    bool HasClaimed(std::int64_t questId, std::int64_t accountId);
    void MarkClaimed(std::int64_t questId, std::int64_t accountId, const std::string& claimId = {});
    /// The send of the claim that was granted, as the device named it; empty when it named none.
    std::string GrantedClaim(std::int64_t questId, std::int64_t accountId);
    /// Of these sends, those of the account's claims that were granted, whichever quest and however long ago.
    std::vector<std::string> GrantedAmong(std::int64_t accountId, const std::vector<std::string>& claimIds);

private:
    Database& database_;
};

}  // namespace devserver
