/*
 * Measures the game's speed and memory in groups and prints each wanted figure to stdout as name,
 * value and limit, while the detail behind the figures goes to stderr. MeasureFigures passes one
 * map of results through the groups: launches, timed in child processes, then play, in a single
 * Session of this process, then the socket fanout. Each group runs inside Measure, which turns an
 * exception into a message, so one failure does not stop the others. A figure that is absent from
 * the map at the end is printed as failed and makes the whole run count as not measured. The
 * limits are only printed here, not compared with the values.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>

#include "bench/children.h"
#include "bench/fanout.h"
#include "engine/engine.h"
#include "engine/io/temporary_folder.h"

namespace bench {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kLevelPercentile = 0.99;
// Fixed rather than taken from the options, because simulated_minute_ms is a total over the run
// and would change with its length.
constexpr float kSimulatedSeconds = 60;
// This and the three sizes below are also written out in the descriptions in AllFigures, which do
// not follow when a constant changes.
constexpr int kChatLines = 5000;
constexpr int kBoardRows = 10000;
constexpr int kSearchTeams = 200;
constexpr int kFanoutClients = 200;
constexpr int kFanoutLines = 100;
constexpr int kSlowestWindows = 3;

using Results = std::map<std::string, double>;

// Takes a copy because it sorts. With an even count it gives the upper of the two middle values,
// so 1, 2, 3, 4 gives 3; with no values it gives 0.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// Samples are in seconds and the figures in milliseconds, so each value is converted before the
// percentile is taken.
double OwnP99(const std::vector<FrameSample>& frames) {
    std::vector<double> own;
    for (const FrameSample& frame : frames) own.push_back(frame.own * kMillisecondsPerSecond);
    return Percentile(own, kLevelPercentile);
}

// The part is a plain function pointer, so callers can pass only lambdas that capture nothing.
double Sum(const std::vector<FrameSample>& frames, double (*part)(const FrameSample&)) {
    // The start value must be 0.0: std::accumulate keeps its total in the type of that value, and
    // an int would cut off every fraction of a second.
    return std::accumulate(frames.begin(), frames.end(), 0.0,
                           [&](double total, const FrameSample& frame) { return total + part(frame); });
}

// What the resident memory grew by, from the allocator's counts and the renderer's: a driver that keeps more of its
// own shows as blocks in use with the textures flat, and a heap that frays as its free part.
void DescribeGrowth(const Report& played, int levels) {
    // ReadMemory writes the same words under both prefixes, so grew("mb") is last_mb less
    // first_mb. A missing word throws out of here.
    const auto grew = [&](const std::string& what) { return played.at("last_" + what) - played.at("first_" + what); };
    const double used = grew("heap_used_mb");
    const double mapped = grew("mapped_mb");
    const double free = grew("heap_free_mb");
    // The part besides is whatever the allocator's three counts do not explain: if resident memory
    // grew by 4 MB, with 1.5 in use, 1 mapped apart and 0.5 free, 1 MB is left. Any of these may
    // be negative, hence the forced signs.
    std::cerr << Format(
        "velmora-bench: the growth from the tenth level to level {}: {:+.2f} MB in the allocator's blocks in its heaps "
        "and {:+.2f} MB in those mapped apart, {:+.2f} MB free in its heaps, {:+.2f} MB besides (code, stacks and the "
        "driver's own maps); GL held {:.0f} textures of {:.1f} MB, then {:.0f} of {:.1f} MB\n",
        levels, used, mapped, free, grew("mb") - used - mapped - free, played.at("first_textures"),
        played.at("first_texture_mb"), played.at("last_textures"), played.at("last_texture_mb"));
}

// The medians behind a figure, for whoever looks into one.
void Describe(const char* what, const std::vector<FrameSample>& frames) {
    const auto median = [&](double (*part)(const FrameSample&)) {
        std::vector<double> values;
        for (const FrameSample& frame : frames) {
            // Frames where the part is zero are left out, as they would pull the median towards
            // zero. Each median can therefore rest on fewer frames than the count that is printed.
            if (part(frame) > 0) values.push_back(part(frame) * kMillisecondsPerSecond);
        }
        return Percentile(values, 0.5);
    };
    // The frames must not be empty, because std::ranges::max needs at least one element.
    std::cerr << Format(
        "velmora-bench: {}: {} frames; medians in ms: own {:.3f}, GL {:.3f}, straight GL {:.3f}; the most "
        "draw calls drawn here {}\n",
        what, frames.size(), median([](const FrameSample& f) { return f.own; }),
        median([](const FrameSample& f) { return f.gl; }), median([](const FrameSample& f) { return f.floor; }),
        std::ranges::max(frames, {}, &FrameSample::drawnCalls).drawnCalls);
}

// When each stage of a launch ended, as medians in ms from the launch, in the order that they ended, and then the parts
// that are no one stretch of it.
std::string DescribeStages(const std::vector<Report>& runs) {
    // Moments and durations are kept apart: a moment is a steady clock reading and needs the
    // launch time taken off, a duration is used as it is.
    std::map<std::string, std::vector<double>> ended;
    std::map<std::string, std::vector<double>> took;
    for (const Report& run : runs) {
        for (const auto& [word, value] : run) {
            // The picture carries no prefix in the report but is the last moment of interest, so
            // it is listed among the stages. Words such as launched and peak_mb match none of
            // these tests and are passed over.
            if (word == "picture") ended[word].push_back(value - run.at("launched"));
            if (word.starts_with(kMarkPrefix)) {
                // RunChild adds launched from the same clock that the child reads. With launched
                // at 12.3 and at_main at 12.5, the stage main gets 0.2 s and is printed as 200.0.
                ended[word.substr(kMarkPrefix.size())].push_back(value - run.at("launched"));
            }
            if (word.starts_with(kPartPrefix)) took[word.substr(kPartPrefix.size())].push_back(value);
        }
    }
    // The time comes first in the pair so that sorting orders by it; the map alone would give the
    // stages by name.
    std::vector<std::pair<double, std::string>> stages;
    for (const auto& [stage, times] : ended) stages.emplace_back(Median(times), stage);
    std::ranges::sort(stages);
    std::vector<std::string> words;
    for (const auto& [at, stage] : stages) words.push_back(Format("{} {:.1f}", stage, at * kMillisecondsPerSecond));
    std::string text = Strings::Join(words, ", ");
    words.clear();
    // The parts stay in the map's order, by name, since they have no place in time.
    for (const auto& [part, times] : took)
        words.push_back(Format("{} {:.1f}", part, Median(times) * kMillisecondsPerSecond));
    if (!words.empty()) text += "; of which " + Strings::Join(words, ", ");
    return text;
}

// One run can yield several figures, so a group is wanted when any of its names is. An empty
// selection means every figure.
bool Wants(const Options& options, std::initializer_list<const char*> names) {
    return std::ranges::any_of(names,
                               [&](const char* name) { return options.only.empty() || options.only.contains(name); });
}

void Print(const std::string& name, const Results& results) {
    // The name must be one from AllFigures, because the entry found is used below without a check.
    // MeasureFigures takes its names from that list.
    const auto info = std::ranges::find_if(AllFigures(), [&](const FigureInfo& figure) { return figure.name == name; });
    const auto found = results.find(name);
    const char* pattern = name == "draw_calls" ? "{:.0f}" : "{:.2f}";
    const std::string value = found == results.end() ? "failed" : Format(pattern, found->second);
    std::cout << name << ' ' << value << ' ' << info->limit << std::endl;
}

// Runs one group of measurements, which fills in the figures that it can. A failure leaves its figures out.
void Measure(const char* what, const std::function<void()>& measure) {
    // Figures stored before the exception stay in the results; only those not yet reached are
    // missing.
    try {
        measure();
    } catch (const std::exception& error) {
        std::cerr << "velmora-bench: " << what << ": " << error.what() << '\n';
    }
}

// The figures of a real launch, each a child process that is timed from just before it starts. The empty window and
// the game launch in turn, so that whatever the machine does meanwhile falls on both alike.
void MeasureLaunches(const Options& options, Results& results) {
    std::vector<double> emptyStarts;
    std::vector<Report> emptyRuns;
    double emptyPeak = 0;
    std::vector<double> starts;
    std::vector<Report> runs;
    // The memory figure needs only the empty window's peak, so when it is wanted without the ratio
    // the game is not launched in these rounds.
    const bool timesStart = Wants(options, {"start_ratio"});
    const auto empty = [&] {
        const Report window = emptyRuns.emplace_back(RunChild(options.emptyWindow, {}));
        emptyStarts.push_back(window.at("picture") - window.at("launched"));
        // The highest peak over all rounds is kept, and this is what gets taken off the game's own
        // peak.
        emptyPeak = std::max(emptyPeak, window.at("peak_mb"));
    };
    const auto game = [&] {
        std::vector<std::string> arguments = {"--child", "start"};
        // Without a server the argument is left out; FirstPicture launches offline when its server
        // is empty.
        if (!options.server.empty()) arguments.insert(arguments.end(), {"--server", options.server});
        const Report launch = runs.emplace_back(RunChild(options.self, arguments));
        starts.push_back(launch.at("picture") - launch.at("launched"));
    };
    // A launch that fails ends the rounds, and the ratio is only of whole ones.
    if (Wants(options, {"start_ratio", "memory_mb"})) {
        Measure(timesStart ? "the first picture beside an empty window" : "an empty window", [&] {
            for (int run = 0; run < options.launches; ++run) {
                empty();
                if (timesStart) game();
            }
        });
    }
    // If the game fails in round three, there are three empty starts and two of the game, and no
    // ratio is given. If the empty window fails to run there, both have two and the ratio rests on
    // those.
    if (timesStart && !starts.empty() && starts.size() == emptyStarts.size()) {
        // A ratio of medians, not a median of ratios: 0.6 s against 0.4 s gives 1.5.
        results["start_ratio"] = Median(starts) / Median(emptyStarts);
        const auto [first, last] = std::ranges::minmax(starts);
        std::cerr << Format(
            "velmora-bench: the first picture {}: median {:.0f} ms, from {:.0f} to {:.0f}; an empty window's "
            "{:.0f} ms\n",
            options.server.empty() ? "offline" : "online", Median(starts) * kMillisecondsPerSecond,
            first * kMillisecondsPerSecond, last * kMillisecondsPerSecond,
            Median(emptyStarts) * kMillisecondsPerSecond);
        std::cerr << "velmora-bench: the launch's stages, medians in ms from its start: " << DescribeStages(runs)
                  << "\nvelmora-bench: an empty window's: " << DescribeStages(emptyRuns) << '\n';
    }
    if (Wants(options, {"boot_work_ms"})) {
        Measure("the boot", [&] {
            // The prepared save must outlive the loop, as every boot reads the same folder.
            // Preparing comes first and only once, outside the timed work; if it fails, no boot is
            // run.
            const engine::TemporaryFolder save;
            RunChild(options.self, {"--child", "prepare", "--data-dir", save.Path()});
            std::vector<double> works;
            for (int run = 0; run < options.launches; ++run) {
                works.push_back(RunChild(options.self, {"--child", "boot", "--data-dir", save.Path()}).at("work"));
            }
            // The child reports CPU seconds of its main thread less drawing, so time spent waiting
            // does not count.
            results["boot_work_ms"] = Median(works) * kMillisecondsPerSecond;
        });
    }
    const std::string level = Format("{}-{}-{}", options.level.rest, options.level.level, options.level.tier);
    const std::string seconds = Format("{}", options.seconds);
    // The peak is still 0 when no empty window reported one. The figure then fails instead of
    // showing the game's full memory as the difference.
    if (Wants(options, {"memory_mb"}) && emptyPeak > 0) {
        Measure("the memory", [&] {
            const Report play = RunChild(options.self, {"--child", "play", "--level", level, "--seconds", seconds});
            results["memory_mb"] = play.at("peak_mb") - emptyPeak;
        });
    }
    if (Wants(options, {"growth_mb"})) {
        Measure("the growth", [&] {
            const Report played =
                RunChild(options.self, {"--child", "levels", "--levels", Format("{}", options.levels)});
            // The first reading comes after the tenth level, so with 100 levels this is the growth
            // over the last 90.
            results["growth_mb"] = played.at("last_mb") - played.at("first_mb");
            DescribeGrowth(played, options.levels);
        });
    }
}

// The figures of play in this process: frames of the busiest level and of the map, windows, and a level undrawn.
void MeasurePlay(const Options& options, Results& results) {
    // All the groups below share this session, so what one leaves behind is there for the next and
    // their order matters.
    Session session;
    session.KeepShots(options.shots);
    if (Wants(options, {"level_frame_ms", "frame_ratio", "draw_calls"})) {
        Measure("the level", [&] {
            // One run of the level serves all three figures, so they describe the same frames.
            const std::vector<FrameSample> frames = session.PlayLevel(options.level, options.seconds);
            results["level_frame_ms"] = OwnP99(frames);
            // Frames without a straight GL time count on neither side. With whole frames of 4, 3
            // and 5 ms against 2, 0 and 3, the ratio is 9 over 5, or 1.8. Dividing the sums lets
            // long frames weigh more than short ones.
            results["frame_ratio"] = Sum(frames, [](const FrameSample& f) { return f.floor > 0 ? f.Whole() : 0; }) /
                                     Sum(frames, [](const FrameSample& f) { return f.floor; });
            results["draw_calls"] = std::ranges::max(frames, {}, &FrameSample::drawCalls).drawCalls;
            Describe("the level", frames);
        });
    }
    if (Wants(options, {"map_frame_ms"})) {
        Measure("the map", [&] {
            const std::vector<FrameSample> frames = session.PageMap(options.level, options.seconds);
            results["map_frame_ms"] = OwnP99(frames);
            Describe("the map", frames);
        });
    }
    if (Wants(options, {"chat_frame_ms"})) {
        Measure("the chat", [&] {
            const std::vector<FrameSample> frames = session.ScrollChat(kChatLines, options.seconds);
            results["chat_frame_ms"] = OwnP99(frames);
            Describe("the chat", frames);
        });
    }
    if (Wants(options, {"board_frame_ms"})) {
        Measure("the ranking", [&] {
            const std::vector<FrameSample> frames = session.ScrollBoard(kBoardRows, options.seconds);
            results["board_frame_ms"] = OwnP99(frames);
            Describe("the ranking", frames);
        });
    }
    if (Wants(options, {"window_open_ms"})) {
        Measure("the windows", [&] {
            const auto slowest = session.SlowestWindows(kSlowestWindows, options.windows);
            // Taking the front of an empty list is undefined, so this turns that case into a
            // failed figure.
            if (slowest.empty()) throw std::runtime_error("no window opened");
            // Relies on the list coming with the slowest window first.
            results["window_open_ms"] = slowest.front().second * kMillisecondsPerSecond;
            std::vector<std::string> named;
            for (const auto& [path, seconds] : slowest) {
                named.push_back(Format("{} {:.2f} ms", path, seconds * kMillisecondsPerSecond));
            }
            std::cerr << "velmora-bench: the slowest windows: " << Strings::Join(named, ", ") << '\n';
        });
    }
    // After the windows: the search window that it leaves pooled with 200 rows is not what their samples expect.
    if (Wants(options, {"search_frame_ms"})) {
        Measure("the team search", [&] {
            const std::vector<FrameSample> frames = session.ScrollSearch(kSearchTeams, options.seconds);
            results["search_frame_ms"] = OwnP99(frames);
            Describe("the team search", frames);
        });
    }
    if (Wants(options, {"simulated_minute_ms"})) {
        Measure("the simulated minute", [&] {
            // Drawing is not switched on again, so this group has to stay the last: a group after
            // it would measure frames that are not drawn.
            session.Recorder().SetDrawing(false);
            const std::vector<FrameSample> frames = session.PlayLevel(options.level, kSimulatedSeconds);
            // A total over all frames, not a percentile: it is what the whole minute costs in the
            // game's own work.
            results["simulated_minute_ms"] =
                Sum(frames, [](const FrameSample& f) { return f.own; }) * kMillisecondsPerSecond;
        });
    }
}

}  // namespace

// The one list of figures: its order is the order of printing, and its names are the keys under
// which the groups must store their results. The static list lives until the program ends, so the
// reference stays valid.
const std::vector<FigureInfo>& AllFigures() {
    static const std::vector<FigureInfo> figures = {
        {"level_frame_ms", 1, "99th percentile of the game's own work in a frame of the busiest level"},
        {"map_frame_ms", 1, "99th percentile of the game's own work in a frame while paging the map"},
        {"frame_ratio", 1.2, "a whole drawn frame over the same list handed straight to GL"},
        {"draw_calls", 30, "the most draw calls in a frame of the busiest level"},
        {"start_ratio", 2, "launch to first picture, over an empty SDL window's"},
        {"boot_work_ms", 400, "CPU time from launch to the map, less drawing"},
        {"chat_frame_ms", 1, "99th percentile of the game's own work in a frame while scrolling a chat of 5000 lines"},
        {"board_frame_ms", 1,
         "99th percentile of the game's own work in a frame while scrolling a ranking of 10000 teams"},
        {"search_frame_ms", 1,
         "99th percentile of the game's own work in a frame while scrolling a search of 200 teams"},
        {"socket_fanout_ratio", 3,
         "a chat line's delivery to 200 members of one team, 99th percentile, over a bare WebSocket server's"},
        {"window_open_ms", 8, "the slowest window to open, with its bundle loaded"},
        {"memory_mb", 200, "peak resident, less an empty SDL window's"},
        {"growth_mb", 5, "resident after 100 levels, less after 10"},
        {"simulated_minute_ms", 300, "a minute of the busiest level with drawing off"},
    };
    return figures;
}

bool MeasureFigures(const Options& options) {
    Results results;
    // Comes before MeasurePlay creates its session, so no game is running in this process while
    // the children are timed.
    MeasureLaunches(options, results);
    // Must name every figure that MeasurePlay can fill in; one left out here would not be measured
    // when asked for alone.
    const bool anyPlay = Wants(options, {"level_frame_ms", "frame_ratio", "draw_calls", "map_frame_ms", "chat_frame_ms",
                                         "board_frame_ms", "search_frame_ms", "window_open_ms", "simulated_minute_ms"});
    // This outer Measure catches a session that cannot be created, which the ones inside
    // MeasurePlay do not cover. Without it the fanout and all the printing would be skipped.
    if (anyPlay) Measure("the game", [&] { MeasurePlay(options, results); });
    if (Wants(options, {"socket_fanout_ratio"})) {
        Measure("the socket fanout", [&] {
            const FanoutResult fanout = MeasureSocketFanout(kFanoutClients, kFanoutLines);
            // Each side is a percentile over 200 clients times 100 lines, or 20000 deliveries, and
            // both are in seconds, so the ratio has no unit.
            results["socket_fanout_ratio"] = fanout.fanout / fanout.bare;
            std::cerr << Format(
                "velmora-bench: a line to {} members: 99th percentile {:.3f} ms; through a bare WebSocket server "
                "{:.3f} ms\n",
                kFanoutClients, fanout.fanout * kMillisecondsPerSecond, fanout.bare * kMillisecondsPerSecond);
        });
    }

    bool measured = true;
    for (const FigureInfo& figure : AllFigures()) {
        if (!options.only.empty() && !options.only.contains(figure.name)) continue;
        Print(figure.name, results);
        // Printing comes before this check, so every wanted figure gets its line even after one
        // has failed.
        measured = measured && results.contains(figure.name);
    }
    return measured;
}

}  // namespace bench
