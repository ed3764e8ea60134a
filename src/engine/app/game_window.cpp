#include "engine/app/game_window.h"

#include <SDL.h>
#include <pthread.h>
#include <sched.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/app/input_events.h"
#include "engine/core/launch_marks.h"
#include "engine/core/side_threads.h"
#include "engine/net/network.h"
#include "engine/render/composite.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr float kShareOfDisplay = 0.85f;
constexpr int kMinimisedFrameRate = 10;
// Holds the loop back when neither the game nor the display does.
constexpr int kHighestFrameRate = 240;
// What the driver allocates besides the window's own picture and what the copy goes through while it copies the first
// picture in, and what each takes beyond its texels.
constexpr std::size_t kDriverRoom = 4 << 20;
constexpr std::size_t kCopyRoom = 4096;

Vec2 Measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

Vec2 StartingSize(const WindowOptions& options) {
    if (options.width > 0 && options.height > 0) return {float(options.width), float(options.height)};
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayBounds(0, &display);
    const Vec2 room{float(display.w), float(display.h)};
    if (options.fullscreen) return room;
    // Whole steps of 16 by 9 give the layout's shape exactly.
    return Vec2{16, 9} * std::floor(std::min(room.x / 16, room.y / 9) * kShareOfDisplay);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

SteadyClock::duration FramePeriod(bool minimised) {
    const int target = minimised ? kMinimisedFrameRate : Screen::TargetFrameRate();
    return SteadyClock::duration(std::chrono::seconds(1)) / (target > 0 ? target : kHighestFrameRate);
}

// Keeps the window's thread off the CPU that the game's thread is on until `End`. A new thread is queued on the CPU of
// the one that made it, and waited there up to 4 ms for the game's thread to be preempted; moved while still queued, it
// starts at once on another. Once started, the two took turns on that CPU a tick at a time while the others stood
// idle, and the window lost half of its time while the driver loaded. The driver's threads, made with the context, get
// the whole mask again.
class OffThisCpu {
public:
#ifdef __linux__
    OffThisCpu() : cpu_(sched_getcpu()) {
        usable_ = cpu_ >= 0 && sched_getaffinity(0, sizeof whole_, &whole_) == 0 && CPU_ISSET(cpu_, &whole_) &&
                  CPU_COUNT(&whole_) >= 2;
    }

    /// On the thread that made `thread`, as soon as it has.
    void Move(std::jthread& thread) {
        if (usable_) {
            cpu_set_t others = whole_;
            CPU_CLR(cpu_, &others);
            moved_ = pthread_setaffinity_np(thread.native_handle(), sizeof others, &others) == 0;
        }
        placed_.test_and_set();
        placed_.notify_one();
    }

    /// On the moved thread; it waits for the move, which would otherwise narrow the driver's threads for good.
    void End() {
        placed_.wait(false);
        if (moved_) sched_setaffinity(0, sizeof whole_, &whole_);
        moved_ = false;
    }

private:
    int cpu_;
    bool usable_ = false;
    cpu_set_t whole_{};
    bool moved_ = false;
    std::atomic_flag placed_;
#else
    void Move(std::jthread&) { placed_.test_and_set(); }
    void End() {}

private:
    std::atomic_flag placed_;
#endif
};

}  // namespace

GameWindow::GameWindow(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    GlWindow::ConnectToDisplay();
    LaunchMarks::Mark("video");
#ifdef __GLIBC__
    // One heap for every thread from here on: the window's thread makes the window's own picture, which then comes out
    // of the room that the game's thread faulted in for the first picture rather than from fresh pages of a heap of
    // its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    startingSize_ = StartingSize(options);
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (options.fullscreen ? unsigned{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
    SetSideThreadsGiveWay(true);
    // The game touches no video of SDL's until it has taken the window, so that SDL is only ever on one thread.
    std::promise<std::unique_ptr<GlWindow>> opened;
    opening_ = opened.get_future();
    const auto away = std::make_shared<OffThisCpu>();
    opener_ =
        std::jthread([title = options.title, size = startingSize_, flags, away, opened = std::move(opened)]() mutable {
            try {
                auto window = std::make_unique<GlWindow>(title, int(size.x), int(size.y), flags, [&] { away->End(); });
                window->MakeCurrent(false);
                LaunchMarks::Mark("window_opened");
                opened.set_value(std::move(window));
            } catch (...) {
                away->End();
                opened.set_exception(std::current_exception());
            }
        });
    away->Move(opener_);
    Screen::SetSize(int(startingSize_.x), int(startingSize_.y));
    // Loaded as the window starts opening, which comes sooner for it: the dynamic loader takes one library at a time,
    // and these are done while the window's thread loads the small libraries before the driver's.
    FreeType();
    HarfBuzz();
    LaunchMarks::Mark("text_libraries");
}

GameWindow::~GameWindow() {
    // A window that is still opening goes before the video that it belongs to.
    if (opening_.valid()) {
        try {
            opening_.get();
        } catch (...) {
        }
    }
    if (opener_.joinable()) opener_.join();
    window_.reset();
    SetSideThreadsGiveWay(false);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Run() {
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point due = lastFrame;
    // What the first frame sends connects in the next, once its picture is on the screen.
    Network::SetHeld(true);
    while (!Lifecycle::QuitRequested()) {
        // A window that is not open yet has nothing to say.
        if (window_) HandleEvents();
        const SteadyClock::time_point now = SteadyClock::now();
        const bool visible = !minimised_;
        FrameReport report;
        RunFrame(std::chrono::duration<double>(now - lastFrame).count(), [&] {
            if (!visible) return;
            const double before = watcher_ ? ThreadCpuSeconds() : 0;
            report.shownAt = Draw();
            report.drawn = true;
            if (watcher_) report.drawingCpuSeconds = ThreadCpuSeconds() - before;
            // After the picture, and the game's own work rather than drawing's.
            Font::WarmUp();
        });
        if (!window_) FinishOpening();
        lastFrame = now;
        Network::SetHeld(false);
        ApplyRequests();
        if (watcher_) watcher_(report);

        due = std::max(due + FramePeriod(minimised_), now);
        std::this_thread::sleep_until(due);
    }
}

Letterbox GameWindow::CurrentLetterbox() const {
    return {Screen::Size(), Measure(SDL_GL_GetDrawableSize, window_->Handle())};
}

void GameWindow::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Lifecycle::RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window.event);
        } else {
            FeedInputEvent(event, CurrentLetterbox(), Measure(SDL_GetWindowSize, window_->Handle()));
        }
    }
}

