#pragma once

#include <set>
#include <string>
#include <vector>

#include "bench/session.h"

namespace bench {

struct Options {
    /// Empty for all of them.
    std::set<std::string> only;
    /// The windows that the window figure opens; empty for every window.
    std::set<std::string> windows;
    LevelChoice level{.rest = 4, .level = 20, .tier = 3};
    /// Of each stretch of drawn play, in game seconds.
    float seconds = 20;
    int levels = 100;
    /// How often each launch is repeated; the median counts.
    int launches = 5;
    /// This program, and the empty window that launches are compared with.
    std::string self;
    std::string emptyWindow;
    /// Where to keep a picture of each stretch of play, if anywhere.
    std::string shots;
    /// The server that the start figure's launches talk to; empty for an offline launch.
    std::string server;
};

struct FigureInfo {
    const char* name;
    double limit;
    const char* meaning;
};

/// Every figure, in the order that they are printed.
const std::vector<FigureInfo>& AllFigures();

/// Measures the figures asked for, then prints a line `name value limit` for each, in order. False when one
/// could not be measured; its line then says "failed".
bool MeasureFigures(const Options& options);

}  // namespace bench
