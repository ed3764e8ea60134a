/*
 * Keeps a score board for each level key (restaurant, tier and level) and serves it as a global,
 * team or friends' view. Those three routes first call SeedBotScores, so that bots' scores are
 * stored before the board is read, then turn the store's scores into member rows through Rows. The
 * add routes pass players' scores to the same Offer that the bots use, so both kinds share one
 * board. The route for the player's own score reads the store without seeding.
 */
#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

constexpr int kGlobalRows = 50;
constexpr int kReplayTier = 99;

LevelKey ReadKey(const Request& request) {
    return {IntField(request, "rest_id"), IntField(request, "tier"), IntField(request, "level")};
}

// Bots play every level that someone asks about, each as well as a draw of its own lets it: the same level always
// gives the same scores, so a board looks the same from every device.
void SeedBotScores(Store& store, const LevelKey& key) {
    // Once the level counts as played, later views skip the loop over the bots.
    if (store.highScores.Played(key)) return;
    // Selecting from a missing table is an SQL error, so the schema is asked first; without a bots
    // table the board simply gets no bots.
    if (store.database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'bots'").empty()) return;
    // The replay tier is scored as tier 3, and a negative tier as 0. The draw below uses this
    // adjusted tier too, so a bot gets the same score on tiers 99 and 3 of a level.
    const int tier = key.tier == kReplayTier ? 3 : std::max(key.tier, 0);
    // Level 10 on tier 2 gives 300 + 450 + 500 = 1250.
    const int base = 300 + 45 * std::max(key.level, 1) + 250 * tier;
    for (const auto& row : store.database.Run("SELECT account FROM bots ORDER BY account")) {
        const std::int64_t account = Strings::ParseLong(row[0]);
        // The draw depends on nothing but the account and the level key, with no clock or random
        // source, which is what makes the scores repeatable. The arithmetic is unsigned, so
        // overflow wraps in a defined way. Changing a constant changes the scores of boards seeded
        // afterwards, but not those already stored.
        std::uint64_t draw = static_cast<std::uint64_t>(account) * 0x9E3779B97F4A7C15ull ^
                             static_cast<std::uint64_t>(key.restId) * 0xC2B2AE3D27D4EB4Full ^
                             static_cast<std::uint64_t>(tier) * 0x165667B19E3779F9ull ^
                             static_cast<std::uint64_t>(key.level) * 0x27D4EB2F165667C5ull;
        // Folding the high bits down matters because the test that follows looks at the lowest two
        // bits alone.
        draw ^= draw >> 29;
        draw *= 0xBF58476D1CE4E5B9ull;
        draw ^= draw >> 32;
        // One bot in four has not played the level.
        if (draw % 4 == 0) continue;
        // The shift leaves out the bits that decided the skip above. Scores run from base / 2 to
        // just under one and a half times base: for 1250, from 625 to 1874.
        const int score = base / 2 + static_cast<int>((draw >> 8) % static_cast<std::uint64_t>(base));
        store.highScores.Offer(account, key, score);
    }
}

Json ScoreRow(Store& store, std::int64_t accountId, int score) {
    Json row = MemberJson(store, accountId);
    row["score"] = score;
    return row;
}

Json Rows(Store& store, const std::vector<LevelScore>& scores) {
    Json rows = Json::MakeArray();
    for (const LevelScore& entry : scores) rows.Append(ScoreRow(store, entry.accountId, entry.score));
    return rows;
}

}  // namespace

// The player is the token's; the form's level key only says which board. Players' scores come in through the add
// routes, keeping the best of each.
void AddHighScoreRoutes(Api& api) {
    Store& store = api.store;
    api.ForPlayer("/apix/highscore_level_get_global", [&store](const Request& request, const Session& session) {
        const LevelKey key = ReadKey(request);
        SeedBotScores(store, key);
        const std::optional<int> mine = store.highScores.Best(session.accountId, key);
        Json me = ScoreRow(store, session.accountId, mine.value_or(0));
        // Three scores above the player's make rank 4. Rank 0 means no score yet, which tells it
        // apart from a real score of 0. The player's row is sent separately, so it is there even
        // when the top rows don't include it.
        me["rank"] = mine ? store.highScores.CountAbove(key, *mine) + 1 : 0;
        return Accepted({{"me", std::move(me)}, {"global", Rows(store, store.highScores.Top(key, kGlobalRows))}});
    });
    api.ForPlayer("/apix/highscore_level_get_team", [&store](const Request& request, const Session& session) {
        const LevelKey key = ReadKey(request);
        SeedBotScores(store, key);
        // This stays empty for a player without a team.
        std::vector<std::int64_t> members;
        if (const auto member = store.teams.MemberOf(session.accountId)) {
            for (const Member& mate : store.teams.Members(member->teamId)) members.push_back(mate.accountId);
        }
        return Accepted(Rows(store, store.highScores.Of(members, key)));
    });
    // The player and the friends the player's social sign-in uploaded, each once they have a score.
    api.ForPlayer("/apix/highscore_level_get_friend", [&store](const Request& request, const Session& session) {
        const LevelKey key = ReadKey(request);
        SeedBotScores(store, key);
        std::vector<std::int64_t> players = store.friends.FriendsOf(session.accountId);
        players.push_back(session.accountId);
        return Accepted(Rows(store, store.highScores.Of(players, key)));
    });
    api.ForPlayer("/apix/highscore_level_get_me", [&store](const Request& request, const Session& session) {
        return Accepted({{"score", store.highScores.Best(session.accountId, ReadKey(request)).value_or(0)}});
    });
    api.ForPlayer("/apix/highscore_level_add", [&store](const Request& request, const Session& session) {
        const LevelKey key = ReadKey(request);
        const int score = IntField(request, "score");
        if (score < 0) throw Refusal("a score is never negative");
        store.highScores.Offer(session.accountId, key, score);
        // The score sent back is the stored best, not necessarily the one just offered: after a
        // best of 900, sending 700 answers 900.
        return Accepted({{"rest_id", key.restId},
                         {"tier", key.tier},
                         {"level", key.level},
                         {"score", store.highScores.Best(session.accountId, key).value_or(score)}});
    });
    api.ForPlayer("/apix/highscore_level_add_multi", [&store](const Request& request, const Session& session) {
        Json entries;
        try {
            // A missing field counts as an empty list, and a parse error becomes a Refusal like
            // the other bad input here.
            entries = Json::Parse(request.HasField("scores") ? request.Field("scores") : "[]");
        } catch (const JsonError&) {
            throw Refusal("scores is not a list");
        }
        if (!entries.IsArray()) throw Refusal("scores is not a list");
        Json updated = Json::MakeArray();
        for (const Json& entry : entries.Items()) {
            // A malformed or negative entry is skipped by itself, so it doesn't cost the player
            // the other scores in the batch.
            if (!entry["resId"].IsNumber() || !entry["levelStage"].IsNumber() || !entry["levelId"].IsNumber() ||
                !entry["coinEarn"].IsNumber() || entry["coinEarn"].AsInt() < 0) {
                continue;
            }
            const LevelKey key{entry["resId"].AsInt(), entry["levelStage"].AsInt(), entry["levelId"].AsInt()};
            // Entries go back just as they were sent, and those for which Offer returns false are
            // left out.
            if (store.highScores.Offer(session.accountId, key, entry["coinEarn"].AsInt())) updated.Append(entry);
        }
        return Accepted({{"data", std::move(updated)}});
    });
}

}  // namespace devserver
