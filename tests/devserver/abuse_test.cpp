#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "devserver/game_server.h"
#include "devserver/store/store.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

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

// The program, with few descriptors, facing more idle connections than it can hold: it must neither spin nor stop
// answering once the idle ones have timed out.
TEST(AbuseProgram, ManyIdleConnectionsNeitherSpinNorBlock) {
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    const std::string program = Files::ProgramFolder() + "/velmora-devserver";
    const std::string data = TestFolder() + "/idle";
    const pid_t server = ::fork();
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit few{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
        ::dup2(output[1], STDOUT_FILENO);
        ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", data.c_str(), "--no-bots",
                "--request-seconds", "0.5", nullptr);
        ::_exit(1);
    }
    ::close(output[1]);
    char line[128] = {};
    ASSERT_GT(::read(output[0], line, sizeof line - 1), 0);
    const int port = Strings::ParseInt(std::string_view(line).substr(std::string_view(line).rfind(':') + 1));

    std::vector<int> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(Connect(port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double before = CpuSeconds(server);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(CpuSeconds(server) - before, 0.3);

    const int asking = Connect(port);
    const std::string request = "POST /apix/utc HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n";
    ::send(asking, request.data(), request.size(), 0);
    const timeval patience{.tv_sec = 10};
    ::setsockopt(asking, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char answer[64] = {};
    EXPECT_GT(::recv(asking, answer, sizeof answer - 1, 0), 0);
    EXPECT_TRUE(std::string_view(answer).starts_with("HTTP/1.1 200"));

    for (const int socket : idle) ::close(socket);
    ::close(asking);
    ::kill(server, SIGKILL);
    ::waitpid(server, nullptr, 0);
}

}  // namespace
