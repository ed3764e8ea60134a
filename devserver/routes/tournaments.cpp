/*
 * Runs tournaments that follow one another without a pause, with the running one and its dates
 * worked out from the clock alone. A player's record is created by UserRest, gathers score through
 * AddMulti, is unlocked by ClaimUnlock once the score suffices, and after the end is settled by
 * ClaimReward; each step refuses a player who has not passed the one before. Boards are built anew
 * at each request from stored records and computed bots, then sorted. The records live in
 * store_.competitions; TournamentRoutes keeps no changing state of its own.
 */
#include <cmath>

#include "devserver/routes/routes.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// One tournament every three days on the server's clock, each counting the next kind of play. Its id is the index of
// its period, so the schedule needs no storage.
constexpr std::int64_t kOrigin = 1577836800;  // 2020/01/01 00:00:00 UTC
// 259200 seconds. Stored records name their tournament by id, so another origin or length would
// move the dates of tournaments already played.
constexpr std::int64_t kPeriodSeconds = 3 * 24 * 3600;
// Both the length of the cycle and the size of kJoinRequire. Raised without new numbers there, it
// would leave the added kinds a requirement of 0.
constexpr int kKinds = 12;
// How far back RewardEvents looks. ClaimReward sets no such limit.
constexpr int kEndedOffered = 3;
constexpr int kChampionBots = 45;
constexpr int kChampionPage = 20;
constexpr int kHighestRestaurant = 40;
// More than any won level adds to one tournament.
constexpr int kMaxScore = 100000;
// Used when the store has no bot accounts: the bots then get ids counted from here by their seed.
constexpr std::int64_t kFirstBotId = 900001;

// What a player must reach to claim the join reward, by kind: likes, dishes, coins...
constexpr int kJoinRequire[kKinds] = {20, 60, 1500, 10, 40, 20, 3, 300, 300, 3, 3, 3};

std::int64_t Now() {
    return static_cast<std::int64_t>(std::floor(Scheduler::Now()));
}

std::string TimeText(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToString("yyyy/MM/dd HH:mm:ss");
}

// Derives the whole schedule from the id, which must be 1 or more: with 0, CountBy would give 0
// and JoinRequire would read before the start of its table.
struct Tournament {
    std::int64_t id = 0;

    std::int64_t Start() const { return kOrigin + (id - 1) * kPeriodSeconds; }
    std::int64_t End() const { return Start() + kPeriodSeconds; }
    // Kinds run from 1 to 12 and start over: id 12 counts kind 12, id 13 kind 1.
    int CountBy() const { return static_cast<int>((id - 1) % kKinds) + 1; }
    int JoinRequire() const { return kJoinRequire[CountBy() - 1]; }
    // The start is included and the end is not, so in the second where two tournaments meet only
    // the later one runs.
    bool Running(std::int64_t now) const { return Start() <= now && now < End(); }
};

// Ids start at 1: 300000 seconds after the origin the division gives 1, so tournament 2 is
// running. The clock must stand at or after kOrigin.
Tournament RunningTournament(std::int64_t now) {
    return {(now - kOrigin) / kPeriodSeconds + 1};
}

Json Item(const char* type, int quantity, const char* icon) {
    Json item = Json::MakeObject();
    item["type"] = type;
    item["quantity"] = quantity;
    item["icon"] = icon;
    // The string_view compares the letters; == on two plain pointers would compare addresses.
    if (std::string_view(type) == "COIN") item["resId"] = -1;
    return item;
}

// Returns the list as JSON text, and an amount of 0 leaves its item out: 40, 2000 and 0 give gems
// and coins but no booster entry.
std::string Rewards(int gems, int coins, int boosters) {
    Json items = Json::MakeArray();
    if (gems > 0) items.Append(Item("GEM", gems, "Gem"));
    if (coins > 0) items.Append(Item("COIN", coins, "coin_default"));
    if (boosters > 0) items.Append(Item("MONEY_MAKER", boosters, "money_maker_booster"));
    return items.Write();
}

// Covers the ranks from one bound to the other, both included. The tables below fill the fields by
// position, so a field moved or inserted here shifts their numbers.
struct Tier {
    int from, to, group;
    bool first, end;
    int gems, coins, boosters, allBoost;
};

