/*
 * Fills the store with bot accounts and teams from a JSON world, then keeps them active on a
 * schedule. AddBots parses the world, the constructor seeds a store that has no bots yet, and
 * Register gives each kind of turn to the scheduler, to run inside a database transaction. The
 * turns for chat, help and notices visit only the teams from LivelyTeams, while those for joining,
 * inviting and scoring choose their own teams or players. New lines go through Post, which stores
 * a line before pushing it to the team's room. The bots table decides who is a bot; the counters
 * and the random sequence live in memory and start over with the process.
 */
#include <random>

#include "devserver/bots/world.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;

// How often each turn comes round, in seconds of the server's clock.
constexpr double kChatSeconds = 60;
constexpr double kAskSeconds = 240;
constexpr double kAnswerSeconds = 20;
constexpr double kJoinSeconds = 600;
constexpr double kInviteSeconds = 1;
constexpr double kScoreSeconds = 600;
constexpr double kNoticeSeconds = 900;
// Limits the bots in a real player's team plus its open join requests, whoever made them.
constexpr int kMostJoinersPerTeam = 2;

/// The simulated players. They act only through the same store and pushes as the routes, on the server's clock, and
/// draw from one seeded sequence, so that one clock gives one history.
class Bots {
public:
    Bots(Store& store, Sockets& sockets, Json world)
        : store_(store),
          sockets_(sockets),
          world_(std::move(world)),
          random_(world_["seed"].IsNumber() ? world_["seed"].AsInt() : 1) {
        store_.database.Run(
            "CREATE TABLE IF NOT EXISTS bots (account INTEGER PRIMARY KEY REFERENCES accounts "
            "ON DELETE CASCADE, key TEXT UNIQUE)");
        // One row is enough to show that the world was seeded on an earlier start. A later change
        // to the world's players or teams therefore does not reach an existing database, while its
        // phrases, stickers, notices and invitations are read from the world at each turn.
        store_.database.Transaction([&] {
            if (store_.database.Run("SELECT 1 FROM bots LIMIT 1").empty()) Seed();
        });
    }

    // The scheduler's tasks hold the bots, which live as long as the server.
    static void Register(Scheduler& scheduler, const std::shared_ptr<Bots>& self) {
        // Turns a method into a task whose database writes form one transaction. The socket pushes
        // are sent from inside it, before the transaction has ended.
        const auto turn = [self](void (Bots::*work)()) {
            return [self, work] { self->store_.database.Transaction([&] { ((*self).*work)(); }); };
        };
        scheduler.Every("bots chat", kChatSeconds, turn(&Bots::Chat));
        scheduler.Every("bots ask for help", kAskSeconds, turn(&Bots::AskForHelp));
        scheduler.Every("bots answer help", kAnswerSeconds, turn(&Bots::AnswerHelp));
        scheduler.Every("bots answer join requests", kAnswerSeconds, turn(&Bots::AnswerJoinRequests));
        scheduler.Every("bots ask to join", kJoinSeconds, turn(&Bots::AskToJoin));
        // A first delay of 0 makes this due at once; the other turns wait one full period.
        scheduler.Every("bots invite", kInviteSeconds, turn(&Bots::Invite), 0);
        scheduler.Every("bots score", kScoreSeconds, turn(&Bots::Score));
        scheduler.Every("bots notices", kNoticeSeconds, turn(&Bots::Notice));
    }

private:
    // ---- The world

    void Seed() {
        // Players come before teams, because SeedTeam looks up owners, moderators and members by
        // key and BotId throws on a key it does not find.
        for (const Json& player : world_["players"].Items()) {
            MakeBot(player["key"].AsString(), player["name"].AsString(), player["avatar_id"].AsInt(),
                    player["stars"].AsInt());
        }
        for (const Json& entry : world_["teams"].Items()) SeedTeam(entry);
        // Gives the team flagged as chatty some opening notices and four lines of talk. SeedTeam
        // has just created it with at least its owner as a member, so there is a bot to speak.
        const Json& chatty = FindTeamEntry("chatty");
        if (chatty.IsNull()) return;
        const std::int64_t teamId = store_.teams.FindByName(chatty["name"].AsString())->id;
        for (const Json& notice : world_["notices"].Items()) PostNotice(teamId, notice);
        for (int i = 0; i < 4; ++i) SayInTeam(teamId);
    }

