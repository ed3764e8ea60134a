#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Renderer;

/// An SDL window with its OpenGL ES 2 context and the renderer that draws in it. A process has one at a time.
class GlWindow {
public:
    /// Starts SDL's video on the display. Throws Error, with a line fit for the player, when there is none.
    static void ConnectToDisplay();
    /// The renderer of the open window, or else of an offscreen one that is made for the purpose.
    static Renderer& AnyRenderer();

    /// `flags` are SDL's. Throws Error, with a line fit for the player, when there is no GL. Its context is current on
    /// the calling thread.
    GlWindow(const std::string& title, int width, int height, unsigned flags, const std::function<void()>& made = {});
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Handle() const { return window_.get(); }
    /// Makes its context current on the calling thread, or on none, so that another thread can take it.
    void MakeCurrent(bool current) const;
    Renderer& GetRenderer() const { return *renderer_; }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
