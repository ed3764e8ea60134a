#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "devserver/router.h"
#include "devserver/server.h"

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

    std::mutex mutex;
    Router router;
    std::vector<InjectedFault> faults;
    std::deque<Request> recentRequests;
};

}  // namespace devserver
