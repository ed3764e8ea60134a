#pragma once

#include <chrono>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/router.h"

namespace devserver {

struct Options {
    /// Where the server keeps what it is sent. Files in its "remote" folder are served instead of the packed ones.
    std::string dataFolder;
    /// 0 picks a free one.
    int port = 0;
    /// The packer's output; by default the one of this build.
    std::string remoteFolder;
    /// Bytes a second at which files are sent; 0 sends them at once. A slow file lets a test act during a transfer.
    std::int64_t filesRate = 0;
    /// How long a connection may take to send its request; an idle or half-sent one is closed then.
    double requestSeconds = 10;
    /// The socket's Engine.IO pings, in real time.
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{20000};
    /// A socket session that has not signed in for so long is closed: the game sends its token at once.
    std::chrono::milliseconds socketSignInTime{5000};
    /// The simulated players and teams that make a fresh server a living game. The program starts with them; a test
    /// asks for them.
    bool bots = false;
    /// Whether tournaments and rival races run; without them every list of them is empty.
    bool competitions = false;
    /// A world to seed an empty store with instead of the built-in one.
    std::string worldFile;
    /// Proves a score post of the team quest unaltered; empty, the game's own setting "team_quest_salt".
    std::string scoreSalt;
    /// Whether the special event and the recipe collection follow the server's clock: their shipped tables moved by
    /// whole seasons onto it, which a game downloads as an update. Off, they run on the shipped dates. It needs
    /// `dataPassPhrase`, without which the tables are served as packed.
    bool seasons = false;
    /// The game's setting "data_pass_phrase", which enciphers its tables.
    std::string dataPassPhrase;
};

/// What a test can make go wrong with a path.
enum class Fault {
    Fail,     // status 500, and the handler does not run
    Silence,  // no answer at all, and the handler does not run
    Stall,    // half of the body, then nothing
    Cut,      // half of the body, then the connection closes
    Corrupt,  // one byte of the body is changed
    Gzip,     // the body is compressed, with Content-Encoding
};

/// The stand-in for the game server and the file host. It answers on loopback only, on a thread of its own, from its
/// construction to its destruction.
class Server {
public:
    /// Throws when the port is taken.
    explicit Server(Options options);
    ~Server();

    int Port() const;
    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path = {}) const;

    /// Adds a route, or takes the place of one. The handler runs on the server's thread and must not call this object.
    void Get(std::string path, Handler handler);
    void Post(std::string path, Handler handler);
    void OnEvent(std::string event, Handler handler);

    /// Applies to the next `times` requests whose path begins with the prefix.
    void Inject(std::string pathPrefix, Fault fault, int times = INT_MAX);
    void ClearFaults();
    /// Every access token gets a 401 until it is refreshed.
    void ExpireTokens();
    /// The latest requests, oldest first: up to 256, fewer when their bodies pass 16 MB.
    std::vector<Request> Requests() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace devserver