void GameWindow::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) Lifecycle::SetFocus(true);
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::FeedCancel();
        Lifecycle::SetFocus(false);
    }
    // The event says it, not the window's flags, which a driver that cannot minimise never sets.
    bool minimised = minimised_;
    if (kind == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) minimised = false;
    if (minimised != minimised_) {
        minimised_ = minimised;
        Lifecycle::SetPaused(minimised);
    }
}

void GameWindow::ApplyRequests() {
    if (Input::EditingText() != bool(SDL_IsTextInputActive())) {
        Input::EditingText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    Screen::KeepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// While the window opens: lays out the first picture, which makes its glyphs, unpacks its pages, makes room for the
// window's own picture and the texture that it goes in through, and draws it in memory.
WindowPicture GameWindow::PrepareFirstPicture() const {
    const Letterbox letterbox(Screen::Size(), startingSize_);
    DrawList list;
    list.density = letterbox.Viewport().Height() / Screen::Size().y;
    DrawOrder::Paint(DrawOrder::Collect(), list);
    for (const DrawBatch& batch : list.Batches()) {
        for (int slot = 0; slot < batch.sourceCount; ++slot) {
            if (const Texture* texture = batch.sources[slot].texture) texture->UnpackAhead();
        }
    }
    // Taken before the room, which is the driver's.
    WindowPicture picture(int(startingSize_.x), int(startingSize_.y));
    // Only while the window is still opening: the driver would fault them in as fast itself.
    Renderer::ReserveFirstUploads(
        kDriverRoom + picture.Bytes() + Renderer::CopyBytes(picture.width) + 2 * kCopyRoom,
        [this] { return opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    LaunchMarks::Mark("first_room_made");
    Composite(list, Screen::Size(), letterbox.Viewport(), Color::Black(), picture);
    return picture;
}

void GameWindow::FinishOpening() {
    SetSideThreadsGiveWay(false);
    // Kept for `Run`, which asks again once the frame is over: the window's future answers only once.
    if (openingFailure_) std::rethrow_exception(openingFailure_);
    try {
        std::unique_ptr<GlWindow> window = opening_.get();
        window->MakeCurrent(true);
        window_ = std::move(window);
    } catch (...) {
        openingFailure_ = std::current_exception();
        throw;
    }
    SDL_SetWindowMinimumSize(window_->Handle(), 320, 180);
    SDL_GL_SetSwapInterval(1);
}

double GameWindow::Draw() {
    const bool first = !window_;
    if (first) {
        LaunchMarks::Mark("first_frame_run");
        const WindowPicture picture = PrepareFirstPicture();
        LaunchMarks::Mark("first_frame_laid_out");
        // A window that could not open ends the game as the frame ends, where `Run` takes it again: the frame's
        // drawing would only log why and go on.
        try {
            FinishOpening();
        } catch (...) {
            return 0;
        }
        LaunchMarks::Mark("window_taken");
        // Drawn in memory while the window opened, for a window of the size that it was made for.
        const Vec2 drawable = Measure(SDL_GL_GetDrawableSize, window_->Handle());
        if (drawable == Vec2{float(picture.width), float(picture.height)} &&
            window_->GetRenderer().CopyToWindow(picture)) {
            return Show(true);
        }
    }
    window_->GetRenderer().DrawToWindow(DrawOrder::Collect(), Screen::Size(), CurrentLetterbox().Viewport());
    return Show(first);
}

double GameWindow::Show(bool first) const {
    if (first) LaunchMarks::Mark("first_frame_drawn");
    SDL_GL_SwapWindow(window_->Handle());
    const double shown = std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count();
    if (first) LaunchMarks::Mark("first_frame_shown");
    return shown;
}

}  // namespace engine
