#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/store/database.h"

namespace devserver {

/// A player's record in one tournament.
struct TournamentRecord {
    std::int64_t eventId = 0;
    std::int64_t accountId = 0;
    int restId = 0;
    int score = 0;
    bool unlocked = false;
    bool champion = false;
    int group = 0;
    bool claimed = false;
    // The sends of the join and end claims that were granted, as the device named them; empty when it named none.
    std::string unlockClaim;
    std::string claim;
};

/// A player's place in one rival race.
struct RaceEntry {
    std::int64_t raceId = 0;
    std::int64_t accountId = 0;
    int score = 0;
    std::int64_t updated = 0;
    bool claimed = false;
    std::string claim;
};

/// The tournaments' records and claims, and the races' joins, scores and claims. The schedules follow the clock and
/// are not kept.
class Competitions {
public:
    static constexpr int kGroupSize = 30;
    /// Real players in a group; bots fill the rest.
    static constexpr int kPlayersPerGroup = 5;

    explicit Competitions(Database& database);

    /// Drops every row of the player, for a deleted account.
    void Forget(std::int64_t accountId);

    std::optional<TournamentRecord> Record(std::int64_t eventId, std::int64_t accountId);
    /// Puts the player in the fullest group that has room for another player.
    TournamentRecord CreateRecord(std::int64_t eventId, std::int64_t accountId, int restId, bool champion);
    void AddTournamentScore(std::int64_t eventId, std::int64_t accountId, int score);
    void Unlock(std::int64_t eventId, std::int64_t accountId, const std::string& claimId = {});
    void MarkTournamentClaimed(std::int64_t eventId, std::int64_t accountId, const std::string& claimId = {});
    /// Of these sends, those of the account's end claims of tournaments that were granted, however long ago.
    std::vector<std::string> GrantedTournamentClaims(std::int64_t accountId, const std::vector<std::string>& claimIds);
    std::vector<TournamentRecord> Group(std::int64_t eventId, int group);
    std::vector<TournamentRecord> Champions(std::int64_t eventId);
    /// Players whom a test or a person made champions of the next tournaments.
    void SetChampion(std::int64_t accountId, bool champion);
    bool IsNamedChampion(std::int64_t accountId);

    std::optional<RaceEntry> Entry(std::int64_t raceId, std::int64_t accountId);
    void Join(std::int64_t raceId, std::int64_t accountId, std::int64_t now);
    void AddRaceScore(std::int64_t raceId, std::int64_t accountId, int score, std::int64_t now);
    void MarkRaceClaimed(std::int64_t raceId, std::int64_t accountId, const std::string& claimId = {});
    /// Of these sends, those of the account's race claims that were granted, however long ago.
    std::vector<std::string> GrantedRaceClaims(std::int64_t accountId, const std::vector<std::string>& claimIds);
    std::vector<RaceEntry> Racers(std::int64_t raceId);

    /// The simulated players, to stand on the boards; empty on a server without bots.
    std::vector<std::int64_t> BotAccounts();

private:
    void AddColumn(const char* table, const char* column);

    Database& database_;
};

}  // namespace devserver