// The group boards: a winner, the podium, the top ten and the rest; the champion league pays more. No tier is marked as
// every booster: the game's bubble for such a gift tells only its gems and hearts, and the claim pays only the listed
// items, so a winner's coins would go untold.
// A group's title goes before the row of its first tier, so a group of many ranks has a tier for its first rank,
// one for the middle and one for its last.
constexpr Tier kGroupTiers[] = {
    {1, 1, 1, true, true, 40, 2000, 0, 0},  {2, 2, 2, true, false, 25, 1200, 2, 0},
    {3, 3, 2, false, true, 15, 900, 1, 0},  {4, 4, 3, true, false, 5, 600, 0, 0},
    {5, 9, 3, false, false, 5, 600, 0, 0},  {10, 10, 3, false, true, 5, 600, 0, 0},
    {11, 11, 4, true, false, 3, 300, 0, 0}, {12, 29, 4, false, false, 3, 300, 0, 0},
    {30, 30, 4, false, true, 3, 300, 0, 0},
};
// The league has no titles; its rows only take the reward of their rank.
constexpr Tier kChampionTiers[] = {
    {1, 1, 1, true, true, 120, 5000, 0, 0},
    {2, 3, 2, true, true, 60, 3000, 3, 0},
    {4, 10, 3, true, true, 30, 1500, 0, 0},
    {11, 100, 4, true, true, 10, 800, 0, 0},
};

// A bot's score grows through the tournament at its own pace, the same at every asking.
int BotScore(const Tournament& tournament, std::int64_t seed, std::int64_t now) {
    // Held between start and end, so a bot has 0 before the tournament and keeps its final score
    // after it.
    const double hours =
        static_cast<double>(std::clamp(now, tournament.Start(), tournament.End()) - tournament.Start()) / 3600.0;
    // Depends on the seed and the tournament only, so bots differ from one another and between
    // tournaments with nothing stored.
    const std::uint64_t mixed = static_cast<std::uint64_t>(seed * 2654435761u + tournament.id * 40503u);
    // Between 0.02 and just under 0.1 of the join requirement for each hour. In tournament 1,
    // which requires 20, seed 0 mixes to 40503, so 503 of 1000 and a pace of 0.06024; after 72
    // hours the bot has 86.
    const double pace = 0.02 + static_cast<double>(mixed % 1000) / 1000.0 * 0.08;
    return static_cast<int>(std::floor(hours * pace * tournament.JoinRequire()));
}

struct Row {
    std::int64_t userId;
    int score;
};

// The rows must be sorted already: a rank is the place in the whole list, so a page that starts at
// index 20 begins with rank 21. A start past the end gives an empty list.
Json RowsJson(const std::vector<Row>& rows, size_t from, size_t count) {
    Json list = Json::MakeArray();
    for (size_t i = from; i < rows.size() && i < from + count; ++i) {
        Json row = Json::MakeObject();
        row["user_id"] = rows[i].userId;
        row["score"] = rows[i].score;
        row["rank"] = static_cast<int>(i) + 1;
        list.Append(std::move(row));
    }
    return list;
}

// Equal scores keep the order in which they were added. The boards add players before bots, so a
// player wins a tie with a bot.
void SortRows(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.score > b.score; });
}

class TournamentRoutes {
public:
    TournamentRoutes(Store& store, bool running) : store_(store), running_(running) {}

    // With running_ off the list is empty. The other handlers do not look at that flag.
    Json Current(const Request&, const Session&) {
        Json list = Json::MakeArray();
        if (running_) list.Append(EventJson(RunningTournament(Now())));
        return Accepted(std::move(list));
    }

    Json EventInfo(const Request& request, const Session&) { return Accepted(EventJson(Known(request))); }

    // Creates the record with the restaurant the game proposes; a champion plays the league's restaurant, the same.
    Json UserRest(const Request& request, const Session& session) {
        const std::int64_t now = Now();
        const Tournament tournament = Known(request);
        // A record that exists is returned as it is, whatever restaurant the form names now. The
        // restaurant and the place in the league are settled by the first call.
        auto record = store_.competitions.Record(tournament.id, session.accountId);
        if (!record) {
            // After the end no record is made, and the answer is an empty object, not a refusal.
            if (!tournament.Running(now)) return Accepted(Json::MakeObject());
            const int restId = IntField(request, "rest_id");
            if (restId < 1 || restId > kHighestRestaurant) throw Refusal("no such restaurant");
            record = store_.competitions.CreateRecord(tournament.id, session.accountId, restId,
                                                      IsChampion(tournament, session.accountId));
        }
        return Accepted(RecordJson(*record));
    }

