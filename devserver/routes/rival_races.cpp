/*
 * Runs the rival races: which are on, who joined, the scores, the boards and the rewards. Nothing
 * about the schedule is stored; Race works it out from the clock or from a race's id, and the
 * store keeps only the entries of the players. A player has to join before scores are taken, and
 * can claim once the race has ended with a score above zero. Boards are built anew for each
 * request from the stored entries and computed bots, so the same race at the same moment gives the
 * same bots.
 */
#include <cmath>

#include "devserver/routes/routes.h"
#include "engine/core/date_time.h"

namespace devserver {
namespace {

using namespace engine;

// Three kinds of race, each on a two-day period of its own, staggered by sixteen hours so that they end apart. A
// race's id tells its kind and period, so the schedule needs no storage.
constexpr std::int64_t kOrigin = 1577836800;  // 2020/01/01 00:00:00 UTC
constexpr std::int64_t kPeriodSeconds = 2 * 24 * 3600;
// Three kinds at sixteen hours make up the 48 hours of a period, so some race starts every sixteen
// hours without a gap or an overlap in the pattern.
constexpr std::int64_t kStaggerSeconds = 16 * 3600;
constexpr int kKinds = 3;
// Both the number of rows that bots fill a board up to and the number of rows that the board
// sends.
constexpr int kBoardSize = 30;
constexpr int kEndedOffered = 2;
// More than any won level adds to one race.
constexpr int kMaxScore = 1000;
constexpr std::int64_t kFirstBotId = 950001;

// Cut to whole seconds, the unit of the schedule and of the stored times.
std::int64_t Now() {
    return static_cast<std::int64_t>(std::floor(Scheduler::Now()));
}

std::string TimeText(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToString("yyyy/MM/dd HH:mm:ss");
}

// A kind and the number of its two-day period, from which id, start and end all follow. Changing
// the origin, the period or the number of kinds would give the ids already stored another meaning.
struct Race {
    std::int64_t period = 0;
    int kind = 0;

    // Period 10 of kind 2 has the id 10 * 3 + 2 + 1 = 33, and OfId turns 33 back through 32 / 3 =
    // 10 and 32 % 3 = 2. Ids start at 1.
    std::int64_t Id() const { return period * kKinds + kind + 1; }
    std::int64_t Start() const { return kOrigin + kind * kStaggerSeconds + period * kPeriodSeconds; }
    std::int64_t End() const { return Start() + kPeriodSeconds; }
    // The end is not part of the race: in that second the next period of the same kind is already
    // running.
    bool Running(std::int64_t now) const { return Start() <= now && now < End(); }

    // Needs an id of at least 1, which callers check first. An id of 0 would give the kind -1.
    static Race OfId(std::int64_t id) { return {(id - 1) / kKinds, static_cast<int>((id - 1) % kKinds)}; }
    // 100 hours after the origin, kind 1 gives (100 - 16) / 48 = 1, a race from hour 64 to hour
    // 112. The division rounds towards zero, so this holds only for times from the first start of
    // the kind on.
    static Race RunningOf(int kind, std::int64_t now) {
        return {(now - kOrigin - kind * kStaggerSeconds) / kPeriodSeconds, kind};
    }
};

Json Item(const char* type, int quantity, const char* icon) {
    Json item = Json::MakeObject();
    item["type"] = type;
    item["quantity"] = quantity;
    item["icon"] = icon;
    // Compared as a string_view because == on two char pointers would compare addresses.
    if (std::string_view(type) == "COIN") item["resId"] = -1;
    return item;
}

// A range of ranks, both ends included, and what each rank in it gets.
struct Tier {
    int from, to, giftId, gems, coins, boosters;
};

// The ranges join without gaps from 1 to 30, the size of the board. They are the same for each
// kind of race.
constexpr Tier kTiers[] = {
    {1, 1, 2, 30, 1500, 2}, {2, 2, 1, 20, 1000, 1}, {3, 3, 1, 10, 800, 1},
    {4, 10, 0, 5, 500, 1},  {11, 30, 0, 2, 200, 0},
};

// Returns the list as JSON text, since "reward_gift" carries a text. A quantity of zero adds no
// item: ranks 11 to 30 get gems and coins but no booster entry.
std::string Rewards(const Tier& tier) {
    Json items = Json::MakeArray();
    if (tier.gems > 0) items.Append(Item("GEM", tier.gems, "Gem"));
    if (tier.coins > 0) items.Append(Item("COIN", tier.coins, "coin_default"));
    if (tier.boosters > 0) items.Append(Item("FLASH_FRY", tier.boosters, "flash_fry_booster"));
    return items.Write();
}

struct Row {
    std::int64_t userId;
    int score;
    std::int64_t updated;
};

// One object answers all the race routes. It holds no race state of its own, only the store and
// the switch, so each answer is worked out from the store and the clock.
class RaceRoutes {
public:
    RaceRoutes(Store& store, bool running) : store_(store), running_(running) {}