    std::int64_t MakeBot(const std::string& key, const std::string& name, int avatarId, int stars) {
        Account account = store_.accounts.Create("bot");
        account.fullName = name;
        account.socialId = "bot:" + key;
        store_.accounts.Update(account);
        store_.teams.SetAvatar(account.id, avatarId);
        store_.teams.SetStars(account.id, stars);
        // This row is what makes the account a bot to IsBot, and the key is how the world refers
        // to it. The name and social id play no part in either lookup.
        store_.database.Run("INSERT INTO bots VALUES (?, ?)", {account.id, key});
        return account.id;
    }

    void SeedTeam(const Json& entry) {
        const std::string name = entry["name"].AsString();
        // A team without a named owner gets one made from the first word of its name: "Red Pan"
        // gives "Red Boss" with the key "Red Pan:owner". A name without a space is used whole.
        const std::int64_t owner = entry.Has("owner")
                                       ? BotId(entry["owner"].AsString())
                                       : MakeBot(name + ":owner", name.substr(0, name.find(' ')) + " Boss", 0, 100);
        Team team{.name = name,
                  .description = entry["description"].AsString(),
                  .type = entry["type"].AsInt(),
                  .avatarId = entry["avatar_id"].AsInt(),
                  .requireStar = entry["require_star"].IsNumber() ? entry["require_star"].AsInt() : 0,
                  .ownerId = owner,
                  .leagueId = entry["league_id"].AsInt(),
                  .score = entry["score"].AsInt(),
                  .country = "United States"};
        team = store_.teams.Create(team);
        // The owner needs a member row as well: it counts towards fill_to, and BotsIn finds
        // speakers by membership.
        store_.teams.AddMember(team.id, owner);
        for (const Json& key : entry["moderators"].Items())
            store_.teams.AddMember(team.id, BotId(key.AsString()), kModerator);
        for (const Json& key : entry["members"].Items()) store_.teams.AddMember(team.id, BotId(key.AsString()));
        const int fillTo = entry["fill_to"].IsNumber() ? entry["fill_to"].AsInt() : 0;
        // Counting starts from the members already in, so keys and names continue from there. With
        // an owner and two members, n starts at 3 and the first filler is "Cook 4" with 20 + 3 * 7
        // = 41 stars. A fill_to at or below the present count adds no one.
        for (int n = store_.teams.CountMembers(team.id); n < fillTo; ++n) {
            const std::string key = Format("{}:{}", name, n);
            store_.teams.AddMember(team.id, MakeBot(key, Format("Cook {}", n + 1), n % Rules().avatars, 20 + n * 7));
        }
    }

    // Gives the first team whose flag is true, as a reference into world_, or a null value that
    // callers must test for.
    const Json& FindTeamEntry(const std::string& flag) const {
        for (const Json& entry : world_["teams"].Items()) {
            if (entry[flag].IsBool() && entry[flag].AsBool()) return entry;
        }
        static const Json none;
        return none;
    }

    // Throws on an unknown key: during seeding this stops the constructor, and in a turn it ends
    // that turn.
    std::int64_t BotId(const std::string& key) {
        const auto rows = store_.database.Run("SELECT account FROM bots WHERE key = ?", {key});
        if (rows.empty()) throw std::runtime_error("the world names no bot " + key);
        return Strings::ParseLong(rows[0][0]);
    }

    std::vector<std::int64_t> AllBots() {
        std::vector<std::int64_t> ids;
        // The fixed order matters to AskToJoin, which takes spare bots from the end, the highest
        // account first.
        for (const auto& row : store_.database.Run("SELECT account FROM bots ORDER BY account")) {
            ids.push_back(Strings::ParseLong(row[0]));
        }
        return ids;
    }

    bool IsBot(std::int64_t accountId) {
        return !store_.database.Run("SELECT 1 FROM bots WHERE account = ?", {accountId}).empty();
    }

    std::vector<std::int64_t> BotsIn(std::int64_t teamId) {
        std::vector<std::int64_t> ids;
        for (const Member& member : store_.teams.Members(teamId)) {
            if (IsBot(member.accountId)) ids.push_back(member.accountId);
        }
        return ids;
    }

