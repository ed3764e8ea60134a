#include <set>

#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/io/crypto.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;

constexpr int kStickerCategories = 100;
constexpr int kBoosters = 100;
constexpr const char* kStickerTable = "table_social_sticker.json";

/// The stickers that the game can draw, as (category, id), from the served table; empty when it cannot be read.
std::set<std::pair<int, int>> ReadStickers(const Options& options) {
    std::set<std::pair<int, int>> stickers;
    const std::string path = Files::Join(options.remoteFolder, kStickerTable);
    try {
        const std::string bytes = Files::Read(path);
        // Without the pass phrase, as in tests that need none, an enciphered table is left unread.
        if (!bytes.starts_with('[') && options.dataPassPhrase.empty()) return stickers;
        const Json table =
            Json::Parse(bytes.starts_with('[') ? bytes : DataCipher::DecryptText(bytes, options.dataPassPhrase));
        for (const Json& category : table.Items()) {
            for (const Json& item : category["items"].Items()) {
                stickers.emplace(category["id"].AsInt(), item["id"].AsInt());
            }
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("The sticker table {} could not be read: {}", path, error.what()));
    }
    return stickers;
}

/// The team's chat and its requests for help. Every event names its team, which must be the session's player's; the
/// line carries the player's stored name and picture, whatever the payload says.
class TeamChannel {
public:
    TeamChannel(Store& store, Sockets& sockets, std::set<std::pair<int, int>> stickers)
        : store_(store), sockets_(sockets), stickers_(std::move(stickers)) {}

    Json JoinTopic(const Request& request, const Session& session) {
        const std::int64_t teamId = OwnTeam(Payload(request), session);
        sockets_.Join(request.socketId, TeamRoom(teamId));
        return Accepted({{"team_id", teamId}});
    }

    Json LeaveTopic(const Request& request, const Session&) {
        const Json payload = Payload(request);
        sockets_.Leave(request.socketId, TeamRoom(payload["team_id"].AsLong()));
        return Accepted();
    }

    Json Disconnect(const Request&, const Session&) { return nullptr; }

    Json CurrentMessages(const Request& request, const Session& session) {
        const std::int64_t teamId = OwnTeam(Payload(request), session);
        Json lines = Json::MakeArray();
        for (const Line& line : store_.teams.RecentLines(teamId, Rules().recentLines)) lines.Append(LineJson(line));
        return Accepted(std::move(lines));
    }

    Json RequestTimes(const Request& request, const Session& session) {
        OwnTeam(Payload(request), session);
        const std::string now = ServerTime();
        const auto next = [&](int kind) {
            const std::string time = store_.teams.NextRequestTime(session.accountId, kind);
            return time.empty() || time < now ? now : time;
        };
        return Accepted(
            {{"data",
              Json{{"time_server", now}, {"boost", next(kBoost)}, {"heart", next(kHeart)}, {"coin", next(kCoin)}}}});
    }

    Json Chat(const Request& request, const Session& session) {
        const Json payload = Payload(request);
        const std::int64_t teamId = OwnTeam(payload, session);
        Line line = AuthoredLine(teamId, kChat, session, payload);
        line.stickerId = BoundedInt(payload["sticker_id"], 0, 1'000'000);
        line.stickerCategory = BoundedInt(payload["sticker_cate"], 0, kStickerCategories);
        line.msg = CleanText(payload["msg"].IsNull() ? "" : payload["msg"].AsString(), Rules().chatCharacters);
        if (line.msg.empty()) throw Refusal("an empty line");
        // The wait is that of what the team mates' games will show: a line under an id that draws no sticker is text.
        const bool sticker = ShowsSticker(line);
        std::int64_t& last = (sticker ? lastSticker_ : lastText_)[session.accountId];
        const int wait = sticker ? Rules().stickerWaitSeconds : Rules().chatWaitSeconds;
        const std::int64_t now = Clock::UtcTicks();
        // A sender that does not wait as the game does, as a flood, is refused; a clock set back waits no longer.
        if (last != 0 && now >= last && now - last < wait * Clock::kTicksPerSecond) {
            throw Refusal("wait before sending another line");
        }
        line = store_.teams.AddLine(line);
        last = now;
        const Json said = Accepted(LineJson(line));
        sockets_.ToRoom(TeamRoom(teamId), "team_chat_send_message_result", said);
        // A sender that has not joined the topic still hears its own line.
        if (request.socketId != 0 && !sockets_.IsIn(request.socketId, TeamRoom(teamId))) return said;
        return nullptr;
    }