    // The unlocked mark set here puts the player on the group's board and lets the final reward
    // fall due, so it can be set only while the tournament runs.
    Json ClaimUnlock(const Request& request, const Session& session) {
        const Tournament tournament = Running(request);
        const auto record = store_.competitions.Record(tournament.id, session.accountId);
        if (!record) throw Refusal("the player has no record in this tournament");
        // The answer carries the id of the claim that was granted, by which a device that asks
        // again can tell its own.
        if (record->unlocked) throw ClaimedAlready("the join reward was claimed already", record->unlockClaim);
        if (record->score < tournament.JoinRequire()) throw Refusal("the join score is not reached yet");
        store_.competitions.Unlock(tournament.id, session.accountId, ClaimIdField(request));
        return Accepted();
    }

    // Every entry must name the running tournament, in which the player has a record, with a score from 1 to the
    // bound; a list with any other entry is refused whole.
    Json AddMulti(const Request& request, const Session& session) {
        const Json entries = ParseStrictJson(request.Field("list_score"));
        if (!entries.IsArray() || entries.Size() == 0) throw Refusal("list_score is not a list of scores");
        // One reading of the clock judges the whole list, even if the tournament ends while it is
        // checked.
        const std::int64_t now = Now();
        std::vector<std::pair<std::int64_t, int>> booked;
        for (const Json& entry : entries.Items()) {
            if (!entry.IsObject() || !entry["event_id"].IsNumber() || !entry["score"].IsNumber()) {
                throw Refusal("a score is malformed");
            }
            const std::int64_t eventId = entry["event_id"].AsLong();
            const std::int64_t score = entry["score"].AsLong();
            if (score < 1 || score > kMaxScore) throw Refusal("a score is out of bounds");
            if (!Tournament{eventId}.Running(now) || eventId < 1) throw Refusal("a tournament is not running");
            if (!store_.competitions.Record(eventId, session.accountId)) throw Refusal("the player has not joined");
            booked.emplace_back(eventId, static_cast<int>(score));
        }
        // Booked only after the last entry has passed: with scores of 5 and 0, the 0 refuses the
        // list and the 5 is not added either. Several entries for one tournament are added one by
        // one.
        for (const auto& [eventId, score] : booked)
            store_.competitions.AddTournamentScore(eventId, session.accountId, score);
        return Accepted();
    }

    // A champion gets an empty list, as their board is the league's. A player who has not unlocked
    // yet sees the group without themselves.
    Json LeaderBoard(const Request& request, const Session& session) {
        const Tournament tournament = Known(request);
        const auto record = store_.competitions.Record(tournament.id, session.accountId);
        if (!record || record->champion) return Accepted(Json::MakeArray());
        return Accepted(RowsJson(GroupRows(tournament, record->group), 0, Competitions::kGroupSize));
    }

    Json Champions(const Request& request, const Session&) {
        const Tournament tournament = Known(request);
        const int page = IntField(request, "page");
        // Tested before the cast to size_t, which would turn a negative page into a huge start.
        // Pages count from 0, so page 1 holds ranks 21 to 40.
        if (page < 0) throw Refusal("no such page");
        const auto rows = ChampionRows(tournament);
        return Accepted(RowsJson(rows, static_cast<size_t>(page) * kChampionPage, kChampionPage));
    }

