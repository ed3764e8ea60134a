#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/frame_recorder.h"
#include "engine/io/temporary_folder.h"

namespace engine {
class GlWindow;
}

namespace bench {

struct LevelChoice {
    int rest = 1;
    int level = 1;
    int tier = 1;
};

/// The whole game on a fresh save, offline, on the virtual clock, drawn into an offscreen window and played by the
/// autoplayer as a player would. A process holds one.
class Session {
public:
    /// `compare` also draws frames straight to GL, which costs memory of its own.
    explicit Session(bool compare = true);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    FrameRecorder& Recorder() { return *recorder_; }
    /// The offscreen window that the frames are drawn in, with its renderer.
    engine::GlWindow& Window() { return *window_; }
    /// Saves a picture of the screen at the end of each stretch of play into this folder.
    void KeepShots(std::string folder) { shots_ = std::move(folder); }

    /// Plays the level, and again from its start whenever it ends, for this many seconds of game time.
    std::vector<FrameSample> PlayLevel(const LevelChoice& choice, float seconds);
    /// Plays the level once to its end with drawing off, and goes back to the map. The first frames of each are drawn.
    void PlayOnce(const LevelChoice& choice, int drawnFrames);
    /// Turns the map's pages to the last restaurant and back, as a finger would, for this many seconds. The map is
    /// reached from the level that is running, or else from `from`, played to its end.
    std::vector<FrameSample> PageMap(const LevelChoice& from, float seconds);
    /// Opens the team chat with this many lines and drags through them, up and down, for this many seconds.
    std::vector<FrameSample> ScrollChat(int lines, float seconds);
    /// The results of a team search, dragged a screenful at a time.
    std::vector<FrameSample> ScrollSearch(int teams, float seconds);
    /// Opens the team quest's ranking with this many teams and drags through it for this many seconds, a page of
    /// teams arriving and sorting into the whole now and then.
    std::vector<FrameSample> ScrollBoard(int rows, float seconds);
    /// Opens every window with its sample data, once to load what it needs and then timed; gives the `count` slowest,
    /// slowest first, each its template and time in seconds. `only`, unless empty, names the windows to open.
    std::vector<std::pair<std::string, double>> SlowestWindows(int count, const std::set<std::string>& only = {});

private:
    void FinishLevel();
    void ClearTheMap() const;
    static void CloseAllButTheMap();
    void Shoot(const std::string& name) const;

    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::GlWindow> window_;
    std::unique_ptr<FrameRecorder> recorder_;
    std::string shots_;
};

/// What the operating system counts for this process, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace bench
