/*
 * Answers players' requests about teams: looking them up, founding, joining and leaving them, and
 * managing their members. AddTeamRoutes binds the paths to one shared TeamRoutes object, whose
 * handlers check membership, rights and limits, refuse by throwing Refusal, and then write to
 * store.teams and tell the team's room what changed. LeaveTeam and WithdrawJoinRequest stand
 * outside the unnamed namespaces, so other code can take the same steps. Join, Leave and Cancel
 * share a pace for each account, kept in memory: they call HoldToPace before changing anything and
 * SpendPace once the change is made.
 */
#include <algorithm>
#include <map>

#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// The team type that asks before a player gets in. ReadTeamForm stores any other number as 0, and
// Join lets players straight into such a team.
constexpr int kClosed = 1;
// Joins, leaves and withdrawn requests each tell the whole team. A player may make a few at once, as a change of mind
// does, and then one every few seconds: a client that loops them fills no chat.
constexpr double kMembershipBurst = 4;
constexpr double kMembershipEverySeconds = 5;

void Announce(Sockets& sockets, const Line& line) {
    sockets.ToRoom(TeamRoom(line.teamId), "team_chat_send_message_result", Accepted(LineJson(line)));
}

}  // namespace

// Takes a player out of their team, dissolves a team left empty and finds a new owner for one that
// lost its own. Without a membership nothing happens, so callers need not check first. The pace is
// neither checked nor spent here; Join and Leave do that around the call.
void LeaveTeam(Store& store, Sockets& sockets, std::int64_t accountId) {
    const std::optional<Member> member = store.teams.MemberOf(accountId);
    if (!member) return;
    std::optional<Team> team = store.teams.Find(member->teamId);
    if (!team) return;
    // Sent before LeaveAll takes the leaver out of the room, so they are told as well as the
    // others.
    Announce(sockets, NoticeLine(store, team->id, kMemberLeft, accountId));
    store.teams.RemoveMember(accountId);
    sockets.LeaveAll(accountId, TeamRoom(team->id));
    // Read after RemoveMember, so it holds just those who stay. Read earlier, it would not be
    // empty when the last member leaves, and it could name the leaver as the heir.
    const std::vector<Member> rest = store.teams.Members(team->id);
    if (rest.empty()) return store.teams.Dissolve(team->id);
    if (team->ownerId != accountId) return;
    // The first moderator in the list inherits, or the first member if there is none. With 7 a
    // plain member and 9 and 12 moderators, 9 becomes the owner; without moderators it would be 7.
    // The empty team has returned above, so front() exists.
    const auto heir = std::ranges::find_if(rest, [](const Member& m) { return m.role == kModerator; });
    team->ownerId = heir != rest.end() ? heir->accountId : rest.front().accountId;
    // An owner holds role 0, so a moderator who inherits stops being one.
    store.teams.SetRole(team->ownerId, 0);
    store.teams.Update(*team);
    sockets.ToRoom(TeamRoom(team->id), "team_has_change_owner_result", Accepted({{"owner_id", team->ownerId}}));
}

// Takes back the player's open request, whichever team it went to. The request and its chat line
// are stored apart, so both are removed, and the room gets the line's id in a list of one. If the
// line is gone, the request is still dropped, without a message.
void WithdrawJoinRequest(Store& store, Sockets& sockets, std::int64_t accountId) {
    const std::optional<std::int64_t> teamId = store.teams.RequestedTeam(accountId);
    if (!teamId) return;
    store.teams.DropJoinRequest(accountId);
    if (const auto line = store.teams.JoinRequestLine(*teamId, accountId)) {
        store.teams.RemoveLine(line->requestId);
        sockets.ToRoom(TeamRoom(*teamId), "team_has_request_remove_result",
                       Accepted(Json::MakeArray({Json(line->requestId)})));
    }
}

namespace {

/// The team endpoints. What a form says about the player is never believed: the actor is the token's, and every
/// right, membership and limit is checked here.
class TeamRoutes {
public:
    TeamRoutes(Store& store, Sockets& sockets) : store_(store), sockets_(sockets) {}

