#include "bench/children.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <malloc.h>

#include <chrono>
#include <fstream>

#include "app/start_game.h"
#include "drive/autoplay/autoplay.h"
#include "drive/player.h"
#include "engine/app/game_window.h"
#include "engine/app/headless.h"
#include "engine/core/launch_marks.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/scene/lifecycle.h"
#include "foundation/scenes/scene_name.h"
#include "platform/startup.h"

extern char** environ;

namespace bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// A launch that has not reached the map by then never will.
constexpr double kLongestBoot = 120;
constexpr int kFirstCount = 10;

void Write(const std::string& path, const Report& report) {
    std::ofstream file(path);
    file.precision(17);
    for (const auto& [word, value] : report) file << word << ' ' << value << '\n';
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The game as its own program runs it, in a real window and in real time, until `done` says so.
void RunWindow(const LaunchOptions& launch, const std::function<bool(const engine::FrameReport&)>& done) {
    engine::GameWindow window({.title = "Velmora", .width = kWidth, .height = kHeight});
    StartGame(launch);
    const double giveUp = SteadySeconds() + kLongestBoot;
    window.Watch([&](const engine::FrameReport& frame) {
        if (done(frame)) engine::Lifecycle::RequestQuit();
        if (SteadySeconds() > giveUp) throw std::runtime_error("the game never got there");
    });
    window.Run();
    engine::Lifecycle::Shutdown();
    platform::Stop();
}

Report FirstPicture(const std::string& server) {
    engine::TemporaryFolder fresh;
    Report report;
    RunWindow({.dataDir = fresh.Path(), .serverUrl = server, .offline = server.empty()},
              [&](const engine::FrameReport& frame) {
                  if (!frame.drawn || engine::DrawOrder::Collect().empty()) return false;
                  // When it was shown, as the empty window's is: not after the rest of the frame and this check.
                  report["picture"] = frame.shownAt;
                  return true;
              });
    report["peak_mb"] = PeakResidentMegabytes();
    // The stages to the first picture, for the breakdown that the bench prints.
    for (const auto& [stage, at] : engine::LaunchMarks::Marks()) report[kMarkPrefix + stage] = at;
    for (const auto& [part, seconds] : engine::LaunchMarks::Parts()) report[kPartPrefix + part] = seconds;
    return report;
}

Report BootToMap(const std::string& dataDir) {
    double drawing = 0;
    Report report;
    RunWindow({.dataDir = dataDir, .offline = true}, [&](const engine::FrameReport& frame) {
        drawing += frame.drawingCpuSeconds;
        if (!frame.drawn || Scenes::ActiveName() != SceneName::SCENE_MAP) return false;
        report["work"] = CpuSeconds() - drawing;
        return true;
    });
    return report;
}

// A player who has played the first level, its tutorial included, and is back on the map.
Report Prepare(const std::string& dataDir) {
    engine::Headless::Start(kWidth, kHeight);
    StartGame({.dataDir = dataDir, .offline = true});
    drive::RunFrames();
    drive::Autoplay();
    if (!drive::RunUntil([] { return drive::Shows("btnGreat"); }, kLongestBoot)) throw drive::Failure("no win");
    drive::Tap("btnGreat");
    if (!drive::RunUntil([] { return Scenes::ActiveName() == SceneName::SCENE_MAP; }, kLongestBoot)) {
        throw drive::Failure("the map never came");
    }
    drive::RunFor(3);
    engine::Headless::Stop();
    platform::Stop();
    return {{"ready", 1}};
}

Report Play(const ChildOptions& options) {
    Session session(false);
    session.PlayLevel(options.level, options.seconds);
    session.PageMap(options.level, options.seconds);
    return {{"peak_mb", PeakResidentMegabytes()}};
}

// What the resident memory is made of, under `prefix`: the allocator's blocks in use, in its heaps and mapped apart,
// what it holds free, and what the renderer keeps in GL, so that a growth can be told apart.
void ReadMemory(const std::string& prefix, Session& session, Report& report) {
    constexpr double kMegabyte = 1 << 20;
    report[prefix + "_mb"] = ResidentMegabytes();
    const struct mallinfo2 heap = mallinfo2();
    report[prefix + "_heap_used_mb"] = double(heap.uordblks) / kMegabyte;
    report[prefix + "_heap_free_mb"] = double(heap.fordblks) / kMegabyte;
    report[prefix + "_mapped_mb"] = double(heap.hblkhd) / kMegabyte;
    const engine::Renderer::Held held = session.Window().GetRenderer().HeldCopies();
    report[prefix + "_textures"] = held.textures + held.sheets;
    report[prefix + "_texture_mb"] = double(held.textureBytes + held.sheetBytes) / kMegabyte;
}

// The levels of the built-in restaurants in the order that a player meets them, each played to its end.
Report ManyLevels(const ChildOptions& options) {
    Session session(false);
    session.Recorder().SetDrawing(false);
    Report report;
    // Enough to bring in whatever a level and the map draw, and to let go of what they no longer do.
    constexpr int kDrawnFrames = 5;
    const int rests[] = {1, 4};
    for (int played = 0; played < options.levels; ++played) {
        const int round = played / 20;
        session.PlayOnce({.rest = rests[round % 2], .level = played % 20 + 1, .tier = round / 2 % 3 + 1}, kDrawnFrames);
        if (played + 1 == std::min(kFirstCount, options.levels)) ReadMemory("first", session, report);
    }
    ReadMemory("last", session, report);
    return report;
}

}  // namespace

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Report RunChild(const std::string& program, std::vector<std::string> arguments) {
    const engine::TemporaryFolder folder;
    const std::string reportPath = folder.Path() + "/report";
    arguments.insert(arguments.begin(), program);
    arguments.insert(arguments.end(), {"--report", reportPath});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const double launched = SteadySeconds();
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(Format("{} could not be started", program));
    }
    int status = 0;
    waitpid(child, &status, 0);
    Report report;
    std::ifstream file(reportPath);
    for (std::string word; file >> word;) file >> report[word];
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty()) {
        throw std::runtime_error(Format("{} failed", Strings::Join(arguments, " ")));
    }
    report["launched"] = launched;
    return report;
}

int RunAsChild(const ChildOptions& options) {
    engine::LaunchMarks::Mark("main");
    Report report;
    if (options.kind == "start") report = FirstPicture(options.server);
    if (options.kind == "boot") report = BootToMap(options.dataDir);
    if (options.kind == "prepare") report = Prepare(options.dataDir);
    if (options.kind == "play") report = Play(options);
    if (options.kind == "levels") report = ManyLevels(options);
    if (report.empty()) return 1;
    Write(options.report, report);
    return 0;
}

}  // namespace bench
