#include "engine/render/gl/gl_window.h"

#include <SDL.h>

#include <vector>

#include "engine/core/fresh_start.h"
#include "engine/core/launch_marks.h"
#include "engine/core/log.h"
#include "engine/render/gl/renderer.h"

namespace engine {
namespace {

GlWindow* openWindow = nullptr;
// Made by `AnyRenderer`, each with its start of SDL's video. Closed at a fresh start, and never by a static's
// destructor: by then the driver's own exit handlers may have run.
std::vector<GlWindow*> offscreenWindows;

// While one stays open, SDL keeps its video and the driver it loaded, and the hints set for it would outrank the next
// window's own.
const FreshStart::Hook closeOffscreenWindows(
    [] {
        if (offscreenWindows.empty()) return;
        while (!offscreenWindows.empty()) {
            // Its renderer lets go of what it holds in its own context.
            offscreenWindows.back()->MakeCurrent(true);
            delete offscreenWindows.back();
            offscreenWindows.pop_back();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ClearHints();
    },
    FreshStart::Phase::Engine);

[[noreturn]] void ThrowNoGl() {
    throw Error(Format("OpenGL ES 2 is not available: {}", SDL_GetError()));
}

}  // namespace

void GlWindow::ConnectToDisplay() {
#ifdef __linux__
    // Trying Wayland without this folder only makes its library print a line of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on drivers that show nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!started || unseen) throw Error("There is no display to open a window on.");
}

Renderer& GlWindow::AnyRenderer() {
    if (openWindow) return openWindow->GetRenderer();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    try {
        if (!started) ThrowNoGl();
        offscreenWindows.push_back(new GlWindow("", 16, 16, SDL_WINDOW_HIDDEN));
    } catch (...) {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // With no offscreen window open, nothing would take these back before the next window reads them.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        throw;
    }
    return offscreenWindows.back()->GetRenderer();
}

GlWindow::GlWindow(const std::string& title, int width, int height, unsigned flags, const std::function<void()>& made)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_OPENGL));
    if (!window_) ThrowNoGl();
    LaunchMarks::Mark("window_made");
    if (made) made();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) ThrowNoGl();
    LaunchMarks::Mark("context_made");
    renderer_ = std::make_unique<Renderer>();
    openWindow = this;
}

void GlWindow::MakeCurrent(bool current) const {
    if (SDL_GL_MakeCurrent(window_.get(), current ? context_.get() : nullptr) != 0) ThrowNoGl();
}

GlWindow::~GlWindow() {
    if (openWindow == this) openWindow = nullptr;
}

}  // namespace engine