    // A player without a team is shown the one they have asked to join. With neither,
    // TeamWithMembers gets an empty optional and the reply is still an accepted one.
    Json Me(const Request&, const Session& session) {
        std::optional<Team> team;
        if (const auto member = store_.teams.MemberOf(session.accountId)) team = store_.teams.Find(member->teamId);
        if (!team) {
            if (const auto asked = store_.teams.RequestedTeam(session.accountId)) team = store_.teams.Find(*asked);
        }
        return Accepted(TeamWithMembers(store_, team, session.accountId));
    }

    Json GetInfo(const Request& request, const Session& session) {
        return Accepted(TeamWithMembers(store_, store_.teams.Find(IntField(request, "team_id")), session.accountId));
    }

    // Keyed by id, so an id asked twice gives one entry and an unknown one gives none. Each value
    // is JSON written as text, which the client has to parse again. UserList answers in the same
    // shape.
    Json InfoList(const Request& request, const Session& session) {
        Json teams = Json::MakeObject();
        for (const std::int64_t id : IdList(request, "team_ids")) {
            if (const auto team = store_.teams.Find(id)) {
                teams[std::to_string(id)] = TeamJson(store_, *team, session.accountId).Write();
            }
        }
        return Accepted(std::move(teams));
    }

    Json UserList(const Request& request, const Session&) {
        Json users = Json::MakeObject();
        for (const std::int64_t id : IdList(request, "user_ids")) {
            if (store_.accounts.Find(id)) users[std::to_string(id)] = MemberJson(store_, id).Write();
        }
        return Accepted(std::move(users));
    }

    // The team is stored before the member is added, because AddMember needs the id of the stored
    // team. An open request elsewhere is withdrawn, or another team could still accept a player
    // who now has one.
    Json Create(const Request& request, const Session& session) {
        if (store_.teams.MemberOf(session.accountId)) throw Refusal("you are in a team already");
        Team team = ReadTeamForm(request);
        if (store_.teams.FindByName(team.name)) throw Refusal("team name is existed");
        team.ownerId = session.accountId;
        team.country = "United States";
        team = store_.teams.Create(team);
        WithdrawRequest(session.accountId);
        store_.teams.AddMember(team.id, session.accountId);
        return Accepted(TeamWithMembers(store_, team, session.accountId));
    }

    // The present name is passed to ReadTeamForm, so a form without a name is not refused. The
    // stored team is changed field by field, which keeps its id, owner and country.
    Json Edit(const Request& request, const Session& session) {
        Team team = OwnTeam(request, session);
        if (team.ownerId != session.accountId) throw Refusal("only the owner may edit the team");
        const Team form = ReadTeamForm(request, team.name);
        // The name stays: others know the team by it.
        team.description = form.description;
        team.type = form.type;
        team.avatarId = form.avatarId;
        team.requireStar = form.requireStar;
        store_.teams.Update(team);
        // This goes to the whole room, so the viewer is 0 and not the player who edits.
        sockets_.ToRoom(TeamRoom(team.id), "team_edit_result", Accepted(TeamJson(store_, team, 0)));
        return Accepted();
    }

    // The reasons to refuse are tested before LeaveOldTeam, so a player turned away by a full team
    // or for too few stars keeps the team they have. A closed team gets a request only, and the
    // player is without a team until it is answered.
    Json Join(const Request& request, const Session& session) {
        HoldToPace(session.accountId);
        const Team team = ExistingTeam(IntField(request, "team_id"));
        if (const auto member = store_.teams.MemberOf(session.accountId); member && member->teamId == team.id) {
            throw Refusal("you are in this team already");
        }
        if (store_.teams.CountMembers(team.id) >= Rules().capacity) throw Refusal("the team is full");
        if (StarsOf(store_, session.accountId) < team.requireStar) throw Refusal("you need more stars to join");
        // An empty optional never equals an id, so a player without a request passes.
        if (store_.teams.RequestedTeam(session.accountId) == team.id) throw Refusal("you have asked already");
        // The game has the player confirm leaving their team for another, whether that one is open or asks first.
        LeaveOldTeam(session.accountId);
        if (team.type == kClosed) {
            AskToJoin(team, session.accountId);
            SpendPace(session.accountId);
            return Accepted({{"join_status", kWaiting}});
        }
        // A request still open at another team goes too, so nobody there can accept a player who
        // has settled here.
        WithdrawRequest(session.accountId);
        store_.teams.AddMember(team.id, session.accountId);
        Announce(NoticeLine(store_, team.id, kMemberJoin, session.accountId));
        SpendPace(session.accountId);
        return Accepted({{"join_status", kJoined}});
    }

