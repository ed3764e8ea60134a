#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// A real HTTP and socket.io server on loopback (peer.js), which lives as long as this object.
class Peer {
public:
    // The certificate is self-signed and names "localhost" alone.
    enum class Security { Plain, Tls };

    explicit Peer(Security security = Security::Plain);
    ~Peer() { Kill(); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    std::string Address(std::string_view path = "", std::string_view host = "127.0.0.1") const;
    const std::string& CertificateFile() const { return certificate_; }
    void Kill();
    // On the same port as before.
    void Start();

private:
    std::string key_;
    std::string certificate_;
    int port_ = 0;
    pid_t process_ = 0;
};