    // Rank 0 says that the player is not in the league. The rank is taken from the same sorted
    // list that Champions pages through, so the two agree.
    Json ChampionMe(const Request& request, const Session& session) {
        const Tournament tournament = Known(request);
        Json row = Json::MakeObject();
        row["user_id"] = session.accountId;
        row["score"] = 0;
        row["rank"] = 0;
        const auto rows = ChampionRows(tournament);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].userId != session.accountId) continue;
            row["score"] = rows[i].score;
            row["rank"] = static_cast<int>(i) + 1;
        }
        return Accepted(std::move(row));
    }

    Json RewardConfig(const Request& request, const Session&) {
        // Called for its refusal alone, since the tiers are the same for each tournament. Rank 20
        // in a group, for example, falls in the tier from 12 to 29, with 3 gems and 300 coins.
        Known(request);
        Json tiers = Json::MakeArray();
        for (const Tier& tier : kGroupTiers) tiers.Append(TierJson(tier, false));
        for (const Tier& tier : kChampionTiers) tiers.Append(TierJson(tier, true));
        return Accepted(std::move(tiers));
    }

    Json RewardEvents(const Request&, const Session& session) {
        const Tournament running = RunningTournament(Now());
        Json ids = Json::MakeArray();
        // Beside the list, the granted send of each one offered that is claimed, for a device whose answer was lost.
        Json claims = Json::MakeObject();
        // The latest to end comes first: with 10 running, it looks at 9, 8 and 7. In the first few
        // tournaments the bound of 1 stops it sooner.
        for (std::int64_t id = running.id - 1; id >= 1 && id >= running.id - kEndedOffered; --id) {
            if (IsDue(id, session.accountId)) ids.Append(id);
            const auto record = store_.competitions.Record(id, session.accountId);
            if (record && record->claimed && !record->claim.empty()) claims[std::to_string(id)] = record->claim;
        }
        Json reply = Accepted(std::move(ids));
        reply["claims"] = std::move(claims);
        return reply;
    }

    // The store keeps every grant, so a device whose claim left the list of due ones learns whether it was its own.
    Json Claims(const Request& request, const Session& session) {
        return GrantedAnswer(store_.competitions.GrantedTournamentClaims(session.accountId, ClaimIdsField(request)));
    }

    Json ClaimReward(const Request& request, const Session& session) {
        const Tournament tournament = Known(request);
        if (tournament.Running(Now())) throw Refusal("the tournament is still running");
        const auto record = store_.competitions.Record(tournament.id, session.accountId);
        // Must come before IsDue, which is false for a claimed record as well and would refuse
        // without the id of the granted claim.
        if (record && record->claimed) throw ClaimedAlready("the reward was claimed already", record->claim);
        if (!IsDue(tournament.id, session.accountId)) throw Refusal("no reward is due for this tournament");
        store_.competitions.MarkTournamentClaimed(tournament.id, session.accountId, ClaimIdField(request));
        return Accepted();
    }

    // Any value but 1 takes the name away again. It belongs to the account and not to one
    // tournament.
    Json SetChampion(const Request& request, const Session& session) {
        store_.competitions.SetChampion(session.accountId, IntField(request, "champion") == 1);
        return Accepted();
    }