    // OwnTeam is called for its check alone: a late request that names an earlier team cannot take
    // the player out of the present one.
    Json Leave(const Request& request, const Session& session) {
        HoldToPace(session.accountId);
        OwnTeam(request, session);
        LeaveTeam(store_, sockets_, session.accountId);
        SpendPace(session.accountId);
        return Accepted();
    }

    // The form must name the team that was asked, so a late cancel for one team leaves a newer
    // request to another alone. Without a request the comparison is unequal too, and is refused.
    Json Cancel(const Request& request, const Session& session) {
        HoldToPace(session.accountId);
        const std::int64_t teamId = IntField(request, "team_id");
        if (store_.teams.RequestedTeam(session.accountId) != teamId) throw Refusal("you have not asked to join");
        WithdrawRequest(session.accountId);
        SpendPace(session.accountId);
        return Accepted();
    }

    Json Search(const Request& request, const Session& session) {
        const std::string text = CleanText(request.Field("name"), Rules().nameCharacters);
        const int page = PageOf(request);
        return Accepted(TeamsJson(store_.teams.Search(text, page, Rules().pageSize), session.accountId));
    }

    Json Offer(const Request&, const Session& session) {
        return Accepted(
            TeamsJson(store_.teams.Suggested(StarsOf(store_, session.accountId), Rules().pageSize), session.accountId));
    }

    Json Invitations(const Request&, const Session& session) {
        Json teams = Json::MakeArray();
        for (const auto& [team, msg] : store_.teams.InvitationsOf(session.accountId)) {
            teams.Append(InvitationJson(store_, team, session.accountId, msg));
        }
        return Accepted(std::move(teams));
    }

    Json TopGlobal(const Request& request, const Session& session) {
        return Accepted(TeamsJson(store_.teams.Top(PageOf(request), Rules().pageSize), session.accountId));
    }

    Json TopCountry(const Request& request, const Session& session) {
        const std::string country = CleanText(request.Field("country"), 60);
        return Accepted(TeamsJson(store_.teams.Top(PageOf(request), Rules().pageSize, country), session.accountId));
    }

    // Serves both answers, by the flag bound in AddTeamRoutes. Capacity matters only when
    // accepting, so a full team can still turn requests down.
    Json AnswerRequest(const Request& request, const Session& session, bool accept) {
        const Team team = ManagedTeam(request, session);
        const std::int64_t asker = IntField(request, "user_id_request");
        if (store_.teams.RequestedTeam(asker) != team.id) throw Refusal("that player has not asked to join");
        if (accept && store_.teams.CountMembers(team.id) >= Rules().capacity) throw Refusal("the team is full");
        WithdrawRequest(asker);
        if (accept) {
            // Must come before AddMember, or it would take the player out of the team that has
            // just accepted them.
            LeaveOldTeam(asker);
            store_.teams.AddMember(team.id, asker);
            Announce(NoticeLine(store_, team.id, kMemberJoin, asker));
        }
        sockets_.ToPlayer(asker, accept ? "team_accept_request_join_result" : "team_reject_request_join_result",
                          Accepted({{"team_id", team.id}}));
        return Accepted();
    }

    // Any member may invite. Join does not look at invitations, so the star requirement, the
    // capacity and a closed team's request still apply to the invited player.
    Json Invite(const Request& request, const Session& session) {
        const Team team = OwnTeam(request, session);
        const std::int64_t invitee = IntField(request, "invite_user_id");
        if (!store_.accounts.Find(invitee)) throw Refusal("no such player");
        if (const auto member = store_.teams.MemberOf(invitee); member && member->teamId == team.id) {
            throw Refusal("that player is in the team already");
        }
        store_.teams.Invite(team.id, session.accountId, invitee,
                            CleanText(request.Field("msg"), Rules().invitationCharacters));
        return Accepted();
    }