    Json Current(const Request&, const Session& session) {
        const std::int64_t now = Now();
        Json races = Json::MakeArray();
        // With the switch off the loop never starts and the game gets an empty list.
        for (int kind = 0; running_ && kind < kKinds; ++kind) {
            races.Append(RaceJson(Race::RunningOf(kind, now), session.accountId));
        }
        return Accepted(std::move(races));
    }

    Json RewardConfig(const Request&, const Session&) {
        Json tiers = Json::MakeArray();
        int id = 0;
        for (int kind = 0; kind < kKinds; ++kind) {
            for (const Tier& tier : kTiers) {
                Json row = Json::MakeObject();
                // Numbers run on across the kinds: with five tiers each, kind 0 has 1 to 5 and
                // kind 1 starts at 6.
                row["id"] = ++id;
                row["reward_gift"] = Rewards(tier);
                row["rank_from"] = tier.from;
                row["rank_to"] = tier.to;
                row["gift_id"] = tier.giftId;
                row["event_type"] = kind;
                tiers.Append(std::move(row));
            }
        }
        return Accepted(std::move(tiers));
    }

    Json RewardEvents(const Request&, const Session& session) {
        const std::int64_t now = Now();
        Json ids = Json::MakeArray();
        // Beside the list, the granted send of each one offered that is claimed, for a device whose answer was lost.
        Json claims = Json::MakeObject();
        for (int kind = 0; kind < kKinds; ++kind) {
            const Race running = Race::RunningOf(kind, now);
            // Goes back from the race before the running one. If period 5 is running, 4 and 3 are
            // looked at; the test against 0 stops it at the first period of the schedule.
            for (std::int64_t period = running.period - 1; period >= 0 && period >= running.period - kEndedOffered;
                 --period) {
                const Race race{period, kind};
                if (IsDue(race, session.accountId)) ids.Append(race.Id());
                const auto entry = store_.competitions.Entry(race.Id(), session.accountId);
                if (entry && entry->claimed && !entry->claim.empty()) claims[std::to_string(race.Id())] = entry->claim;
            }
        }
        Json reply = Accepted(std::move(ids));
        reply["claims"] = std::move(claims);
        return reply;
    }

    Json EventInfo(const Request& request, const Session& session) {
        return Accepted(RaceJson(Known(request), session.accountId));
    }

    Json GetJoin(const Request& request, const Session& session) {
        const Race race = Known(request);
        Json data = Json::MakeObject();
        data["is_join_event"] = store_.competitions.Entry(race.Id(), session.accountId) ? 1 : 0;
        return Accepted(std::move(data));
    }

    Json SetJoin(const Request& request, const Session& session) {
        const Race race = Known(request);
        // Known has already refused races that are still to come, so one that is not running here
        // has ended.
        if (!race.Running(Now())) throw Refusal("the race has ended");
        store_.competitions.Join(race.Id(), session.accountId, Now());
        return Accepted();
    }

    Json LeaderBoard(const Request& request, const Session&) {
        const Race race = Known(request);
        const auto rows = Board(race);
        Json list = Json::MakeArray();
        // Every player who joined is in the rows, so there can be more than thirty; the list is
        // cut, the ranks are not changed.
        for (size_t i = 0; i < rows.size() && i < kBoardSize; ++i)
            list.Append(RowJson(rows[i], static_cast<int>(i) + 1));
        return Accepted(std::move(list));
    }

