/*
 * Serves the weekly event: its description, its ranked boards, its reward tiers and the booking of
 * scores that players send. A board isn't stored but worked out for each request: stored standings
 * and computed bot standings are joined, turned into entries for accounts or teams, sorted, and
 * then paged or searched for a rank. Requests that name an event or restaurant are checked against
 * the event calendar before a board or tier list is built from them. Scores take a separate path,
 * judged against the event running by the server's clock, and show up in the next board that is
 * built.
 */
#include <algorithm>

#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "devserver/store/event_calendar.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// Rows in one reply. Page multiplies by it to find the first row, so changing it shifts what each
// page number covers.
constexpr int kPageSize = 20;
// More coins than any endless run can earn.
constexpr int kMaxScore = 200000;
// The last rank of the bottom tier, which has no real end.
constexpr int kOpenEnd = 99999;
// The team quest's own schedule: one every two days from 2020/01/01.
constexpr std::int64_t kTeamQuestOrigin = 1577836800;
constexpr std::int64_t kTeamQuestSeconds = 2 * 24 * 3600;

// The numbers are part of the protocol: a request's rank_type is compared with them and the reward
// rows send them back, so they can't be renumbered freely.
enum Kind { kBest = 0, kTotal = 1, kTeam = 2 };

// One place on a board. The id is an account on the best and total boards but a team on the team
// board, so entries of different kinds must not be mixed.
struct Entry {
    std::int64_t id = 0;
    int score = 0;
};

// Mixes the three ids into a number that depends on nothing else, so a bot gets the same draw for
// the same event and restaurant at each call and nothing has to be saved. The unsigned products
// wrap by design. Changing a constant or a shift changes every bot's results, those of past events
// included.
std::uint64_t Draw(std::int64_t account, int eventId, int restId) {
    std::uint64_t draw = static_cast<std::uint64_t>(account) * 0x9E3779B97F4A7C15ull ^
                         static_cast<std::uint64_t>(eventId) * 0xC2B2AE3D27D4EB4Full ^
                         static_cast<std::uint64_t>(restId) * 0x165667B19E3779F9ull;
    draw ^= draw >> 29;
    draw *= 0xBF58476D1CE4E5B9ull;
    return draw ^ (draw >> 32);
}

// Bots play the event as its days pass: each that plays at all has its best run and adds runs with the clock, so a
// board looks the same from every device and grows while the event runs.
std::vector<WeeklyStanding> BotStandings(Store& store, const WeeklyEvent& event, int restId) {
    std::vector<WeeklyStanding> standings;
    // Without a bots table the board holds the stored standings alone, and the query below, which
    // names the table, is not reached.
    if (store.database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'bots'").empty()) {
        return standings;
    }
    const double length = (event.end - event.start).TotalSeconds();
    // The share of the event that has passed, from 0 to 1. The clamp keeps bots at no runs before
    // the start and freezes them at their full count after the end, so the boards of past events
    // stay still.
    const double elapsed = std::clamp((DateTime::UtcNow() - event.start).TotalSeconds() / length, 0.0, 1.0);
    for (const auto& row : store.database.Run("SELECT account FROM bots ORDER BY account")) {
        const std::int64_t account = Strings::ParseLong(row[0]);
        const std::uint64_t draw = Draw(account, event.id, restId);
        // About a third of the bots sit this restaurant out. The values below take other bits of
        // the same draw, so they hardly follow from this choice.
        if (draw % 3 == 0) continue;
        // A bot has 1 to 12 runs for the whole event, released with the clock and rounded down:
        // one with 6 runs shows 3 at half time. A bot with a single run therefore appears when the
        // event ends.
        const int runs = static_cast<int>(elapsed * static_cast<double>(1 + (draw >> 8) % 12));
        if (runs < 1) continue;
        // From 600 to 2999, and fixed for the whole event: time adds to a bot's total but not to
        // its best.
        const int best = 600 + static_cast<int>((draw >> 16) % 2400);
        // The best run counts in full and the others at four fifths of it. A best of 1000 over 3
        // runs gives 2400 + 200 = 2600.
        standings.push_back({account, best, best * runs * 4 / 5 + best / 5});
    }
    return standings;
}

std::vector<WeeklyStanding> AllStandings(Store& store, const WeeklyEvent& event, int restId) {
    // Players come first and bots after them. The order carries no meaning, as Board sorts and the
    // event's totals just add up.
    std::vector<WeeklyStanding> standings = store.weeklyScores.Standings(event.id, restId);
    for (const WeeklyStanding& bot : BotStandings(store, event, restId)) standings.push_back(bot);
    return standings;
}

