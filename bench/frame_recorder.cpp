/*
 * Splits each headless frame's real time into parts through two engine hooks: a draw callback and
 * a frame watcher, both taken away by the destructor. Draw fills the current sample with the GL
 * time and with the time spent on comparing and counting. Finish then subtracts those from the
 * frame's total, keeps the sample if recording is on, and clears it, so drawing has to come before
 * the watcher in a frame.
 */
#include "bench/frame_recorder.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/straight_gl.h"
#include "engine/app/headless.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text/font.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

FrameRecorder::FrameRecorder(engine::GlWindow& window, bool compare)
    : window_(window), straight_(compare ? std::make_unique<StraightGl>() : nullptr) {
    list_.sourcesPerBatch = window_.GetRenderer().SourcesPerBatch();
    engine::Headless::SetFrameWatcher([this](double seconds) { Finish(seconds); });
    SetDrawing(true);
}

FrameRecorder::~FrameRecorder() {
    engine::Headless::SetFrameWatcher(nullptr);
    engine::Headless::SetDraw(nullptr);
}

void FrameRecorder::SetDrawing(bool drawing) {
    drawing_ = drawing;
    engine::Headless::SetDraw(drawing ? engine::Action([this] { Draw(); }) : engine::Action());
}

// What the game's window does each frame, with the parts timed apart.
void FrameRecorder::Draw() {
    const engine::Vec2 size = engine::Screen::Size();
    list_.density = 1;
    engine::DrawOrder::Paint(engine::DrawOrder::Collect(), list_);
    // The floor is drawn on every other frame, before or after the game's GL in turn, so that neither gains by what
    // the other left warm.
    const bool straight = straight_ && drawn_ % 2 == 0;
    // Over four frames from 0: frame 0 draws the floor first, frame 2 draws it last, and 1 and 3
    // skip it.
    const bool straightFirst = drawn_ % 4 == 0;
    ++drawn_;
    if (straight && straightFirst) DrawStraight(size);
    const Clock::time_point began = Clock::now();
    window_.GetRenderer().DrawToWindow(list_, size, {{}, size});
    // GL may queue work and return early, so the clock is read only once it has finished.
    glFinish();
    current_.gl = SecondsSince(began);
    if (straight && !straightFirst) DrawStraight(size);
    engine::Font::WarmUp();
    CountCalls();
}

// Counting is no part of the frame.
void FrameRecorder::CountCalls() {
    const Clock::time_point began = Clock::now();
    current_.drawnCalls = current_.drawCalls = int(list_.Batches().size());
    // At the full source limit a second painting would batch no differently, so the first count
    // serves for both.
    if (list_.sourcesPerBatch < engine::DrawBatch::kMaxSources) {
        engine::DrawOrder::Paint(engine::DrawOrder::Collect(), gpuList_);
        current_.drawCalls = int(gpuList_.Batches().size());
    }
    current_.aside += SecondsSince(began);
}

// Nor is the floor, its uploads included.
void FrameRecorder::DrawStraight(engine::Vec2 size) {
    const Clock::time_point began = Clock::now();
    straight_->Prepare(list_);
    const Clock::time_point prepared = Clock::now();
    straight_->Draw(list_, size);
    current_.floor = SecondsSince(prepared);
    current_.aside += SecondsSince(began);
}

void FrameRecorder::Finish(double realSeconds) {
    // A frame of 16 ms with 5 in GL and 3 aside leaves 8 as its own.
    current_.own = realSeconds - current_.gl - current_.aside;
    current_.ended = Clock::now();
    if (recording_) frames_.push_back(current_);
    // Cleared even when not recording, since aside adds up and a frame without a floor must report
    // 0.
    current_ = {};
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Ten values at 0.95 give rank 10, the largest; a fraction of 0 gives rank 0, which the clamp
    // raises to the smallest.
    const auto rank = std::size_t(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace bench
