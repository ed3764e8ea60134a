#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "devserver/bots/scheduler.h"
#include "devserver/router.h"
#include "devserver/server.h"
#include "devserver/sockets.h"
#include "devserver/store/store.h"

namespace devserver {

struct InjectedFault {
    std::string pathPrefix;
    Fault fault;
    int timesLeft;
};

/// A response, and the fault that the connection still has to act out.
struct Answer {
    Response response;
    std::optional<Fault> fault;
};

/// What the server's thread shares with its owner. Hold the mutex to touch the fields.
struct Dispatcher {
    Answer Handle(const Request& request);
    /// Signs the socket session in anew as the player of a live access token, or leaves it signed out, and gives the
    /// player. Locks the mutex, so that no logout ends the token between the check and the binding.
    std::optional<Session> SignIn(Sockets::Id socket, const std::string& token);
    /// Runs what the server's clock has made due. Hold the mutex.
    void Tick();

    std::mutex mutex;
    Router router;
    Store* store = nullptr;
    Sockets sockets;
    /// What runs on the server's clock, before each request and every second.
    Scheduler scheduler;
    std::vector<InjectedFault> faults;
    std::deque<Request> recentRequests;
    /// The size of their bodies.
    size_t recentBytes = 0;
};

}  // namespace devserver
