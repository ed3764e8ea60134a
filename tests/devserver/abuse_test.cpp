#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "devserver/game_server.h"
#include "devserver/store/store.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;
using Seconds = std::chrono::duration<double>;

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Seconds of processor time that the process has used so far.
double CpuSeconds(pid_t process) {
    const std::vector<std::string> fields =
        Strings::Split(Files::Read(Format("/proc/{}/stat", process))
                           .substr(Files::Read(Format("/proc/{}/stat", process)).rfind(')') + 2),
                       ' ');
    return static_cast<double>(Strings::ParseLong(fields[11]) + Strings::ParseLong(fields[12])) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The resident memory of a process, in bytes.
long ResidentBytes(pid_t process) {
    const std::vector<std::string> pages = Strings::Split(Files::Read(Format("/proc/{}/statm", process)), ' ');
    return Strings::ParseLong(pages.at(1)) * ::sysconf(_SC_PAGESIZE);
}

// Sends the whole text, and gives the answer's first bytes; empty when the connection ended without one.
std::string Exchange(int socket, const std::string& text, int patienceSeconds = 10) {
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t written = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<size_t>(written);
    }
    const timeval patience{.tv_sec = patienceSeconds};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char answer[64] = {};
    const ssize_t read = ::recv(socket, answer, sizeof answer - 1, 0);
    return read > 0 ? std::string(answer, static_cast<size_t>(read)) : "";
}

// The server program in a process of its own, which ends with the test.
class Program {
public:
    explicit Program(const std::string& data, rlim_t descriptors = RLIM_INFINITY,
                     std::vector<std::string> arguments = {}) {
        int output[2];
        if (::pipe(output) != 0) throw std::runtime_error("no pipe");
        const std::string program = Files::ProgramFolder() + "/velmora-devserver";
        arguments.insert(arguments.begin(), {program, "--port", "0", "--data-dir", data, "--no-bots"});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (descriptors != RLIM_INFINITY) {
                const rlimit few{descriptors, descriptors};
                ::setrlimit(RLIMIT_NOFILE, &few);
            }
            ::dup2(output[1], STDOUT_FILENO);
            ::execv(program.c_str(), argv.data());
            ::_exit(1);
        }
        ::close(output[1]);
        // Kept open: the server would die of a write to a closed pipe.
        output_ = output[0];
        char line[128] = {};
        if (::read(output_, line, sizeof line - 1) <= 0) throw std::runtime_error("the server did not start");
        port = Strings::ParseInt(Strings::Trim(std::string_view(line).substr(std::string_view(line).rfind(':') + 1)));
    }

    ~Program() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(output_);
    }

    pid_t pid = 0;
    int port = 0;

private:
    int output_ = -1;
};

class AbuseTest : public GameServerTest {
protected:
    AbuseTest() : GameServerTest({.requestSeconds = 1}) {}
};

TEST_F(AbuseTest, AHalfSentRequestIsClosedInTime) {
    const int socket = Connect(server.Port());
    const std::string half = "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\nabc";
    ASSERT_EQ(::send(socket, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
    const timeval patience{.tv_sec = 3};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char byte = 0;
    EXPECT_EQ(::recv(socket, &byte, 1, 0), 0);  // closed, rather than held or timed out
    ::close(socket);
}

TEST_F(AbuseTest, AFormIsReadOnceHoweverManyFieldsItHas) {
    const std::string form = "device_id=many" + std::string(5'000'000, '&');
    const auto start = std::chrono::steady_clock::now();
    const Reply reply = Post("/apix/user_login_by_device_id", form);
    EXPECT_EQ(reply.json["status"].AsInt(), 0);
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 3);
}

TEST_F(AbuseTest, ABodyOverTheLimitGets413) {
    EXPECT_EQ(Post("/apix/utc", std::string(17 << 20, 'x')).status, 413);
}

// The rest of the header is still on its way when the answer goes, and closing over it unread would reset the
// connection.
TEST_F(AbuseTest, AHeaderOverTheLimitGets431) {
    const int socket = Connect(server.Port());
    const std::string answer =
        Exchange(socket, "GET /apix/utc HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(20'000, 'a') + "\r\n\r\n");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 431")) << answer;
    ::close(socket);
}