private:
    // Later tournaments are refused as well as ids below 1, which JoinRequire could not look up.
    Tournament Known(const Request& request) {
        const Tournament tournament{IntField(request, "event_id")};
        if (tournament.id < 1 || tournament.id > RunningTournament(Now()).id) throw Refusal("no such tournament");
        return tournament;
    }

    Tournament Running(const Request& request) {
        const Tournament tournament = Known(request);
        if (!tournament.Running(Now())) throw Refusal("the tournament has ended");
        return tournament;
    }

    // The winner of a group of the tournament before, or a player named one.
    bool IsChampion(const Tournament& tournament, std::int64_t accountId) {
        // A named champion passes without having played the tournament before.
        if (store_.competitions.IsNamedChampion(accountId)) return true;
        const Tournament previous{tournament.id - 1};
        if (previous.id < 1) return false;
        const auto record = store_.competitions.Record(previous.id, accountId);
        // One who played the last tournament in the league is not carried over and must win a
        // group again. Without the unlock there is no place in GroupRows, so no win either.
        if (!record || record->champion || !record->unlocked) return false;
        // The tournament before has ended, so its bots have their final scores. If a bot comes
        // first, the group yields no champion.
        const auto rows = GroupRows(previous, record->group);
        return !rows.empty() && rows.front().userId == accountId;
    }

    // Does not ask whether the tournament has ended, so callers must: RewardEvents starts below
    // the running id, and ClaimReward refuses a running one first.
    bool IsDue(std::int64_t eventId, std::int64_t accountId) {
        const auto record = store_.competitions.Record(eventId, accountId);
        return record && record->unlocked && !record->claimed;
    }

    std::vector<Row> GroupRows(const Tournament& tournament, int group) {
        const std::int64_t now = Now();
        std::vector<Row> rows;
        for (const TournamentRecord& record : store_.competitions.Group(tournament.id, group)) {
            if (record.unlocked) rows.push_back({record.accountId, record.score});
        }
        const std::vector<std::int64_t> bots = store_.competitions.BotAccounts();
        // Bots take the places that unlocked players leave. They are counted from 0, so as players
        // come in the last bots go first and the others keep their ids and scores.
        for (int i = 0; static_cast<int>(rows.size()) < Competitions::kGroupSize; ++i) {
            // Each group has its own run of seeds, so its bots score differently from those of
            // other groups. With fewer accounts than seeds, the accounts are used in turn again.
            const std::int64_t seed = group * Competitions::kGroupSize + i;
            const std::int64_t id = bots.empty() ? kFirstBotId + seed : bots[seed % bots.size()];
            rows.push_back({id, BotScore(tournament, seed, now)});
        }
        SortRows(rows);
        return rows;
    }

    // Unlike a group's board, this one does not ask for the unlock: a champion is listed as soon
    // as the record exists.
    std::vector<Row> ChampionRows(const Tournament& tournament) {
        const std::int64_t now = Now();
        std::vector<Row> rows;
        for (const TournamentRecord& record : store_.competitions.Champions(tournament.id)) {
            rows.push_back({record.accountId, record.score});
        }
        const std::vector<std::int64_t> bots = store_.competitions.BotAccounts();
        // The 45 bots are added whatever the number of players, so the league grows with each
        // champion, while a group is only filled up.
        for (int i = 0; i < kChampionBots; ++i) {
            const std::int64_t seed = 10000 + i;
            const std::int64_t id = bots.empty() ? kFirstBotId + seed : bots[static_cast<size_t>(i) % bots.size()];
            // Doubled to make the league harder than a group: a bot that would have 86 there has
            // 172 here.
            rows.push_back({id, BotScore(tournament, seed, now) * 2});
        }
        SortRows(rows);
        return rows;
    }

    static Json EventJson(const Tournament& tournament) {
        Json event = Json::MakeObject();
        event["id"] = tournament.id;
        event["time_from"] = TimeText(tournament.Start());
        event["time_to"] = TimeText(tournament.End());
        event["count_by"] = tournament.CountBy();
        event["event_name"] = "Tournament " + std::to_string(tournament.id);
        event["join_require"] = tournament.JoinRequire();
        event["join_reward"] = Rewards(10, 500, 1);
        event["has_all_boost"] = 0;
        return event;
    }

    // The claim_id is sent only for an unlocked record that has one, so a device that lost the
    // answer to its unlock can find out whether that claim was granted.
    static Json RecordJson(const TournamentRecord& record) {
        Json json = Json::MakeObject();
        json["rest_id"] = record.restId;
        json["event_id"] = record.eventId;
        json["is_first"] = 0;
        json["score"] = record.score;
        json["unlocked"] = record.unlocked ? 1 : 0;
        json["is_champions"] = record.champion ? 1 : 0;
        json["champion_rest"] = record.restId;
        if (record.unlocked && !record.unlockClaim.empty()) json["claim_id"] = record.unlockClaim;
        return json;
    }

    static Json TierJson(const Tier& tier, bool champion) {
        Json row = Json::MakeObject();
        row["rank_from"] = tier.from;
        row["rank_to"] = tier.to;
        row["reward_gift"] = Rewards(tier.gems, tier.coins, tier.boosters);
        row["has_all_boost"] = tier.allBoost;
        row["group_rank"] = tier.group;
        row["group_is_first"] = tier.first ? 1 : 0;
        row["group_is_end"] = tier.end ? 1 : 0;
        row["is_champions"] = champion ? 1 : 0;
        return row;
    }

    Store& store_;
    // Off, the schedule holds nothing.
    const bool running_;
};

}  // namespace

// The paths are bound whether or not options.competitions is set. The handlers share one object
// through copies of the pointer, and api.store must outlive them.
void AddTournamentRoutes(Api& api, const Options& options) {
    auto routes = std::make_shared<TournamentRoutes>(api.store, options.competitions);
    const auto add = [&](const std::string& name, Json (TournamentRoutes::*handler)(const Request&, const Session&)) {
        api.ForPlayer("/apix/event_ct_" + name, [routes, handler](const Request& request, const Session& session) {
            return ((*routes).*handler)(request, session);
        });
    };
    add("get_current", &TournamentRoutes::Current);
    add("get_event_info", &TournamentRoutes::EventInfo);
    add("set_get_user_rest", &TournamentRoutes::UserRest);
    add("set_claim_unlock", &TournamentRoutes::ClaimUnlock);
    add("add_multi", &TournamentRoutes::AddMulti);
    add("get_leaderboard", &TournamentRoutes::LeaderBoard);
    add("get_leaderboard_champions", &TournamentRoutes::Champions);
    add("get_leaderboard_champion_me", &TournamentRoutes::ChampionMe);
    add("get_reward_config", &TournamentRoutes::RewardConfig);
    add("get_reward_events", &TournamentRoutes::RewardEvents);
    add("claim_reward_event", &TournamentRoutes::ClaimReward);
    add("get_claims", &TournamentRoutes::Claims);
    // Not the game's: makes the player a champion of the tournaments whose record is made after.
    api.ForPlayer("/dev/event_ct_champion", [routes](const Request& request, const Session& session) {
        return routes->SetChampion(request, session);
    });
}

}  // namespace devserver