// Highest first, then the earliest id, so that ranks never tie.
std::vector<Entry> Board(Store& store, const WeeklyEvent& event, int restId, Kind kind) {
    std::vector<Entry> entries;
    const std::vector<WeeklyStanding> standings = AllStandings(store, event, restId);
    // A team's score is the sum of its members' totals, bots included, by the team they are in
    // now. Accounts without a team add nothing, and a team with no standing among its members is
    // not on the board.
    if (kind == kTeam) {
        std::map<std::int64_t, int> teams;
        for (const WeeklyStanding& standing : standings) {
            if (const auto member = store.teams.MemberOf(standing.accountId)) teams[member->teamId] += standing.total;
        }
        for (const auto& [team, score] : teams) entries.push_back({team, score});
    } else {
        for (const WeeklyStanding& standing : standings) {
            entries.push_back({standing.accountId, kind == kBest ? standing.best : standing.total});
        }
    }
    // Equal scores need the id to decide, or a player could move between pages from one request to
    // the next: with 900 points each, id 3 stands before id 7.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    });
    return entries;
}

// Ranks start at 1, so 0 is free to mean that the id is not on the board. Callers must test for 0
// before using the rank as an index.
int RankOf(const std::vector<Entry>& board, std::int64_t id) {
    for (size_t i = 0; i < board.size(); ++i) {
        if (board[i].id == id) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Reads the event that a request names. Negative ids and ids later than the current event are
// refused before the calendar is asked for them.
WeeklyEvent AskedEvent(const Request& request) {
    const int eventId = IntField(request, "event_id");
    const WeeklyEvent now = EventCalendar::WeeklyEventAt(DateTime::UtcNow());
    // Only this week's event and the ones before it have boards.
    if (eventId > now.id || eventId < 0) throw Refusal("no such event");
    WeeklyEvent event = EventCalendar::WeeklyEventById(eventId);
    // The status is set here against the clock: the current event keeps the one just read, and an
    // earlier event gets 2, whatever the lookup by id gave.
    event.status = eventId == now.id ? now.status : 2;
    return event;
}

// Tiers depends on this check: it takes the restaurant's position in the event's list, and an
// unlisted one would be paid as if it stood past the end.
int AskedRestaurant(const Request& request, const WeeklyEvent& event) {
    const int restId = IntField(request, "rest_id");
    if (std::find(event.restaurants.begin(), event.restaurants.end(), restId) == event.restaurants.end()) {
        throw Refusal("the restaurant is not in the event");
    }
    return restId;
}

// Has the same keys as TeamRow, so a page has one row shape for every kind of board. The group
// fields are fixed here.
Json PlayerRow(Store& store, std::int64_t accountId, int rank, int score) {
    const Json member = MemberJson(store, accountId);
    return {{"team_id", member["team_id"]},
            {"name", member["name"]},
            {"fullname", member["name"]},
            {"rank", rank},
            {"score", score},
            {"user_id", accountId},
            {"avatar_url", member["avatar_url"]},
            {"avatar_id", member["avatar_id"]},
            {"group_id", 0},
            {"rank_from", 0},
            {"rank_to", 0},
            {"group_name", ""}};
}

// A team that the store doesn't find still gets its row, with an empty name and avatar 0, so the
// ranks after it stay in step.
Json TeamRow(Store& store, std::int64_t teamId, int rank, int score) {
    const auto team = store.teams.Find(teamId);
    return {{"team_id", teamId},
            {"name", team ? team->name : ""},
            {"fullname", team ? team->name : ""},
            {"rank", rank},
            {"score", score},
            {"user_id", 0},
            {"avatar_url", ""},
            {"avatar_id", team ? team->avatarId : 0},
            {"group_id", 0},
            {"rank_from", 0},
            {"rank_to", 0},
            {"group_name", ""}};
}

Json Page(Store& store, const Request& request, Kind kind) {
    const WeeklyEvent event = AskedEvent(request);
    const int restId = AskedRestaurant(request, event);
    const int page = IntField(request, "page");
    // Refused before the cast to an unsigned index below, where -1 would turn into a huge number.
    if (page < 0) throw Refusal("a page is never negative");
    const std::vector<Entry> board = Board(store, event, restId, kind);
    Json rows = Json::MakeArray();
    // Pages count from 0: page 2 starts at index 40 and holds ranks 41 to 60. The cast comes
    // before the product so that a large page number doesn't overflow an int. A page past the end
    // is an empty list, not a refusal.
    for (size_t i = static_cast<size_t>(page) * kPageSize; i < board.size() && rows.Size() < kPageSize; ++i) {
        const int rank = static_cast<int>(i) + 1;
        rows.Append(kind == kTeam ? TeamRow(store, board[i].id, rank, board[i].score)
                                  : PlayerRow(store, board[i].id, rank, board[i].score));
    }
    return Accepted(std::move(rows));
}

// Gives the top of the best-score board as JSON text inside a string, with the ids as strings too,
// or an empty string when nobody is on the board.
Json Leader(Store& store, const WeeklyEvent& event, int restId) {
    const std::vector<Entry> board = Board(store, event, restId, kBest);
    if (board.empty()) return "";
    const Json member = MemberJson(store, board.front().id);
    const Json leader{{"rank", 1},
                      {"score", board.front().score},
                      {"user_id", Strings::ToString(board.front().id)},
                      {"fullname", member["name"]},
                      {"avatar_id", Strings::ToString(member["avatar_id"].AsInt())},
                      {"avatar_url", member["avatar_url"]}};
    return leader.Write();
}

Json EventJson(Store& store, const WeeklyEvent& event) {
    Json ids = Json::MakeArray();
    for (const int restId : event.restaurants) ids.Append(restId);
    // The restaurant list goes out as JSON text, not as an array.
    Json reply{{"id", event.id},
               {"time_server", ServerTime()},
               {"time_from", EventCalendar::Text(event.start)},
               {"time_to", EventCalendar::Text(event.end)},
               {"rest_ids", ids.Write()},
               {"mess_end", ""},
               {"status", event.status}};
    // The reply has fields for three restaurants at most, lead_0 to lead_2 and total_0 to total_2.
    // With fewer restaurants the later fields are absent.
    for (size_t i = 0; i < event.restaurants.size() && i < 3; ++i) {
        const int restId = event.restaurants[i];
        int total = 0;
        // Sums the totals of players and bots alike, whether or not they are in a team.
        for (const WeeklyStanding& standing : AllStandings(store, event, restId)) total += standing.total;
        reply["lead_" + Strings::ToString(i)] = Leader(store, event, restId);
        reply["total_" + Strings::ToString(i)] = Strings::ToString(total);
    }
    return reply;
}

Json Reward(std::initializer_list<std::pair<int, int>> items) {
    Json rewards = Json::MakeArray();
    for (const auto& [type, quantity] : items) rewards.Append(Json{{"type", type}, {"quantity", quantity}});
    return rewards;
}

// Each kind of board has its tiers, and a restaurant further on the map pays more.
Json Tiers(int restId, int kind, const WeeklyEvent& event) {
    constexpr int kCoin = 0, kGem = 1, kHeart = 8, kMoneyMaker = 2;
    // The position in the event's list, counted from 1, multiplies most gifts: the third
    // restaurant has scale 3, so its best-score winner gets 150 gems instead of 50.
    const int scale = 1 + static_cast<int>(std::find(event.restaurants.begin(), event.restaurants.end(), restId) -
                                           event.restaurants.begin());
    // The ranks from and to both belong to the tier. The gift is held as JSON and written as text
    // in the row.
    struct Tier {
        int from, to, trophy, allBoost;
        Json gift;
        std::string name;
    };
    // Each list must run on from rank 1 without gaps or overlaps and end at kOpenEnd, so that
    // every rank falls into one tier. The last tier has an empty gift.
    std::vector<Tier> tiers;
    if (kind == kTeam) {
        tiers = {{1, 1, 1, 1, Reward({{kGem, 60 * scale}, {kHeart, 3600}}), "Event/group_champions"},
                 {2, 5, 2, 0, Reward({{kGem, 30 * scale}}), ""},
                 {6, kOpenEnd, 0, 0, Json::MakeArray(), ""}};
    } else if (kind == kTotal) {
        // The winner's 500 gems are the same for every restaurant, while the gems and coins of the
        // tiers below grow with the scale.
        tiers = {{1, 1, 1, 2, Reward({{kGem, 500}, {kHeart, 7200}}), "Event/group_champions"},
                 {2, 3, 2, 0, Reward({{kGem, 40 * scale}, {kMoneyMaker, 2}}), ""},
                 {4, 10, 3, 0, Reward({{kCoin, 800 * scale}, {kMoneyMaker, 1}}), ""},
                 {11, kOpenEnd, 0, 0, Json::MakeArray(), ""}};
    } else {
        tiers = {{1, 1, 1, 0, Reward({{kGem, 50 * scale}, {kMoneyMaker, 2}}), "Event/group_champions"},
                 {2, 3, 2, 0, Reward({{kGem, 25 * scale}}), ""},
                 {4, 20, 3, 0, Reward({{kCoin, 500 * scale}}), ""},
                 {21, kOpenEnd, 0, 0, Json::MakeArray(), ""}};
    }
    Json rows = Json::MakeArray();
    // The ids and group ranks follow the order of the list, so inserting a tier renumbers those
    // after it. The first and last rows are marked by position.
    for (size_t i = 0; i < tiers.size(); ++i) {
        const Tier& tier = tiers[i];
        rows.Append(Json{{"id", static_cast<int>(i) + 1},
                         {"rank_type", kind},
                         {"rank_from", tier.from},
                         {"rank_to", tier.to},
                         {"trophy_type", tier.trophy},
                         {"reward_gift", tier.gift.Write()},
                         {"has_all_boost", tier.allBoost},
                         {"group_is_first", i == 0 ? 1 : 0},
                         {"group_rank", static_cast<int>(i) + 1},
                         {"group_is_end", i + 1 == tiers.size() ? 1 : 0},
                         {"group_name", tier.name}});
    }
    return rows;
}

// A run counts only for the running event and one of its restaurants, once per session, and within bounds.
bool Book(Store& store, std::int64_t accountId, const Json& entry, const WeeklyEvent& running) {
    const int eventId = entry["event_id"].AsInt();
    const int restId = entry["rest_id"].AsInt();
    const int score = entry["score"].AsInt();
    // Both tests are needed: the current event may have a status other than 1, and a score may
    // come in late for an earlier event.
    if (running.status != 1 || eventId != running.id) return false;
    if (std::find(running.restaurants.begin(), running.restaurants.end(), restId) == running.restaurants.end()) {
        return false;
    }
    if (score < 0 || score > kMaxScore) return false;
    // The session id goes along so that the store can tell a run it already has. What Add makes of
    // it isn't looked at here, so a resent run also counts as booked and the sender gets the same
    // answer as the first time.
    store.weeklyScores.Add(accountId, eventId, restId, entry["id_session"].AsInt(), score);
    return true;
}

}  // namespace

// The handlers keep a reference to the store, which must therefore outlive the routes.
void AddWeeklyEventRoutes(Api& api) {
    Store& store = api.store;
    api.ForPlayer("/apix/event_get_event_this_week", [&store](const Request&, const Session&) {
        return Accepted(EventJson(store, EventCalendar::WeeklyEventAt(DateTime::UtcNow())));
    });
    api.ForPlayer("/apix/event_rank_get_me", [&store](const Request& request, const Session& session) {
        const WeeklyEvent event = AskedEvent(request);
        const auto member = store.teams.MemberOf(session.accountId);
        Json standings = Json::MakeObject();
        for (const int restId : event.restaurants) {
            const auto mine = store.weeklyScores.StandingOf(session.accountId, event.id, restId);
            // A restaurant that the player has no standing in is left out of the reply, rather
            // than sent with zeros.
            if (!mine) continue;
            const std::vector<Entry> teams = Board(store, event, restId, kTeam);
            // 0 stands for a player without a team, or a team not on the board. The score below is
            // read only for a rank above 0: rank 3 is teams[2].
            const int teamRank = member ? RankOf(teams, member->teamId) : 0;
            const Json me{{"idRes", restId},
                          {"rank_best", RankOf(Board(store, event, restId, kBest), session.accountId)},
                          {"best_score", mine->best},
                          {"rank_total", RankOf(Board(store, event, restId, kTotal), session.accountId)},
                          {"total_score", mine->total},
                          {"team_rank", teamRank},
                          {"team_score", teamRank > 0 ? teams[teamRank - 1].score : 0}};
            // Each standing is JSON text under the restaurant's id, so the client has to parse it
            // a second time.
            standings[Strings::ToString(restId)] = me.Write();
        }
        return Accepted(std::move(standings));
    });
    api.ForPlayer("/apix/event_get_reward", [](const Request& request, const Session&) {
        const WeeklyEvent event = AskedEvent(request);
        const int restId = AskedRestaurant(request, event);
        const int kind = IntField(request, "rank_type");
        // Tiers treats any kind that is neither team nor total as the best-score board, so other
        // numbers have to be stopped here.
        if (kind < kBest || kind > kTeam) throw Refusal("no such board");
        return Accepted(Tiers(restId, kind, event));
    });
    api.ForPlayer("/apix/event_rank_get_global_best_score_lite",
                  [&store](const Request& request, const Session&) { return Page(store, request, kBest); });
    api.ForPlayer("/apix/event_rank_get_global_total_score_lite",
                  [&store](const Request& request, const Session&) { return Page(store, request, kTotal); });
    api.ForPlayer("/apix/event_rank_get_team_total_score_lite",
                  [&store](const Request& request, const Session&) { return Page(store, request, kTeam); });
    api.ForPlayer("/apix/event_user_send_score", [&store](const Request& request, const Session& session) {
        const WeeklyEvent running = EventCalendar::WeeklyEventAt(DateTime::UtcNow());
        // Put into the same shape as an entry of the batch route, so that Book applies one set of
        // rules to both.
        const Json entry{{"id_session", IntField(request, "id_session")},
                         {"event_id", IntField(request, "event_id")},
                         {"rest_id", IntField(request, "rest_id")},
                         {"score", IntField(request, "score")}};
        // A single score that can't be booked is refused outright, while the batch route leaves it
        // out of its reply and goes on with the rest.
        if (!Book(store, session.accountId, entry, running)) throw Refusal("the score is not for a running event");
        return Accepted();
    });
    // The reply lists every entry that is settled: booked now or before, or never to be booked because its event has
    // ended, so that the game stops sending it. Entries that do not read are left out.
    api.ForPlayer("/apix/event_user_send_score_multi", [&store](const Request& request, const Session& session) {
        Json entries;
        try {
            // A missing field counts as an empty list and gets an empty reply.
            entries = ParseStrictJson(request.HasField("scores") ? request.Field("scores") : "[]");
        } catch (const std::exception&) {
            throw Refusal("scores is not a list");
        }
        if (!entries.IsArray()) throw Refusal("scores is not a list");
        // Read once before the loop, so that the whole batch is judged against the same event even
        // if the week turns meanwhile.
        const WeeklyEvent running = EventCalendar::WeeklyEventAt(DateTime::UtcNow());
        Json settled = Json::MakeArray();
        for (const Json& entry : entries.Items()) {
            const bool readable = entry.IsObject() && entry["id_session"].IsNumber() && entry["event_id"].IsNumber() &&
                                  entry["rest_id"].IsNumber() && entry["score"].IsNumber();
            if (!readable) continue;
            // Copies just the four known fields, so anything else that the client put into the
            // entry is not echoed back.
            Json taken{{"id_session", entry["id_session"].AsInt()},
                       {"event_id", entry["event_id"].AsInt()},
                       {"rest_id", entry["rest_id"].AsInt()},
                       {"score", entry["score"].AsInt()}};
            // Book comes first because it does the storing. With event 40 running, an entry for 39
            // isn't booked but is settled by the second test; one for 41, or one for 40 with a
            // score of 200001, is neither and stays out of the reply.
            if (Book(store, session.accountId, taken, running) || taken["event_id"].AsInt() < running.id) {
                settled.Append(std::move(taken));
            }
        }
        return Accepted(std::move(settled));
    });
    api.ForPlayer("/apix/check_all_event_time_next", [](const Request&, const Session&) {
        const DateTime now = DateTime::UtcNow();
        const std::int64_t seconds = now.ToUnixSeconds() - kTeamQuestOrigin;
        // Whole periods since the origin, plus one. At 200000 seconds one period has passed, so
        // the next quest starts at 345600 after the origin. Exactly on a start, the answer is the
        // following one, not the present moment.
        const std::int64_t nextQuest = kTeamQuestOrigin + (seconds / kTeamQuestSeconds + 1) * kTeamQuestSeconds;
        return Accepted({{"wqt", EventCalendar::Text(EventCalendar::NextWeeklyStart(now))},
                         {"team_quest", EventCalendar::Text(DateTime::FromUnixSeconds(nextQuest))}});
    });
}

}  // namespace devserver