    Json Inviting(const Request& request, const Session& session) {
        const Team team = OwnTeam(request, session);
        Json ids = Json::MakeArray();
        for (const std::int64_t id : store_.teams.Invited(team.id)) ids.Append(id);
        return Accepted(std::move(ids));
    }

    // The owner may remove anyone else; a moderator may remove members who are neither moderators
    // nor the owner. The target comes in moderator_user_id, whatever their role.
    Json Kick(const Request& request, const Session& session) {
        const Team team = OwnTeam(request, session);
        const Member target = MemberIn(team, IntField(request, "moderator_user_id"));
        const bool owner = team.ownerId == session.accountId;
        // OwnTeam has found this membership already, so the optional is read without a test.
        const bool moderator = store_.teams.MemberOf(session.accountId)->role == kModerator;
        // Removing oneself here would skip what LeaveTeam does: naming a new owner and dissolving
        // an empty team.
        if (target.accountId == session.accountId) throw Refusal("leave the team instead");
        // LeaveTeam gives a new owner role 0, so the role alone would not keep a moderator from
        // removing the owner; the ownerId has to be compared as well.
        if (!owner && !(moderator && target.role != kModerator && target.accountId != team.ownerId)) {
            throw Refusal("you may not remove that member");
        }
        Announce(NoticeLine(store_, team.id, kMemberLeft, target.accountId));
        store_.teams.RemoveMember(target.accountId);
        sockets_.LeaveAll(target.accountId, TeamRoom(team.id));
        sockets_.ToRoom(TeamRoom(team.id), "team_moderator_change_result", Accepted());
        return Accepted();
    }

    // The flag and the present role must differ, so no notice goes out for a change that changes
    // nothing. The limit is counted when assigning only: a team that has reached it can still take
    // a moderator away.
    Json SetModerator(const Request& request, const Session& session, bool assign) {
        const Team team = OwnTeam(request, session);
        if (team.ownerId != session.accountId) throw Refusal("only the owner may choose moderators");
        const Member target = MemberIn(team, IntField(request, "moderator_user_id"));
        if (target.accountId == team.ownerId) throw Refusal("the owner is no moderator");
        if (assign == (target.role == kModerator)) throw Refusal(assign ? "already a moderator" : "not a moderator");
        if (assign && store_.teams.CountModerators(team.id) >= Rules().moderators) {
            throw Refusal(Format("a team has at most {} moderators", Rules().moderators));
        }
        store_.teams.SetRole(target.accountId, assign ? kModerator : 0);
        Announce(NoticeLine(store_, team.id, kModeratorChange, target.accountId, assign ? "1" : "0"));
        sockets_.ToRoom(TeamRoom(team.id), "team_moderator_change_result", Accepted());
        return Accepted();
    }

    Json SpeedUp(const Request& request, const Session& session) {
        const int kind = IntField(request, "type");
        if (kind != kHeart && kind != kCoin && kind != kBoost) throw Refusal("no such request kind");
        const std::string next = store_.teams.NextRequestTime(session.accountId, kind);
        // The times are compared as text. This holds while both have the layout used below: fixed
        // widths with the largest unit first sort in order of time, as 09:59:59 comes before
        // 10:00:00.
        if (next.empty() || next <= ServerTime()) throw Refusal("there is nothing to wait for");
        const bool reset = request.Field("is_reset") == "1";
        const auto until = DateTime::TryParseExact(next, "yyyy/MM/dd HH:mm:ss");
        // A reset, or a stored time that cannot be parsed, ends the wait now. Otherwise
        // adCutSeconds is taken off: with 600, 12:30:00 becomes 12:20:00. The result may lie in
        // the past, and the next call then finds nothing to wait for.
        store_.teams.SetNextRequestTime(
            session.accountId, kind,
            reset || !until ? ServerTime() : until->AddSeconds(-Rules().adCutSeconds).ToString("yyyy/MM/dd HH:mm:ss"));
        return Accepted();
    }

