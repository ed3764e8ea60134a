/*
 * Runs the team quests, whose times follow from their number alone, and the leagues that teams
 * rise and fall through. Points come in through AddMulti from players and BotTurn from the
 * simulated teams; both place the team in the quest before adding to its score. Settle moves the
 * teams of finished quests, and the handlers whose answers depend on the result call it first, so
 * no separate job is needed at a quest's end. Claims are then given out once for each player and
 * quest. One QuestRoutes object serves all the endpoints and keeps its state in the store.
 */
#include <cmath>

#include "devserver/routes/routes.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/settings.h"

namespace devserver {
namespace {

using namespace engine;

// While its results are made a quest stays open (status 1); then they are final (status 2) and the teams move.
constexpr std::int64_t kComputingSeconds = QuestSchedule::kComputingSeconds;
// Counted from the quest's end, not from the end of the computing time, so that time is part of
// the day.
constexpr std::int64_t kEndedShownSeconds = 24 * 3600;
// Leagues run from 0 to 6, seven in all.
constexpr int kHighestLeague = 6;
// More than any level pays in one go.
constexpr int kMaxPoints = 100000;
constexpr int kPageSize = 10;

// Holds nothing but the number; QuestSchedule derives the rest, so a quest needs no record to
// exist. Between End and the end of the computing time, Running is already false while Status is
// still 1.
struct Quest {
    std::int64_t id = 0;

    std::int64_t End() const { return QuestSchedule::End(id); }
    int CountBy() const { return QuestSchedule::CountBy(id); }
    int Status(std::int64_t now) const { return now < End() + kComputingSeconds ? 1 : 2; }
    bool Running(std::int64_t now) const { return now < End(); }