    // The teams where bots talk: the world's chatty one, and any with a real player beside bots.
    std::vector<std::int64_t> LivelyTeams() {
        std::vector<std::int64_t> teams;
        const Json& chatty = FindTeamEntry("chatty");
        for (const Team& team : store_.teams.All()) {
            const std::vector<Member> members = store_.teams.Members(team.id);
            const bool mixed = std::ranges::any_of(members, [&](const Member& m) { return !IsBot(m.accountId); });
            const bool isChatty = !chatty.IsNull() && team.name == chatty["name"].AsString();
            // Teams without bots are dropped here because callers pass BotsIn straight to Pick,
            // which cannot take an empty list.
            if ((isChatty || mixed) && !BotsIn(team.id).empty()) teams.push_back(team.id);
        }
        return teams;
    }

    // The list must not be empty, or size() - 1 wraps round to the largest size_t. Returns a copy,
    // and each call advances the shared random sequence, so adding or reordering picks changes
    // what all later ones choose.
    template <class List>
    auto Pick(const List& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random_)];
    }

    void Post(Line line) {
        // The push carries the line as the store returned it, not as the caller passed it in.
        line = store_.teams.AddLine(line);
        sockets_.ToRoom(TeamRoom(line.teamId), "team_chat_send_message_result", Accepted(LineJson(line)));
    }

    // Builds a line with the sender's name, avatar and times filled in and the standard notice
    // text for its kind, which chat and world notices replace. The sender need not be a bot:
    // AnswerJoinRequests passes whoever asked. An account that does not exist throws at value().
    Line ByBot(std::int64_t teamId, std::int64_t botId, int kind) {
        const Account bot = store_.accounts.Find(botId).value();
        return {.teamId = teamId,
                .kind = kind,
                .senderId = botId,
                .fullName = bot.fullName,
                .avatarId = store_.teams.ProfileOf(botId).avatarId,
                .msg = MemberNotice(kind, bot.fullName),
                .timeRequest = ServerTime(),
                .timeExpired = TimeAfter(Rules().requestHours * 3600.0)};
    }

    void PostNotice(std::int64_t teamId, const Json& notice) {
        Line line = ByBot(teamId, Pick(BotsIn(teamId)), notice["kind"].AsInt());
        // A notice without text gets an empty message rather than the standard one from ByBot.
        line.msg = notice["msg"].IsString() ? notice["msg"].AsString() : "";
        if (notice.Has("data")) line.dataExt = notice["data"].Write();
        Post(line);
    }

    void SayInTeam(std::int64_t teamId) {
        Line line = ByBot(teamId, Pick(BotsIn(teamId)), kChat);
        // The count runs over all teams together, so the third, sixth and ninth lines are
        // stickers, whichever team they fall in. Without stickers in the world each line is a
        // phrase.
        if (++said_ % 3 == 0 && !world_["stickers"].Items().empty()) {
            // Pick returns a copy, and binding it to a const reference keeps that copy alive to
            // the end of the block.
            const Json& sticker = Pick(world_["stickers"].Items());
            line.stickerId = sticker["id"].AsInt();
            line.stickerCategory = sticker["cate"].AsInt();
            line.msg = sticker["msg"].AsString();
        } else {
            line.msg = Pick(world_["phrases"].Items()).AsString();
        }
        Post(line);
    }

    // ---- Their turns

    void Chat() {
        for (const std::int64_t teamId : LivelyTeams()) SayInTeam(teamId);
    }

    void AskForHelp() {
        constexpr int kKinds[] = {kHeart, kCoin, kBoost};
        for (const std::int64_t teamId : LivelyTeams()) {
            const std::int64_t bot = Pick(BotsIn(teamId));
            // The counter moves on even when the bot must still wait, so kinds rotate across
            // teams: three teams in a first turn get heart, coin and boost in that order.
            const int kind = kKinds[asked_++ % 3];
            const std::string wait = store_.teams.NextRequestTime(bot, kind);
            // The times are compared as text, which relies on a format that sorts in time order.
            // An empty wait means the bot may ask now.
            if (!wait.empty() && wait > ServerTime()) continue;
            Line line = ByBot(teamId, bot, kind);
            if (kind == kCoin) line.objectType = 1;
            if (kind == kBoost) line.objectType = 1;
            store_.teams.SetNextRequestTime(bot, kind, TimeAfter(Rules().heartWaitSeconds));
            Post(line);
        }
    }

    // Each open request gets one bot's answer a turn, never the asker's own and never twice from one bot.
    void AnswerHelp() {
        for (const std::int64_t teamId : LivelyTeams()) {
            for (Line& line : store_.teams.RecentLines(teamId, Rules().recentLines)) {
                if (line.kind != kHeart && line.kind != kCoin && line.kind != kBoost) continue;
                if (line.timeExpired <= ServerTime()) continue;
                const int needed = line.kind == kHeart  ? Rules().heartAnswers
                                   : line.kind == kCoin ? Rules().coinAnswers
                                                        : Rules().boostAnswers;
                if (static_cast<int>(line.acceptedUsers.size()) >= needed) continue;
                // Takes the first bot in member order that has not answered yet. With two bots
                // beside the asker, a request gets at most two bot answers, the second a turn
                // after the first, even if more are needed.
                for (const std::int64_t bot : BotsIn(teamId)) {
                    if (bot == line.senderId || Contains(line.acceptedUsers, std::to_string(bot))) continue;
                    line.acceptedUsers.push_back(std::to_string(bot));
                    // The new answer is stored before the push, and the next turn reads it back to
                    // skip this bot.
                    store_.teams.UpdateLine(line);
                    store_.teams.CountHelp(bot, line.kind);
                    GiveGift(line, bot);
                    sockets_.ToRoom(TeamRoom(teamId), "team_has_request_change_result", Accepted(LineJson(line)));
                    // Ends the search for this request only; the loop goes on to the team's next
                    // one.
                    break;
                }
            }
        }
    }

    void GiveGift(const Line& line, std::int64_t botId) {
        // Only real players get mail; a bot's request just gathers its answers.
        if (IsBot(line.senderId)) return;
        const char* what = line.kind == kHeart ? "heart" : line.kind == kCoin ? "coin" : "boost";
        store_.mail.Post({.accountId = line.senderId,
                          .kind = "team_help",
                          .senderId = botId,
                          .content = {{"type", what},
                                      {"object_type", line.objectType},
                                      {"quantity", line.kind == kCoin ? Rules().coinsPerAnswer : 1},
                                      {"request_id", line.requestId},
                                      {"team_id", line.teamId},
                                      {"sender_name", store_.accounts.Find(botId)->fullName}},
                          .sent = ServerTime()});
    }

    // The owner or a moderator bot of a closed team lets in whoever asked, while there is room and they have the stars.
    void AnswerJoinRequests() {
        for (const Team& team : store_.teams.All()) {
            // Type 1 is the kind of team that takes requests. One owned by a real player is left
            // for that player to answer.
            if (team.type != 1 || !IsBot(team.ownerId)) continue;
            for (const std::int64_t asker : store_.teams.JoinRequests(team.id)) {
                // The count is read anew for each asker, because an earlier one may have taken the
                // last place: with capacity 50 and 49 members, the first who has the stars gets in
                // and the next is turned away.
                const bool fits =
                    store_.teams.CountMembers(team.id) < Rules().capacity && StarsOf(store_, asker) >= team.requireStar;
                // The request and its chat line go whether or not the asker fits, so a refused
                // player is told once and not again each turn.
                store_.teams.DropJoinRequest(asker);
                if (const auto line = store_.teams.JoinRequestLine(team.id, asker)) {
                    store_.teams.RemoveLine(line->requestId);
                    sockets_.ToRoom(TeamRoom(team.id), "team_has_request_remove_result",
                                    Accepted(Json::MakeArray({Json(line->requestId)})));
                }
                if (fits) {
                    // An accepted player leaves a present team first, so that the account is not
                    // in two.
                    if (const auto old = store_.teams.MemberOf(asker)) store_.teams.RemoveMember(old->accountId);
                    store_.teams.AddMember(team.id, asker);
                    Post(ByBot(team.id, asker, kMemberJoin));
                }
                // Sent to the asker alone, while the join line above goes to the team's room.
                sockets_.ToPlayer(asker, fits ? "team_accept_request_join_result" : "team_reject_request_join_result",
                                  Accepted({{"team_id", team.id}}));
            }
        }
    }

    // Spare bots ask to join the teams that real players own, so that an owner has requests to answer.
    void AskToJoin() {
        // Spare means in no team and with no request waiting, so a bot never has two requests
        // open.
        std::vector<std::int64_t> spare;
        for (const std::int64_t bot : AllBots()) {
            if (!store_.teams.MemberOf(bot) && !store_.teams.RequestedTeam(bot)) spare.push_back(bot);
        }
        for (const Team& team : store_.teams.All()) {
            if (spare.empty()) return;
            if (IsBot(team.ownerId) || store_.teams.CountMembers(team.id) >= Rules().capacity) continue;
            // Members and requests count together: one bot inside and one open request already
            // make two, and the team is passed over. Otherwise a team gains at most one bot or
            // request a turn.
            if (std::ssize(BotsIn(team.id)) + std::ssize(store_.teams.JoinRequests(team.id)) >= kMostJoinersPerTeam) {
                continue;
            }
            const std::int64_t bot = spare.back();
            spare.pop_back();
            // A type 1 team gets a request for its owner to answer; in the others the bot is a
            // member at once.
            if (team.type == 1) {
                store_.teams.AddJoinRequest(team.id, bot);
                Post(ByBot(team.id, bot, kRequestJoin));
            } else {
                store_.teams.AddMember(team.id, bot);
                Post(ByBot(team.id, bot, kMemberJoin));
            }
        }
    }

    // Every player who has no team hears from the world's inviting teams once.
    void Invite() {
        // Picks real accounts with no team, no invitation on record and no mark in invited_once. A
        // player who is in a team is not marked, and so can still be invited after leaving it.
        const auto rows = store_.database.Run(
            "SELECT id FROM accounts WHERE id NOT IN (SELECT account FROM bots) AND id NOT IN (SELECT account FROM "
            "members) AND id NOT IN (SELECT invitee FROM invitations) AND id NOT IN (SELECT account FROM "
            "invited_once)");
        if (rows.empty()) return;
        for (const auto& row : rows) {
            const std::int64_t player = Strings::ParseLong(row[0]);
            for (const Json& invitation : world_["invitations"].Items()) {
                const auto team = store_.teams.FindByName(invitation["team"].AsString());
                // An invitation from a team that no longer exists is skipped, but an unknown
                // sender makes BotId throw and ends the turn.
                if (team)
                    store_.teams.Invite(team->id, BotId(invitation["from"].AsString()), player,
                                        invitation["msg"].AsString());
            }
            // The mark is set even when no invitation went out, and it outlasts the invitations
            // themselves, so a player who has turned them down is not asked again.
            store_.database.Run("INSERT OR IGNORE INTO invited_once VALUES (?)", {player});
        }
    }

    // Rival teams climb as time goes on.
    void Score() {
        for (Team team : store_.teams.All()) {
            if (!IsBot(team.ownerId)) continue;
            // Each team climbs by its own fixed step of 10 to 59 points: team 9 gains 63 % 50 + 10
            // = 23 a turn.
            team.score += static_cast<int>(team.id * 7 % 50) + 10;
            store_.teams.Update(team);
        }
    }

    void Notice() {
        const auto& notices = world_["notices"].Items();
        if (notices.empty()) return;
        // The lively teams all get the same notice in one turn. The counter advances once, after
        // the loop, and the remainder wraps it back to the first notice at the end of the list.
        for (const std::int64_t teamId : LivelyTeams()) PostNotice(teamId, notices[noticed_ % notices.size()]);
        ++noticed_;
    }

    Store& store_;
    Sockets& sockets_;
    // Must stay declared above random_: members are initialised in this order, and random_ takes
    // its seed from here. It is const, so the references that FindTeamEntry returns stay valid as
    // long as the bots do.
    const Json world_;
    std::mt19937 random_;
    int said_ = 0;
    int asked_ = 0;
    size_t noticed_ = 0;
};

}  // namespace

void AddBots(Api& api, Scheduler& scheduler, const Options& options) {
    // Made before the early return, so the table exists with the bots switched off too.
    api.store.database.Run(
        "CREATE TABLE IF NOT EXISTS invited_once (account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE)");
    if (!options.bots) return;
    const Json world =
        ParseStrictJson(options.worldFile.empty() ? std::string(kBuiltInWorld) : Files::Read(options.worldFile));
    // The constructor seeds the store here, before any turn is registered.
    Bots::Register(scheduler, std::make_shared<Bots>(api.store, api.sockets, world));
}

}  // namespace devserver