    Json ClaimGift(const Request& request, const Session& session) {
        const Team team = OwnTeam(request, session);
        std::optional<Line> line = store_.teams.FindLine(IntField(request, "request_id"));
        // The line is found by its id alone, so its team and kind are compared too; otherwise the
        // id of another team's line, or of a plain message, would pass as a gift.
        if (!line || line->teamId != team.id || line->kind != kNewRestaurant) throw Refusal("no such gift");
        const std::string me = std::to_string(session.accountId);
        if (line->senderId == session.accountId) throw Refusal("the gift is for your team mates");
        if (Contains(line->acceptedUsers, me)) throw Refusal("you have claimed this gift");
        // The claims are kept on the line itself. This entry is what refuses a second claim, so it
        // is stored before the room is told.
        line->acceptedUsers.push_back(me);
        store_.teams.UpdateLine(*line);
        sockets_.ToRoom(TeamRoom(team.id), "team_has_request_change_result", Accepted(LineJson(*line)));
        return Accepted(LineJson(*line));
    }

    Json SystemLine(const Request&, const Session&) { throw Refusal("notices come from the server"); }

private:
    // An empty field counts as an empty list. The bound of 500 limits how many lookups one request
    // can cause.
    std::vector<std::int64_t> IdList(const Request& request, const std::string& field) {
        const Json list = ParseStrictJson(request.Field(field).empty() ? "[]" : request.Field(field));
        if (!list.IsArray() || list.Size() > 500) throw Refusal(field + " is not a list of ids");
        std::vector<std::int64_t> ids;
        for (const Json& id : list.Items()) ids.push_back(ParseInt(id.AsString(), field));
        return ids;
    }

    static int PageOf(const Request& request) {
        if (request.Field("page").empty()) return 0;
        return std::max(0, ParseInt(request.Field("page"), "page"));
    }

    // Serves Create and Edit and returns a Team without id or owner, which the callers supply.
    // Negative stars become 0, while a negative badge is refused.
    Team ReadTeamForm(const Request& request, const std::string& keptName = {}) const {
        Team team;
        team.name =
            keptName.empty() ? CleanText(Strings::Trim(request.Field("team_name")), Rules().nameCharacters) : keptName;
        // Tested after CleanText, so a name of which only blanks remain is refused too.
        if (Strings::Trim(team.name).empty()) throw Refusal("a team needs a name");
        team.description = CleanText(request.Field("team_description"), Rules().descriptionCharacters);
        team.type = IntField(request, "team_type") == kClosed ? kClosed : 0;
        team.avatarId = IntField(request, "team_avatar_id");
        if (team.avatarId < 0) throw Refusal("no such badge");
        team.requireStar = std::max(0, IntField(request, "require_star"));
        return team;
    }

    Json TeamsJson(const std::vector<Team>& teams, std::int64_t viewerId) {
        Json list = Json::MakeArray();
        for (const Team& team : teams) list.Append(TeamJson(store_, team, viewerId));
        return list;
    }

    Team ExistingTeam(std::int64_t id) {
        const std::optional<Team> team = store_.teams.Find(id);
        if (!team) throw Refusal("no such team");
        return *team;
    }

    // The team of the form, which must be the player's own.
    Team OwnTeam(const Request& request, const Session& session) {
        const std::optional<Member> member = store_.teams.MemberOf(session.accountId);
        if (!member || member->teamId != IntField(request, "team_id")) throw Refusal("you are not in that team");
        return ExistingTeam(member->teamId);
    }

    // Ownership is tested by id first, since an owner does not hold the moderator's role.
    Team ManagedTeam(const Request& request, const Session& session) {
        const Team team = OwnTeam(request, session);
        if (team.ownerId != session.accountId && store_.teams.MemberOf(session.accountId)->role != kModerator) {
            throw Refusal("only the owner and the moderators may answer");
        }
        return team;
    }

    Member MemberIn(const Team& team, std::int64_t accountId) {
        const std::optional<Member> member = store_.teams.MemberOf(accountId);
        if (!member || member->teamId != team.id) throw Refusal("that player is not in the team");
        return *member;
    }

    // A player has one request at a time. The older one is withdrawn before the new one is stored;
    // the other way round, the withdrawal could take back the new one.
    void AskToJoin(const Team& team, std::int64_t accountId) {
        if (store_.teams.RequestedTeam(accountId) == team.id) throw Refusal("you have asked already");
        WithdrawRequest(accountId);
        store_.teams.AddJoinRequest(team.id, accountId);
        Announce(NoticeLine(store_, team.id, kRequestJoin, accountId));
    }