    Json AskForHelp(const Request& request, const Session& session, int kind) {
        const Json payload = request.socketId != 0 ? Payload(request) : FormPayload(request);
        const std::int64_t teamId = OwnTeam(payload, session);
        const std::string waitUntil = store_.teams.NextRequestTime(session.accountId, kind);
        if (!waitUntil.empty() && waitUntil > ServerTime()) throw Refusal("wait before asking again");
        Line line = AuthoredLine(teamId, kind, session, payload);
        if (kind == kBoost) line.objectType = BoundedInt(payload["boost_id"], 0, kBoosters);
        if (kind == kCoin) line.objectType = BoundedInt(payload["rest_id"], 1, 1000);
        line.timeExpired = TimeAfter(Rules().requestHours * 3600.0);
        line = store_.teams.AddLine(line);
        store_.teams.SetNextRequestTime(session.accountId, kind, TimeAfter(WaitOf(kind)));
        sockets_.ToRoom(TeamRoom(teamId), "team_chat_send_message_result", Accepted(LineJson(line)));
        return Accepted(LineJson(line));
    }

    Json AnswerHelp(const Request& request, const Session& session, int kind) {
        const Json payload = Payload(request);
        const std::int64_t teamId = OwnTeam(payload, session);
        const std::int64_t requestId = payload["request_id"].AsLong();
        std::optional<Line> line = store_.teams.FindLine(requestId);
        // The answer names the request, so that the game can set its row right; a request of a deleted account has
        // already left the chat.
        if (!line || line->teamId != teamId || line->kind != kind) {
            throw Refusal("this request is no longer open", {{"request_id", requestId}});
        }
        const Json shown = LineJson(*line);
        if (!store_.accounts.Find(line->senderId)) throw Refusal("the player who asked has left the game", shown);
        const std::string me = std::to_string(session.accountId);
        if (line->senderId == session.accountId) throw Refusal("you cannot answer your own request", shown);
        if (Contains(line->acceptedUsers, me)) throw Refusal("you have answered this request", shown);
        if (static_cast<int>(line->acceptedUsers.size()) >= AnswersOf(kind)) throw Refusal("request complete", shown);
        if (line->timeExpired <= ServerTime()) throw Refusal("the request has expired", shown);

        line->acceptedUsers.push_back(me);
        store_.teams.UpdateLine(*line);
        store_.teams.CountHelp(session.accountId, kind);
        SendGift(*line, session.accountId);
        const Json changed = Accepted(LineJson(*line));
        sockets_.ToRoom(TeamRoom(teamId), "team_has_request_change_result", changed);
        return changed;
    }

private:
    // As the game picks a chat line's row: a sticker row needs both numbers, and it falls back to the text when the
    // table has no such sticker. Without a table, only the first rule can be held.
    bool ShowsSticker(const Line& line) const {
        if (line.stickerId == 0 || line.stickerCategory == 0) return false;
        return stickers_.empty() || stickers_.contains({line.stickerCategory, line.stickerId});
    }

    std::int64_t OwnTeam(const Json& payload, const Session& session) {
        const std::int64_t teamId = payload["team_id"].IsNull() ? 0 : payload["team_id"].AsLong();
        const std::optional<Member> member = store_.teams.MemberOf(session.accountId);
        if (!member || member->teamId != teamId) throw Refusal("you are not in that team");
        return teamId;
    }

    static Json FormPayload(const Request& request) {
        Json payload = Json::MakeObject();
        for (const char* field : {"team_id", "rest_id", "boost_id"}) {
            if (request.HasField(field)) payload[field] = IntField(request, field);
        }
        return payload;
    }

    static int BoundedInt(const Json& value, int least, int most) {
        if (value.IsNull()) return 0;
        const int number = value.AsInt();
        if (number != 0 && (number < least || number > most)) throw Refusal("a number out of range");
        return number;
    }

