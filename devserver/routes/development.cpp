#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"

namespace devserver {
namespace {

using namespace engine;

Json TeamsState(Store& store) {
    Json teams = Json::MakeArray();
    for (const Team& team : store.teams.All()) {
        Json json = TeamJson(store, team, 0);
        Json members = Json::MakeArray();
        for (const Member& member : store.teams.Members(team.id)) members.Append(MemberJson(store, member.accountId));
        json["members"] = std::move(members);
        Json lines = Json::MakeArray();
        for (const Line& line : store.teams.RecentLines(team.id, 20)) lines.Append(LineJson(line));
        json["recent_lines"] = std::move(lines);
        teams.Append(std::move(json));
    }
    return teams;
}

Json Mailbox(Store& store, std::int64_t accountId) {
    Json letters = Json::MakeArray();
    for (const Letter& letter : store.mail.Inbox(accountId)) {
        letters.Append({{"id", letter.id},
                        {"kind", letter.kind},
                        {"sender", letter.senderId},
                        {"content", letter.content},
                        {"sent", letter.sent},
                        {"claimed", letter.claimed}});
    }
    return letters;
}

}  // namespace

// For a person trying the server, and for tests: what it holds, as JSON. It listens on loopback only, and shows no
// token or secret, only what the players could see of each other.
void AddDevelopmentRoutes(Router& router, Api& api) {
    router.Get("/dev/teams",
               [&store = api.store](const Request&) { return Response::Json(TeamsState(store).Write(true)); });
    router.Get("/dev/mail", [&store = api.store](const Request& request) {
        const std::int64_t account = ParseInt(request.Field("user_id"), "user_id");
        return Response::Json(Mailbox(store, account).Write(true));
    });
    router.Get("/dev/time", [](const Request&) { return Response::Json(Json{{"server_time", ServerTime()}}.Write()); });
}

}  // namespace devserver