    void WithdrawRequest(std::int64_t accountId) { WithdrawJoinRequest(store_, sockets_, accountId); }

    void LeaveOldTeam(std::int64_t accountId) { LeaveTeam(store_, sockets_, accountId); }

    void Announce(const Line& line) { devserver::Announce(sockets_, line); }

    // The changes of membership that a player may make now; a clock set back refills nothing and waits no longer.
    double& PaceLeft(std::int64_t accountId) {
        // The first use creates an entry with a full burst. A std::map does not move its entries,
        // so the reference returned below stays valid when other accounts are added.
        Pace& pace = paces_[accountId];
        const std::int64_t now = Clock::UtcTicks();
        // A new entry has at 0 and is not refilled, as its burst is full. After four changes at
        // once, left is 0; two seconds later it is 0.4, which HoldToPace refuses, and after five
        // it is 1, enough for one more.
        if (pace.at != 0 && now > pace.at) {
            const double seconds = double(now - pace.at) / Clock::kTicksPerSecond;
            pace.left = std::min(kMembershipBurst, pace.left + seconds / kMembershipEverySeconds);
        }
        // Set at each call, even when the clock went back, so the next refill counts from the new
        // time. Fractions stay in left, so asking often loses nothing.
        pace.at = now;
        return pace.left;
    }
    void HoldToPace(std::int64_t accountId) {
        if (PaceLeft(accountId) < 1) throw Refusal("wait before joining or leaving a team again");
    }
    // Only a change that was made counts.
    void SpendPace(std::int64_t accountId) { PaceLeft(accountId) -= 1; }

    struct Pace {
        double left = kMembershipBurst;
        std::int64_t at = 0;
    };

    Store& store_;
    Sockets& sockets_;
    // By account id and in memory only, so a restart gives each player a full burst.
    std::map<std::int64_t, Pace> paces_;
};

}  // namespace

// The handlers hold copies of the shared pointer, which keeps the object and its paces alive as
// long as the routes. It refers to api.store and api.sockets, which must live as long.
void AddTeamRoutes(Api& api) {
    const auto routes = std::make_shared<TeamRoutes>(api.store, api.sockets);
    // What is given as extra is stored in the handler and passed after the session, so one method
    // can serve two paths, such as accept and reject.
    const auto add = [&](const std::string& path, auto method, auto... extra) {
        api.ForPlayer("/apix/" + path, [routes, method, extra...](const Request& request, const Session& session) {
            return ((*routes).*method)(request, session, extra...);
        });
    };
    add("team_me", &TeamRoutes::Me);
    add("team_get_info", &TeamRoutes::GetInfo);
    add("team_info_get_list", &TeamRoutes::InfoList);
    add("user_info_get_list", &TeamRoutes::UserList);
    add("team_create", &TeamRoutes::Create);
    add("team_edit", &TeamRoutes::Edit);
    add("team_join", &TeamRoutes::Join);
    add("team_leave", &TeamRoutes::Leave);
    add("team_request_cancel", &TeamRoutes::Cancel);
    add("team_search", &TeamRoutes::Search);
    add("team_offer_join", &TeamRoutes::Offer);
    add("team_offer_join_invite_with_msg", &TeamRoutes::Invitations);
    add("team_top_global", &TeamRoutes::TopGlobal);
    add("team_top_country", &TeamRoutes::TopCountry);
    add("team_request_accept", &TeamRoutes::AnswerRequest, true);
    add("team_request_reject", &TeamRoutes::AnswerRequest, false);
    add("team_invite_member_with_msg", &TeamRoutes::Invite);
    add("team_invite_get_inviting", &TeamRoutes::Inviting);
    add("team_kick_member", &TeamRoutes::Kick);
    add("team_assign_moderator", &TeamRoutes::SetModerator, true);
    add("team_unassign_moderator", &TeamRoutes::SetModerator, false);
    add("team_request_wait_speedup", &TeamRoutes::SpeedUp);
    add("team_claim_system_gift", &TeamRoutes::ClaimGift);
    add("team_chat_send_message_system", &TeamRoutes::SystemLine);
}

}  // namespace devserver