    Json LeaderBoardMe(const Request& request, const Session& session) {
        const Race race = Known(request);
        const auto rows = Board(race);
        // Searches past the thirty rows of the public board, so a player at rank 45 still learns
        // that rank. One who has not joined gets an empty text as data.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].userId == session.accountId) return Accepted(RowJson(rows[i], static_cast<int>(i) + 1));
        }
        return Accepted(Json(""));
    }

    // Each entry must name a running race that the player joined, with a score from 1 to the bound; a list with any
    // other entry is refused whole, so that nothing of it is counted twice when the game sends it again.
    Json AddMulti(const Request& request, const Session& session) {
        const Json entries = ParseStrictJson(request.Field("list_score"));
        if (!entries.IsArray() || entries.Size() == 0) throw Refusal("list_score is not a list of scores");
        // Read once, so that a race ending during the loop cannot pass for one entry and fail for
        // the next.
        const std::int64_t now = Now();
        std::vector<std::pair<std::int64_t, int>> booked;
        for (const Json& entry : entries.Items()) {
            if (!entry.IsObject() || !entry["event_id"].IsNumber() || !entry["score"].IsNumber()) {
                throw Refusal("a score is malformed");
            }
            const std::int64_t raceId = entry["event_id"].AsLong();
            // Kept in 64 bits until the bounds are checked; only then is it narrowed to int.
            const std::int64_t score = entry["score"].AsLong();
            if (score < 1 || score > kMaxScore) throw Refusal("a score is out of bounds");
            if (raceId < 1 || !Race::OfId(raceId).Running(now)) throw Refusal("a race is not running");
            if (!store_.competitions.Entry(raceId, session.accountId)) throw Refusal("the player has not joined");
            booked.emplace_back(raceId, static_cast<int>(score));
        }
        // Nothing is written until every entry has passed the loop above.
        for (const auto& [raceId, score] : booked)
            store_.competitions.AddRaceScore(raceId, session.accountId, score, now);
        return Accepted();
    }

    Json AddScore(const Request& request, const Session& session) {
        const Race race = Known(request);
        const int score = IntField(request, "score");
        if (score < 1 || score > kMaxScore) throw Refusal("the score is out of bounds");
        if (!race.Running(Now())) throw Refusal("the race has ended");
        if (!store_.competitions.Entry(race.Id(), session.accountId)) throw Refusal("the player has not joined");
        store_.competitions.AddRaceScore(race.Id(), session.accountId, score, Now());
        return Accepted();
    }

    // The store keeps every grant, so a device whose claim left the list of due ones learns whether it was its own.
    Json Claims(const Request& request, const Session& session) {
        return GrantedAnswer(store_.competitions.GrantedRaceClaims(session.accountId, ClaimIdsField(request)));
    }

    Json Claim(const Request& request, const Session& session) {
        const Race race = Known(request);
        const auto entry = store_.competitions.Entry(race.Id(), session.accountId);
        // Asked before IsDue, which is false for a claimed race too and would hide the granted
        // claim behind a plain refusal.
        if (entry && entry->claimed) throw ClaimedAlready("the reward was claimed already", entry->claim);
        if (!IsDue(race, session.accountId)) throw Refusal("no reward is due for this race");
        store_.competitions.MarkRaceClaimed(race.Id(), session.accountId, ClaimIdField(request));
        return Accepted();
    }

private:
    // Accepts any race that has started, however long ago. Handlers that need a running one test
    // that themselves.
    Race Known(const Request& request) {
        const std::int64_t id = IntField(request, "event_id");
        if (id < 1) throw Refusal("no such race");
        const Race race = Race::OfId(id);
        if (race.Start() > Now()) throw Refusal("no such race");
        return race;
    }

    // A race still to come is not running either, so callers must pass one that has started.
    // Joining alone earns nothing: the score has to be above zero.
    bool IsDue(const Race& race, std::int64_t accountId) {
        if (race.Running(Now())) return false;
        const auto entry = store_.competitions.Entry(race.Id(), accountId);
        return entry && entry->score > 0 && !entry->claimed;
    }

