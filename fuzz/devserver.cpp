// The development server's routes and socket events, as any phone may call them: the first byte picks HTTP or the
// socket and whose token goes with it, the text up to the first line break is the path or the event, the rest the
// body. Two players exist, one of them in a team, so that the team, mail and event routes have something to act on.
#include <cstdlib>

#include "devserver/dispatcher.h"
#include "devserver/routes/routes.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"

namespace {

using namespace devserver;

struct World {
    World() : store(engine::Files::Join(folder.Path(), "server.db")) {
        dispatcher.store = &store;
        AddAllRoutes(dispatcher, store, Options{.dataFolder = folder.Path()});
        for (const char* device : {"fuzz-a", "fuzz-b"}) {
            Request login("POST", "/apix/user_login_by_device_id");
            login.body = std::string("device_id=") + device;
            const engine::Json reply = engine::Json::Parse(dispatcher.Handle(login).response.body);
            tokens.push_back(reply["accessToken"].AsString());
        }
        Request found("POST", "/apix/team_create");
        found.headers["authorization"] = "Bearer " + tokens[0];
        found.body = "team_name=Fuzz%20Kitchen&team_type=0&team_description=We%20cook.&team_avatar_id=1&require_star=0";
        dispatcher.Handle(found);
        for (const std::string& token : tokens) {
            const Sockets::Id id = dispatcher.sockets.Add([](std::shared_ptr<const std::string>) {});
            dispatcher.SignIn(id, token);
            sockets.push_back(id);
        }
    }

    engine::TemporaryFolder folder;
    Store store;
    Dispatcher dispatcher;
    std::vector<std::string> tokens;
    std::vector<Sockets::Id> sockets;
};

World& TheWorld() {
    static World* world = new World();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    World& world = TheWorld();
    const std::uint8_t mode = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t split = std::min(rest.find('\n'), rest.size());
    const std::string target(rest.substr(0, split));
    const std::string body(split < rest.size() ? rest.substr(split + 1) : std::string_view{});
    const bool event = (mode & 1) != 0;
    // Low bits beyond the first: which player, or none at all.
    const int player = (mode >> 1) % 3;
    Request request(event ? std::string(Router::kEventMethod) : (mode & 8) ? "GET" : "POST", target);
    request.body = body;
    if (player < 2) {
        if (event) {
            request.socketId = world.sockets[player];
        } else {
            request.headers["authorization"] = "Bearer " + world.tokens[player];
        }
    }
    const Answer answer = world.dispatcher.Handle(request);
    // Whatever the input, the server answers, with a status of HTTP.
    if (answer.response.status < 100 || answer.response.status > 599) std::abort();
    return 0;
}
