#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/letterbox.h"
#include "engine/render/composite.h"

namespace engine {

class GlWindow;

struct WindowOptions {
    std::string title;
    /// With no size, the window takes most of the display, in the layout's shape.
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

/// What a tool that watches a real run hears after each frame.
struct FrameReport {
    bool drawn = false;
    /// The CPU time that drawing took on this thread: the first picture's layout, painting the list, GL and the swap.
    /// The driver may go on in threads of its own.
    double drawingCpuSeconds = 0;
    /// When the swap that shows the frame's picture returned, in seconds on the steady clock.
    double shownAt = 0;
};

/// The window that the game is played in, and the loop that runs its frames in real time.
class GameWindow {
public:
    /// Fixes the screen's size and starts opening the window on another thread, so that the game can start meanwhile.
    /// Throws, with a line fit for the player, without a display; `Run` throws so without GL.
    explicit GameWindow(const WindowOptions& options);
    ~GameWindow();

    /// Returns once the window was closed or the game asked to quit.
    void Run();
    /// Hears each frame of `Run` from now on, for measuring.
    void Watch(std::function<void(const FrameReport&)> watcher) { watcher_ = std::move(watcher); }

private:
    Letterbox CurrentLetterbox() const;
    void HandleEvents();
    void HandleWindowEvent(int kind);
    void ApplyRequests();
    WindowPicture PrepareFirstPicture() const;
    void FinishOpening();
    /// Swaps the drawn picture in, and says when.
    double Show(bool first) const;
    /// Returns when the picture was shown, in seconds on the steady clock.
    double Draw();

    std::unique_ptr<GlWindow> window_;
    /// Until the first picture, which waits for it: the driver takes longer to start than the game does.
    std::future<std::unique_ptr<GlWindow>> opening_;
    /// Why the window could not open, once that was asked.
    std::exception_ptr openingFailure_;
    /// Joined also where the constructor throws after starting it: left joinable, it would end the program unexplained.
    std::jthread opener_;
    Vec2 startingSize_;
    bool minimised_ = false;
    std::function<void(const FrameReport&)> watcher_;
};

}  // namespace engine
