#pragma once

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
class GlWindow;
}

namespace bench {

class StraightGl;

/// One frame of the game as the recorder saw it, in seconds of real time.
struct FrameSample {
    /// The game's own work: logic, layout and the draw list.
    double own = 0;
    /// Handing the list to GL through the game's renderer, until GL was done.
    double gl = 0;
    /// The same list handed straight to GL, which is not part of the frame; 0 on the frames that skip it.
    double floor = 0;
    /// All that the frame spent on the floor, its uploads included.
    double aside = 0;
    /// As a GPU's renderer batches the list, which mixes textures in a call.
    int drawCalls = 0;
    /// As this renderer did: a software one draws one texture to a call.
    int drawnCalls = 0;
    /// When the frame ended.
    std::chrono::steady_clock::time_point ended;

    double Whole() const { return own + gl; }
};

/// While it lives, every frame that the headless game runs is drawn offscreen and timed, and its list is drawn again
/// straight to GL for comparison. Frames are kept only while recording.
class FrameRecorder {
public:
    /// `compare` draws each list straight to GL too.
    FrameRecorder(engine::GlWindow& window, bool compare);
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;
    ~FrameRecorder();

    void Record(bool recording) { recording_ = recording; }
    /// Without drawing, a frame's time is all its own.
    void SetDrawing(bool drawing);
    bool Drawing() const { return drawing_; }
    /// Hands over the frames kept so far.
    std::vector<FrameSample> Take() { return std::exchange(frames_, {}); }

private:
    void Draw();
    void CountCalls();
    void DrawStraight(engine::Vec2 size);
    void Finish(double realSeconds);

    engine::GlWindow& window_;
    std::unique_ptr<StraightGl> straight_;
    engine::DrawList list_;
    engine::DrawList gpuList_;
    bool recording_ = false;
    bool drawing_ = false;
    int drawn_ = 0;
    FrameSample current_;
    std::vector<FrameSample> frames_;
};

/// The share `fraction` of the values, from 0 to 1, by the nearest rank.
double Percentile(std::vector<double> values, double fraction);

}  // namespace bench
