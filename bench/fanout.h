#pragma once

#include <string>

namespace bench {

struct FanoutResult {
    /// 99th percentile of one line's delivery to each member of the team, in seconds.
    double fanout = 0;
    /// 99th percentile of the same message's delivery through a bare WebSocket server that sends every message it
    /// hears to every connection, to the same number of clients on the same machine.
    double bare = 0;
};

/// A development server with one team of `clients` members, each on its socket in the team's topic: one member
/// sends `lines` chat lines, one at a time, and the time until each member hears each line is measured. Then the
/// same clients, as bare WebSockets, do the same through a bare server.
FanoutResult MeasureSocketFanout(int clients, int lines);

}  // namespace bench
