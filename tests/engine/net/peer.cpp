#include "engine/net/peer.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "harness/engine_test.h"

Peer::Peer(Security security) {
    if (security == Security::Tls) {
        key_ = TestFolder() + "/key.pem";
        certificate_ = TestFolder() + "/certificate.pem";
        const std::string command = Format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=peer "
            "-addext subjectAltName=DNS:localhost -keyout '{}' -out '{}' 2>/dev/null",
            key_, certificate_);
        if (std::system(command.c_str()) != 0) throw Error("Cannot make a certificate");
    }
    Start();
}

std::string Peer::Address(std::string_view path, std::string_view host) const {
    return Format("{}://{}:{}{}", key_.empty() ? "http" : "https", host, port_, path);
}

void Peer::Start() {
    const std::string script = SourcePath("tests/engine/net/peer.js");
    const std::string port = std::to_string(port_);
    int output[2];
    if (::pipe(output) != 0 || (process_ = ::fork()) < 0) throw Error("Cannot start node");
    if (process_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(output[1], STDOUT_FILENO);
        ::execlp("node", "node", script.c_str(), port.c_str(), key_.c_str(), certificate_.c_str(), nullptr);
        ::_exit(1);
    }
    ::close(output[1]);
    char line[16] = {};
    const bool listening = ::read(output[0], line, sizeof line - 1) > 0;
    ::close(output[0]);
    if (!listening) throw Error("peer.js did not start");
    port_ = Strings::ParseInt(line);
}

void Peer::Kill() {
    if (process_ <= 0) return;
    ::kill(process_, SIGKILL);
    ::waitpid(std::exchange(process_, 0), nullptr, 0);
}