    Json ToJson(std::int64_t now) const {
        Json quest = Json::MakeObject();
        quest["id"] = id;
        quest["time_to"] = DateTime::FromUnixSeconds(End()).ToString("yyyy/MM/dd HH:mm:ss");
        quest["count_by"] = CountBy();
        quest["show_to"] = DateTime::FromUnixSeconds(End() + kComputingSeconds).ToString("yyyy/MM/dd HH:mm:ss");
        quest["status"] = Status(now);
        return quest;
    }
};

// The scheduler's clock in whole seconds. Handlers read it once and pass it on, so that one answer
// does not mix two moments.
std::int64_t Now() {
    return static_cast<std::int64_t>(std::floor(Scheduler::Now()));
}

Quest Running(std::int64_t now) {
    return {QuestSchedule::RunningAt(now)};
}

// The prize for the ranks from from to to, both included. An upRank of 1 raises the team a league,
// -1 lowers it and 0 keeps it. Gems and coins are the amounts for league 0.
struct Tier {
    int from;
    int to;
    int upRank;
    int giftId;
    int allBoost;
    int gems;
    int coins;
};

// The same ranks in every league; rewards grow with the league. Wooden teams cannot fall and Royal ones cannot rise,
// which the game shows by itself. No tier is marked as every booster: the game's bubble for such a gift shows the
// boosters and gems only, and its claim pays only the listed items, so the winner's coins would go untold.
constexpr Tier kTiers[] = {
    {1, 1, 1, 3, 0, 30, 1500},
    {2, 2, 0, 2, 0, 15, 800},
    {3, Quests::kGroupSize, -1, 0, 0, 0, 300},
};

// Gives null for a rank below the last tier, which a caller must expect.
const Tier* TierOf(int rank) {
    for (const Tier& tier : kTiers) {
        if (tier.from <= rank && rank <= tier.to) return &tier;
    }
    return nullptr;
}

std::string RewardText(const Tier& tier, int leagueId) {
    Json items = Json::MakeArray();
    // League 0 pays the amounts as listed and league 2 three times as much: its winner gets 90
    // gems and 4500 coins.
    const int scale = leagueId + 1;
    if (tier.gems > 0) {
        Json gem = Json::MakeObject();
        gem["type"] = "GEM";
        gem["quantity"] = tier.gems * scale;
        gem["icon"] = "Gem";
        items.Append(std::move(gem));
    }
    Json coin = Json::MakeObject();
    coin["type"] = "COIN";
    coin["quantity"] = tier.coins * scale;
    coin["icon"] = "coin_default";
    coin["resId"] = -1;
    items.Append(std::move(coin));
    // The list goes out as JSON text, because the reward's field is a string and not a nested
    // array.
    return items.Write();
}

// The salt is a setting of the server as of the game; only proves the text unaltered, never who sent it.
std::string ScoreHash(const std::string& text, const std::string& salt) {
    // The digest is taken over an ASCII form of the text in which each UTF-8 character beyond
    // ASCII is a single question mark. The sender must do the same, or the digests differ.
    std::string bytes;
    const std::string salted = text + salt;
    for (size_t i = 0; i < salted.size();) {
        const auto lead = static_cast<unsigned char>(salted[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++i;
            continue;
        }
        bytes += '?';
        // The first byte tells the length: 0xC3 starts two bytes, so both are skipped for one
        // mark. A stray continuation byte counts as one, so the loop always advances, and a
        // sequence cut off at the end just finishes it.
        i += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    return Strings::ToHex(Crypto::Md5(bytes));
}

class QuestRoutes {
public:
    QuestRoutes(Store& store, std::string salt) : store_(store), salt_(std::move(salt)) {}

    Json Current(const Request&, const Session&) {
        const std::int64_t now = Now();
        // Settled before anything is read, so that the leagues have moved when the finished quest
        // is shown.
        Settle(now);
        const Quest running = Running(now);
        Json quests = Json::MakeArray();
        quests.Append(running.ToJson(now));
        const Quest previous{running.id - 1};
        // The quest before the running one stays listed for a day after its end, so a game can
        // still show its result.
        if (now < previous.End() + kEndedShownSeconds) quests.Append(previous.ToJson(now));
        return Accepted(std::move(quests));
    }

    Json EventInfo(const Request& request, const Session&) {
        const std::int64_t now = Now();
        return Accepted(KnownQuest(request, now).ToJson(now));
    }

    Json LeaderBoard(const Request& request, const Session&) {
        const std::int64_t now = Now();
        Settle(now);
        const Quest quest = KnownQuest(request, now);
        Json rows = Json::MakeArray();
        const auto own = store_.quests.Entry(quest.id, IntField(request, "team_id"));
        // A team that has not been placed in this quest gets an empty board, not a refusal.
        if (!own) return Accepted(std::move(rows));
        int rank = 0;
        // The rank is the position in the order the store returns, so teams with equal scores
        // still get different ranks.
        for (const QuestEntry& entry : store_.quests.Group(quest.id, own->leagueId, own->group)) {
            rows.Append(TeamRow(entry, ++rank));
        }
        return Accepted(std::move(rows));
    }

    Json LeaderBoardMember(const Request& request, const Session&) {
        const std::int64_t now = Now();
        const Quest quest = KnownQuest(request, now);
        Json rows = Json::MakeArray();
        int rank = 0;
        for (const QuestMemberScore& member : store_.quests.Members(quest.id, IntField(request, "team_id"))) {
            Json row = Json::MakeObject();
            row["user_id"] = member.accountId;
            row["score"] = member.score;
            row["rank"] = ++rank;
            rows.Append(std::move(row));
        }
        return Accepted(std::move(rows));
    }

    Json Me(const Request& request, const Session&) {
        const std::int64_t now = Now();
        Settle(now);
        const Quest quest = KnownQuest(request, now);
        const auto own = store_.quests.Entry(quest.id, IntField(request, "team_id"));
        // Both answers of this handler are strings: an empty one for a team without an entry,
        // otherwise the row written as JSON text.
        if (!own) return Accepted(Json(""));
        const auto group = store_.quests.Group(quest.id, own->leagueId, own->group);
        // Counts from 1 up to the team's place. A team not found in its group would end one past
        // the last rank.
        int rank = 1;
        while (rank <= static_cast<int>(group.size()) && group[rank - 1].teamId != own->teamId) ++rank;
        return Accepted(TeamRow(*own, rank).Write());
    }

    Json ScoreMe(const Request& request, const Session& session) {
        const Quest quest = KnownQuest(request, Now());
        Json score = Json::MakeObject();
        // A player without a score is told 0; IsDue, in contrast, keeps the two cases apart.
        score["score"] = store_.quests.ScoreOf(quest.id, session.accountId).value_or(0);
        return Accepted(std::move(score));
    }

    Json RewardConfig(const Request&, const Session&) {
        Json tiers = Json::MakeArray();
        // Runs on through all leagues and does not restart: with three tiers, the first tier of
        // league 2 is number 7 and the last of league 6 is 21.
        int groupRank = 0;
        for (int league = 0; league <= kHighestLeague; ++league) {
            for (const Tier& tier : kTiers) {
                Json row = Json::MakeObject();
                row["rank"] = tier.from;
                row["reward_gift"] = RewardText(tier, league);
                row["rank_from"] = tier.from;
                row["rank_to"] = tier.to;
                row["group_rank"] = ++groupRank;
                row["has_all_boost"] = tier.allBoost;
                // Compares addresses, so the loop has to take the tiers by reference; a copy would
                // never match.
                row["group_is_first"] = &tier == &kTiers[0] ? 1 : 0;
                row["group_is_end"] = &tier == &kTiers[std::size(kTiers) - 1] ? 1 : 0;
                row["league_id"] = league;
                row["up_rank"] = tier.upRank;
                row["gift_id"] = tier.giftId;
                tiers.Append(std::move(row));
            }
        }
        return Accepted(std::move(tiers));
    }

    Json RewardEvents(const Request&, const Session& session) {
        const std::int64_t now = Now();
        Settle(now);
        Json ids = Json::MakeArray();
        // Beside the list, the granted send of each one offered that is claimed, for a device whose answer was lost.
        Json claims = Json::MakeObject();
        // Covers the last three quests at most, so an older one leaves this list even when it was
        // not claimed.
        for (const Quest& quest : RecentEnded(now)) {
            if (IsDue(quest, now, session.accountId)) ids.Append(quest.id);
            const std::string granted = store_.quests.GrantedClaim(quest.id, session.accountId);
            if (!granted.empty()) claims[std::to_string(quest.id)] = granted;
        }
        Json reply = Accepted(std::move(ids));
        reply["claims"] = std::move(claims);
        return reply;
    }

    // The store keeps every grant, so a device whose claim left the list of due ones learns whether it was its own.
    Json Claims(const Request& request, const Session& session) {
        return GrantedAnswer(store_.quests.GrantedAmong(session.accountId, ClaimIdsField(request)));
    }

    Json Claim(const Request& request, const Session& session) {
        const std::int64_t now = Now();
        Settle(now);
        const Quest quest{IntField(request, "event_id")};
        // Asked before IsDue, which is false after a claim as well, so that a repeated claim is
        // answered with the kept claim id and not with a plain refusal.
        if (store_.quests.HasClaimed(quest.id, session.accountId)) {
            throw ClaimedAlready("the reward was claimed already",
                                 store_.quests.GrantedClaim(quest.id, session.accountId));
        }
        if (!IsDue(quest, now, session.accountId)) throw Refusal("no reward is due for this quest");
        // The claim id is stored with the mark, which lets a device whose answer was lost
        // recognise its own claim later.
        store_.quests.MarkClaimed(quest.id, session.accountId, ClaimIdField(request));
        return Accepted();
    }

    Json TopTeams(const Request& request, const Session&, bool byCountry) {
        const std::int64_t now = Now();
        const Quest quest = Running(now);
        // Pages count from 0, and a negative one is read as the first.
        const int page = std::max(0, IntField(request, "page"));
        const std::string country = byCountry ? request.Field("country") : "";
        Json rows = Json::MakeArray();
        int rank = 0;
        for (const QuestEntry& entry : store_.quests.All(quest.id)) {
            const auto team = store_.teams.Find(entry.teamId);
            // Teams that are gone or from another country are passed over before the rank is
            // raised, so the ranks of a country's list have no gaps.
            if (!team || (byCountry && team->country != country)) continue;
            ++rank;
            // Page 2 shows ranks 21 to 30.
            if (rank <= page * kPageSize || rank > (page + 1) * kPageSize) continue;
            Json row = TeamRow(entry, rank);
            row["total_help_heart"] = team->helpHeart;
            row["total_help_boost"] = team->helpBoost;
            row["total_help_coin"] = team->helpCoin;
            rows.Append(std::move(row));
        }
        Json data = Json::MakeObject();
        data["event"] = quest.ToJson(now);
        data["leaderboard"] = std::move(rows);
        return Accepted(std::move(data));
    }

    // Each entry must be for the player's own team and a quest still running; what fails that is not booked.
    Json AddMulti(const Request& request, const Session& session) {
        const std::string text = request.Field("score");
        // Checked on the text exactly as received and before parsing, since JSON written out again
        // could differ from it.
        if (ScoreHash(text, salt_) != request.Field("hash")) throw Refusal("the score does not match its hash");
        const Json entries = ParseStrictJson(text);
        if (!entries.IsArray()) throw Refusal("the score is not a list");
        const auto member = store_.teams.MemberOf(session.accountId);
        const std::int64_t now = Now();
        int booked = 0;
        for (const Json& entry : entries.Items()) {
            const std::int64_t questId = entry["event_id"].AsLong();
            const std::int64_t teamId = entry["team_id"].AsLong();
            const int points = entry["score"].AsInt();
            // The membership was read once for all entries. A player without a team passes none of
            // them and is refused at the end.
            if (!member || member->teamId != teamId) continue;
            // Zero is allowed and is booked like other scores.
            if (points < 0 || points > kMaxPoints) continue;
            if (questId != Running(now).id) continue;
            const auto team = store_.teams.Find(teamId);
            if (!team) continue;
            // The team enters with the league it has now, and the entry carries that league from
            // then on, as Settle relies on it.
            store_.quests.Place(questId, teamId, team->leagueId);
            store_.quests.AddScore(questId, teamId, session.accountId, points);
            ++booked;
        }
        // A list that is partly valid succeeds and reports how many entries counted, so two good
        // entries of three answer 2.
        if (booked == 0) throw Refusal("no entry of the score could be booked");
        Json data = Json::MakeObject();
        data["booked"] = booked;
        return Accepted(std::move(data));
    }

    /// The bots' teams play too: each turn they gain points in the running quest.
    void BotTurn() {
        const std::int64_t now = Now();
        // With bots on, this settles finished quests even when no player asks, and before the
        // teams below are placed with their leagues.
        Settle(now);
        const Quest quest = Running(now);
        for (const Team& team : store_.teams.All()) {
            // A team is simulated when its owner is in the bots table; teams owned by players get
            // no points here.
            if (store_.database.Run("SELECT 1 FROM bots WHERE account = ?", {team.ownerId}).empty()) continue;
            store_.quests.Place(quest.id, team.id, team.leagueId);
            // From 5 to 34 points, the same for a team on each turn: team 10 gets 70 % 30 + 5 =
            // 15. They are booked for the owner.
            store_.quests.AddScore(quest.id, team.id, team.ownerId, static_cast<int>(team.id * 7 % 30) + 5);
        }
    }

private:
    Quest KnownQuest(const Request& request, std::int64_t now) {
        const Quest quest{IntField(request, "event_id")};
        // Ended quests stay readable, and those that have not begun are refused.
        if (quest.id < 1 || quest.id > Running(now).id) throw Refusal("no such quest");
        return quest;
    }

    std::vector<Quest> RecentEnded(std::int64_t now) {
        std::vector<Quest> quests;
        // While quest 10 runs this looks at 9, 8 and 7, newest first, and leaves out one whose
        // results are still being made. Numbers below 1 do not exist.
        for (std::int64_t id = Running(now).id - 1; id >= 1 && id >= Running(now).id - 3; --id) {
            if (Quest{id}.Status(now) == 2) quests.push_back({id});
        }
        return quests;
    }

    bool IsDue(const Quest& quest, std::int64_t now, std::int64_t accountId) {
        // ScoreOf is tested for presence and not for its value, so taking part is what counts,
        // whatever the rank.
        return quest.Status(now) == 2 && store_.quests.ScoreOf(quest.id, accountId) &&
               !store_.quests.HasClaimed(quest.id, accountId);
    }

    // Moves each team of a finished quest by its tier, once.
    void Settle(std::int64_t now) {
        for (const Quest& quest : RecentEnded(now)) {
            if (store_.quests.IsSettled(quest.id)) continue;
            // Marked before the teams move, so that a later call finds the quest done and does not
            // move them a second time.
            store_.quests.MarkSettled(quest.id);
            for (const QuestEntry& entry : store_.quests.All(quest.id)) {
                const auto group = store_.quests.Group(quest.id, entry.leagueId, entry.group);
                int rank = 1;
                while (rank <= static_cast<int>(group.size()) && group[rank - 1].teamId != entry.teamId) ++rank;
                // The rank comes from the league and group of the quest's own entry, not from the
                // team's present league.
                const Tier* tier = TierOf(rank);
                auto team = store_.teams.Find(entry.teamId);
                if (!tier || !team) continue;
                // A winner of league 2 goes to 3, but first place without any points does not
                // rise, and the top league has nothing above it.
                if (tier->upRank == 1 && entry.score > 0 && entry.leagueId < kHighestLeague) {
                    team->leagueId = entry.leagueId + 1;
                } else if (tier->upRank == -1 && entry.leagueId > 0) {
                    team->leagueId = entry.leagueId - 1;
                } else {
                    continue;
                }
                store_.teams.Update(*team);
            }
        }
    }

    Json TeamRow(const QuestEntry& entry, int rank) {
        Json row = Json::MakeObject();
        row["team_id"] = entry.teamId;
        row["score"] = entry.score;
        row["rank"] = rank;
        row["league_id"] = entry.leagueId;
        row["prev_score"] = 0;
        // A team that no longer exists keeps its row and rank, but without the help totals.
        if (const auto team = store_.teams.Find(entry.teamId)) {
            row["total_help_heart"] = team->helpHeart;
            row["total_help_boost"] = team->helpBoost;
            row["total_help_coin"] = team->helpCoin;
        }
        return row;
    }

    Store& store_;
    const std::string salt_;
};

// The option, else the game's own setting; a program that carries none of the game's settings checks with no salt.
std::string ScoreSalt(const Options& options) {
    if (!options.scoreSalt.empty()) return options.scoreSalt;
    try {
        return Settings::Get("team_quest_salt");
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void AddTeamQuestRoutes(Api& api, Scheduler& scheduler, const Options& options) {
    // Shared by the handlers and the scheduled job, each with a pointer of its own, so it lives as
    // long as any of them. The store is held by reference and must outlive them all.
    const auto routes = std::make_shared<QuestRoutes>(api.store, ScoreSalt(options));
    // Binds a path to a member function; extra arguments are copied into the handler and passed
    // last, as with the flag that turns TopTeams into the list by country.
    const auto add = [&](const std::string& path, auto method, auto... extra) {
        api.ForPlayer("/apix/" + path, [routes, method, extra...](const Request& request, const Session& session) {
            return ((*routes).*method)(request, session, extra...);
        });
    };
    add("team_quest_get_current", &QuestRoutes::Current);
    add("team_quest_get_event_info", &QuestRoutes::EventInfo);
    add("team_quest_get_leaderboard", &QuestRoutes::LeaderBoard);
    add("team_quest_get_leaderboard_member", &QuestRoutes::LeaderBoardMember);
    add("team_quest_me", &QuestRoutes::Me);
    add("team_quest_get_score_me", &QuestRoutes::ScoreMe);
    add("team_quest_get_reward_config", &QuestRoutes::RewardConfig);
    add("team_quest_get_reward_events", &QuestRoutes::RewardEvents);
    add("team_quest_claim_reward_event", &QuestRoutes::Claim);
    add("team_quest_get_claims", &QuestRoutes::Claims);
    add("team_quest_get_leaderboard_top_team_by_page", &QuestRoutes::TopTeams, false);
    add("team_quest_get_leaderboard_top_team_by_country_by_page", &QuestRoutes::TopTeams, true);
    add("team_quest_add_multi_v2", &QuestRoutes::AddMulti);
    // Without bots nothing is scheduled here, and finished quests are settled when a player's
    // request next calls for it.
    if (options.bots) scheduler.Every("bots score in the team quest", 60, [routes] { routes->BotTurn(); }, 0);
}

}  // namespace devserver