    Line AuthoredLine(std::int64_t teamId, int kind, const Session& session, const Json& payload) {
        const Account author = store_.accounts.Find(session.accountId).value();
        // The picture is the player's own choice, so it is kept; the name is the account's.
        if (payload["avatar_id"].IsNumber()) {
            const int avatar = payload["avatar_id"].AsInt();
            if (avatar >= 0 && avatar < Rules().avatars) store_.teams.SetAvatar(session.accountId, avatar);
        }
        return {.teamId = teamId,
                .kind = kind,
                .senderId = session.accountId,
                .fullName = author.fullName,
                .avatarId = store_.teams.ProfileOf(session.accountId).avatarId,
                .avatarUrl = SafeAvatarUrl(author.avatarUrl),
                .timeRequest = ServerTime(),
                .timeExpired = ServerTime()};
    }

    static double WaitOf(int kind) {
        return kind == kHeart  ? Rules().heartWaitSeconds
               : kind == kCoin ? Rules().coinWaitSeconds
                               : Rules().boostWaitSeconds;
    }

    static int AnswersOf(int kind) {
        return kind == kHeart ? Rules().heartAnswers : kind == kCoin ? Rules().coinAnswers : Rules().boostAnswers;
    }

    // The asker's gift waits in their inbox, booked with the answer itself.
    void SendGift(const Line& line, std::int64_t helperId) {
        const char* what = line.kind == kHeart ? "heart" : line.kind == kCoin ? "coin" : "boost";
        const std::optional<Account> helper = store_.accounts.Find(helperId);
        store_.mail.Post({.accountId = line.senderId,
                          .kind = "team_help",
                          .senderId = helperId,
                          .content = {{"type", what},
                                      {"object_type", line.objectType},
                                      {"quantity", line.kind == kCoin ? Rules().coinsPerAnswer : 1},
                                      {"request_id", line.requestId},
                                      {"team_id", line.teamId},
                                      {"sender_name", helper ? helper->fullName : ""}},
                          .sent = ServerTime()});
    }

    Store& store_;
    Sockets& sockets_;
    const std::set<std::pair<int, int>> stickers_;
    /// When each player's last text line and last sticker were said, in the clock's ticks.
    std::map<std::int64_t, std::int64_t> lastText_;
    std::map<std::int64_t, std::int64_t> lastSticker_;
};

}  // namespace

void AddTeamSocketRoutes(Api& api, const Options& options) {
    const auto channel = std::make_shared<TeamChannel>(api.store, api.sockets, ReadStickers(options));
    const auto bind = [channel](auto method, auto... extra) {
        return [channel, method, extra...](const Request& request, const Session& session) {
            return ((*channel).*method)(request, session, extra...);
        };
    };
    api.OnPlayerEvent("team_join_topic", bind(&TeamChannel::JoinTopic));
    api.OnPlayerEvent("team_leave_topic", bind(&TeamChannel::LeaveTopic));
    api.OnPlayerEvent("user_disconnect_socket", bind(&TeamChannel::Disconnect));
    api.OnPlayerEvent("team_get_current_message", bind(&TeamChannel::CurrentMessages));
    api.OnPlayerEvent("team_user_request_time", bind(&TeamChannel::RequestTimes));
    api.OnPlayerEvent("team_chat_send_message", bind(&TeamChannel::Chat));
    api.OnPlayerEvent("team_send_request_heart", bind(&TeamChannel::AskForHelp, int{kHeart}));
    api.OnPlayerEvent("team_send_request_boost", bind(&TeamChannel::AskForHelp, int{kBoost}));
    api.OnPlayerEvent("team_send_request_coin", bind(&TeamChannel::AskForHelp, int{kCoin}));
    api.OnPlayerEvent("team_accept_request_heart", bind(&TeamChannel::AnswerHelp, int{kHeart}));
    api.OnPlayerEvent("team_accept_request_boost", bind(&TeamChannel::AnswerHelp, int{kBoost}));
    api.OnPlayerEvent("team_accept_request_coin", bind(&TeamChannel::AnswerHelp, int{kCoin}));
    // The game asks over the socket; these forms of the same requests are kept for other callers.
    api.ForPlayer("/apix/team_send_request_heart", bind(&TeamChannel::AskForHelp, int{kHeart}));
    api.ForPlayer("/apix/team_send_request_coin", bind(&TeamChannel::AskForHelp, int{kCoin}));
}

}  // namespace devserver