TEST_F(AbuseTest, ALoginNamingAnotherAccountNeverTakesItsSession) {
    const Player owner = LogIn("owner-phone");
    const std::string naming = Format("device_id=owner-phone&user_id={}", owner.id);
    const Json stolen = Post("/apix/user_login_by_device_id", naming).json;
    EXPECT_EQ(stolen["status"].AsInt(), 1);
    EXPECT_EQ(stolen["data"]["need_create_new_device"].AsInt(), 1);
    EXPECT_FALSE(stolen.Has("accessToken"));
    EXPECT_EQ(Post("/apix/team_me", "", owner.token).status, 200);

    // The phone itself, which holds its token, comes back to its account; so it does when it was stopped before it
    // kept the token of that login, but not with a token that it never held.
    const Json again = Post("/apix/user_login_by_device_id", naming, owner.token).json;
    EXPECT_EQ(again["data"]["user_id"].AsLong(), owner.id);
    EXPECT_EQ(Post("/apix/user_login_by_device_id", naming, owner.token).json["data"]["user_id"].AsLong(), owner.id);
    EXPECT_EQ(Post("/apix/user_login_by_device_id", naming, std::string(64, 'a')).json["status"].AsInt(), 1);
}

TEST_F(AbuseTest, NumbersNoDoubleHoldsAreRefused) {
    const Player player = LogIn("phone");
    GiveStars(player, 7);
    const Json reply =
        Call(player, "user_sync_data",
             {{"user_id", std::to_string(player.id)}, {"data_sync", R"({"res1_i":"{\"ch\":{\"stars\":1e999}}"})"}});
    EXPECT_EQ(reply["status"].AsInt(), 1);
    devserver::Store store(TestFolder() + "/server/server.db");
    EXPECT_EQ(store.saves.Snapshot(player.id)["res1_i"].AsString(), R"({"stars":7})");
}

// The latest requests are kept for tests with their bodies, but not a run of large ones, whatever their number.
TEST(AbuseProgram, LargeBodiesLeaveNoLastingMemory) {
    const Program server(TestFolder() + "/bodies");
    const std::string request = Format("POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", 15 << 20) +
                                std::string(15 << 20, 'x');
    const auto post = [&] {
        const int socket = Connect(server.port);
        const std::string answer = Exchange(socket, request);
        ::close(socket);
        return answer.starts_with("HTTP/1.1 200");
    };
    ASSERT_TRUE(post());
    const long before = ResidentBytes(server.pid);
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(post()) << i;
    EXPECT_LT(ResidentBytes(server.pid) - before, 150L << 20);
}

// Large bodies sent all at once are read only so far as the bytes in flight allow, the rest held back, and what they
// took is given back once they are served. A sender held back past its time is closed, with no answer.
TEST(AbuseProgram, LargeBodiesAtOnceLeaveNoLastingMemory) {
    const Program server(TestFolder() + "/together");
    const std::string request = Format("POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", 15 << 20) +
                                std::string(15 << 20, 'x');
    const long before = ResidentBytes(server.pid);
    constexpr int kBodies = 48;
    std::vector<std::string> answers(kBodies);
    std::vector<double> waits(kBodies);
    std::vector<std::thread> senders;
    for (int i = 0; i < kBodies; ++i) {
        senders.emplace_back([&, i] {
            const auto start = std::chrono::steady_clock::now();
            const int socket = Connect(server.port);
            answers[i] = Exchange(socket, request, 20);
            ::close(socket);
            waits[i] = Seconds(std::chrono::steady_clock::now() - start).count();
        });
    }
    for (std::thread& sender : senders) sender.join();
    int served = 0;
    for (int i = 0; i < kBodies; ++i) {
        served += answers[i].starts_with("HTTP/1.1 200");
        // Closed when the server's 10 seconds for a request ran out, not left open for the client's 20.
        EXPECT_TRUE(answers[i].starts_with("HTTP/1.1 200") || (answers[i].empty() && waits[i] > 9.5 && waits[i] < 19.5))
            << answers[i] << " after " << waits[i] << " s";
    }
    EXPECT_GE(served, 1);
    const std::string status = Files::Read(Format("/proc/{}/status", server.pid));
    long peakKilobytes = 0;
    std::sscanf(status.c_str() + status.find("VmHWM:"), "VmHWM: %ld", &peakKilobytes);
    EXPECT_LT((peakKilobytes << 10) - before, 200L << 20);
    // The drained refusals end within their time; then only what is kept for tests may stay.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_LT(ResidentBytes(server.pid) - before, 50L << 20);
}

// Socket sessions that never sign in hold descriptors as idle connections do, and give them up as readily: at a
// thousand of them a new client is answered at once.
TEST(AbuseProgram, ANewClientIsServedWhileUnsignedSocketsHoldEveryDescriptor) {
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_cur < 2048 && own.rlim_max >= 2048) {
        own.rlim_cur = 2048;
        ::setrlimit(RLIMIT_NOFILE, &own);
    }
    const Program server(TestFolder() + "/sessions", 1024);
    const std::string upgrade =
        "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // More than the descriptors hold, each upgraded as soon as the server takes it.
    std::vector<int> sessions;
    for (int i = 0; i < 1050; ++i) {
        sessions.push_back(Connect(server.port));
        ::send(sessions.back(), upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Every descriptor but the reserve.
    const auto held = std::distance(std::filesystem::directory_iterator(Format("/proc/{}/fd", server.pid)), {});
    EXPECT_GE(held, 1024 - 40);

    const auto start = std::chrono::steady_clock::now();
    const int asking = Connect(server.port);
    const std::string answer = Exchange(asking, "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 5);
    const double waited = Seconds(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_LT(waited, 1);
    for (const int socket : sessions) ::close(socket);
    ::close(asking);
}

// A socket that the server has upgraded and signed in with the token, or -1.
int SignedInSocket(int port, const std::string& token) {
    const int socket = Connect(port);
    if (socket < 0) return -1;
    const timeval patience{.tv_sec = 2};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const auto awaits = [socket](std::string_view text) {
        std::string heard;
        char chunk[512];
        while (heard.find(text) == std::string::npos) {
            const ssize_t read = ::recv(socket, chunk, sizeof chunk, 0);
            if (read <= 0) return false;
            heard.append(chunk, static_cast<size_t>(read));
        }
        return true;
    };
    const std::string upgrade =
        "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // A masked text frame, its mask of zeros; a token's packet is shorter than 126 bytes.
    const std::string connect = Format(R"(40{{"token":"{}"}})", token);
    std::string frame{'\x81', static_cast<char>(0x80 | connect.size()), 0, 0, 0, 0};
    frame += connect;
    if (::send(socket, upgrade.data(), upgrade.size(), MSG_NOSIGNAL) <= 0 || !awaits("0{\"sid\"") ||
        ::send(socket, frame.data(), frame.size(), MSG_NOSIGNAL) <= 0 || !awaits("40{\"sid\"")) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// Signed-in sockets cost nothing but a free token: one token opens no more than a game needs, the newest winning, and
// those of many tokens give up their descriptors to a new client as the unsigned ones do, after them.
TEST(AbuseProgram, ANewClientIsServedWhileSignedInSocketsHoldEveryDescriptor) {
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_cur < 2048 && own.rlim_max >= 2048) {
        own.rlim_cur = 2048;
        ::setrlimit(RLIMIT_NOFILE, &own);
    }
    struct Case {
        int sockets;
        int accounts;
    };
    for (const Case test : {Case{1000, 1}, Case{1050, 1050 / 4 + 1}}) {
        const Program server(TestFolder() + Format("/signed-in-{}", test.accounts), 1024);
        std::vector<std::string> tokens;
        for (int i = 0; i < test.accounts; ++i) {
            const std::string form = Format("device_id=flood-{}", i);
            const int socket = Connect(server.port);
            std::string reply;
            const std::string request = Format(
                "POST /apix/user_login_by_device_id HTTP/1.1\r\nHost: x\r\nContent-Type: "
                "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                form.size(), form);
            ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            char chunk[4096];
            for (ssize_t read; (read = ::recv(socket, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, read);
            ::close(socket);
            tokens.push_back(Json::Parse(reply.substr(reply.find("\r\n\r\n") + 4))["accessToken"].AsString());
        }
        std::vector<int> sessions;
        int signedIn = 0;
        for (int i = 0; i < test.sockets; ++i) {
            const int socket = SignedInSocket(server.port, tokens[i % test.accounts]);
            signedIn += socket >= 0;
            if (socket >= 0) sessions.push_back(socket);
        }
        EXPECT_GE(signedIn, 1000) << test.accounts;
        const auto held = std::distance(std::filesystem::directory_iterator(Format("/proc/{}/fd", server.pid)), {});
        if (test.accounts == 1) EXPECT_LT(held, 50);

        const auto start = std::chrono::steady_clock::now();
        const int asking = Connect(server.port);
        const std::string answer =
            Exchange(asking, "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 5);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << test.accounts << ": " << answer;
        EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 1) << test.accounts;
        for (const int socket : sessions) ::close(socket);
        ::close(asking);
    }
}

// Downloads that are asked for and never read hold no more than the room for bodies: the oldest of them make room for
// the newest, and a client that takes nothing of its answer for the time of a request is closed. A client that asks
// among them is answered in its turn, and one that asks once they are held, at once.
TEST(AbuseProgram, UnreadDownloadsLeaveNoLastingMemory) {
    rlimit own{};
    ::getrlimit(RLIMIT_NOFILE, &own);
    if (own.rlim_cur < 2048 && own.rlim_max >= 2048) {
        own.rlim_cur = 2048;
        ::setrlimit(RLIMIT_NOFILE, &own);
    }
    const std::string data = TestFolder() + "/downloads";
    constexpr size_t kFileSize = size_t{5} << 19;
    Files::Write(data + "/remote/big", std::string(kFileSize, 'x'));
    const Program server(data, RLIM_INFINITY, {"--request-seconds", "1"});
    const long before = ResidentBytes(server.pid);
    std::vector<int> downloads;
    for (int i = 0; i < 1000; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int window = 4096;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << i;
        const std::string get = "GET /files/big HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(socket, get.data(), get.size(), MSG_NOSIGNAL);
        downloads.push_back(socket);
    }
    const std::string utc = "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n";
    const int among = Connect(server.port);
    ::send(among, utc.data(), utc.size(), MSG_NOSIGNAL);
    // A download has begun, or was closed for a newer one, once something of it can be read. How long they all take
    // depends on the machine's load, not on a promise of the server.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (size_t i = 0; i < downloads.size(); ++i) {
        pollfd begun{.fd = downloads[i], .events = POLLIN};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(patience - std::chrono::steady_clock::now());
        ASSERT_EQ(::poll(&begun, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))), 1) << i;
    }
    const auto held = std::chrono::steady_clock::now();
    EXPECT_TRUE(Exchange(among, "", 5).starts_with("HTTP/1.1 200"));
    ::close(among);

    const auto start = std::chrono::steady_clock::now();
    const int asking = Connect(server.port);
    EXPECT_TRUE(Exchange(asking, utc, 5).starts_with("HTTP/1.1 200"));
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 1);
    ::close(asking);
    const std::string status = Files::Read(Format("/proc/{}/status", server.pid));
    long peakKilobytes = 0;
    std::sscanf(status.c_str() + status.find("VmHWM:"), "VmHWM: %ld", &peakKilobytes);
    EXPECT_LT((peakKilobytes << 10) - before, 200L << 20);

    // Left unread past its time, the newest answer is closed before its end.
    std::this_thread::sleep_until(held + std::chrono::seconds(3));
    size_t received = 0;
    char chunk[65536];
    const timeval wait{.tv_sec = 5};
    ::setsockopt(downloads.back(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ssize_t read = 0;
    while ((read = ::recv(downloads.back(), chunk, sizeof chunk, 0)) > 0) received += static_cast<size_t>(read);
    EXPECT_EQ(read, 0) << "not closed";
    EXPECT_LT(received, kFileSize);
    // Nor did the system hold much of it for the client: a thousand such answers would hold a gigabyte there.
    EXPECT_LT(received, kFileSize / 8);
    for (const int socket : downloads) ::close(socket);
}

// Idle connections hold every descriptor that the program may have: a new client is served at once all the same, in
// the room of the oldest idle one, rather than when the idle ones' deadline comes.
TEST(AbuseProgram, ANewClientIsServedWhileIdleOnesHoldEveryDescriptor) {
    const Program server(TestFolder() + "/crowded", 64, {"--request-seconds", "20"});
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(Connect(server.port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    const int asking = Connect(server.port);
    const std::string answer = Exchange(asking, "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 5);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 3);
    for (const int socket : idle) ::close(socket);
    ::close(asking);
}

// The program, with few descriptors, facing more idle connections than it can hold: it must neither spin nor stop
// answering once the idle ones have timed out.
TEST(AbuseProgram, ManyIdleConnectionsNeitherSpinNorBlock) {
    const Program server(TestFolder() + "/idle", 64, {"--request-seconds", "0.5"});
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(Connect(server.port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double before = CpuSeconds(server.pid);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(CpuSeconds(server.pid) - before, 0.3);

    const int asking = Connect(server.port);
    const std::string answer = Exchange(asking, "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;

    for (const int socket : idle) ::close(socket);
    ::close(asking);
}

}  // namespace