    // The players who joined, and bots whose scores grow through the race.
    std::vector<Row> Board(const Race& race) {
        // Held at the end of the race, so the bots of an ended race keep their final scores.
        const std::int64_t now = std::min(Now(), race.End());
        std::vector<Row> rows;
        for (const RaceEntry& entry : store_.competitions.Racers(race.Id())) {
            rows.push_back({entry.accountId, entry.score, entry.updated});
        }
        const std::vector<std::int64_t> bots = store_.competitions.BotAccounts();
        const double hours = static_cast<double>(std::max<std::int64_t>(0, now - race.Start())) / 3600.0;
        for (int i = 0; static_cast<int>(rows.size()) < kBoardSize; ++i) {
            // Each kind starts its bots a hundred numbers apart. Without bot accounts, the first
            // one of kind 1 gets the id 950001 + 100 = 950101.
            const std::int64_t seed = race.kind * 100 + i;
            const std::int64_t id = bots.empty() ? kFirstBotId + seed : bots[static_cast<size_t>(seed) % bots.size()];
            // An id may stand on the board only once, and two seeds can lead to the same bot
            // account.
            if (std::any_of(rows.begin(), rows.end(), [id](const Row& row) { return row.userId == id; })) continue;
            // Depends only on the seed and the period, so a bot keeps its pace from request to
            // request and its score never falls during a race.
            const std::uint64_t mixed = static_cast<std::uint64_t>(seed * 2654435761u + race.period * 40503u);
            // Points per hour: from 0.2 to just under 1.7, or to just under 0.5 for kind 2. A
            // remainder of 500 gives 0.95, which is floor(45.6) = 45 points after the full 48
            // hours; for kind 2 it is 0.35 and 16 points.
            const double pace = 0.2 + static_cast<double>(mixed % 1000) / 1000.0 * (race.kind == 2 ? 0.3 : 1.5);
            const int score = static_cast<int>(std::floor(hours * pace));
            // A time within the race's first hour, which matters for ties: a player who reaches
            // the same score later ranks below the bot.
            rows.push_back({id, score, race.Start() + static_cast<std::int64_t>(mixed % 3600)});
            if (i > 200) break;
        }
        // Highest score first, then whoever reached it earlier. The sort is stable and players
        // were added before bots, so a full tie goes to the player.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.score != b.score ? a.score > b.score : a.updated < b.updated;
        });
        return rows;
    }

    Json RaceJson(const Race& race, std::int64_t accountId) {
        Json json = Json::MakeObject();
        json["id"] = race.Id();
        json["count_by"] = race.kind;
        json["time_to"] = TimeText(race.End());
        json["is_join"] = store_.competitions.Entry(race.Id(), accountId).has_value();
        return json;
    }

    // The rank is passed in because a row does not know its place; callers count from 1 in the
    // sorted board.
    static Json RowJson(const Row& row, int rank) {
        Json json = Json::MakeObject();
        json["user_id"] = row.userId;
        json["score"] = row.score;
        json["rank"] = rank;
        json["last_time_update"] = TimeText(row.updated);
        return json;
    }

    Store& store_;
    // Off, the schedule holds nothing.
    const bool running_;
};

}  // namespace

void AddRivalRaceRoutes(Api& api, const Options& options) {
    auto routes = std::make_shared<RaceRoutes>(api.store, options.competitions);
    // Each handler holds a share of the routes object, which therefore lives as long as any of
    // them is registered.
    const auto add = [&](const std::string& name, Json (RaceRoutes::*handler)(const Request&, const Session&)) {
        api.ForPlayer("/KitchenRival/" + name, [routes, handler](const Request& request, const Session& session) {
            return ((*routes).*handler)(request, session);
        });
    };
    add("event_kr_get_current", &RaceRoutes::Current);
    add("event_kr_get_reward_config", &RaceRoutes::RewardConfig);
    add("event_kr_get_reward_events", &RaceRoutes::RewardEvents);
    add("event_kr_get_config_by_event_id", &RaceRoutes::EventInfo);
    add("user_get_join_event_kr", &RaceRoutes::GetJoin);
    add("user_join_event_kr", &RaceRoutes::SetJoin);
    add("event_kr_get_leaderboard", &RaceRoutes::LeaderBoard);
    add("event_kr_get_leaderboard_me", &RaceRoutes::LeaderBoardMe);
    add("event_kr_add_multi", &RaceRoutes::AddMulti);
    add("event_kr_add_score", &RaceRoutes::AddScore);
    add("event_kr_claim_reward_event", &RaceRoutes::Claim);
    add("event_kr_get_claims", &RaceRoutes::Claims);
}

}  // namespace devserver
