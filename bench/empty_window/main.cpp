// The floor of a launch: an empty SDL window with the game's kind of GL context, to its first picture. It writes
// when that was, on the steady clock, and its peak resident memory.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string>

namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string report = argc == 3 && std::string(argv[1]) == "--report" ? argv[2] : "";
    if (report.empty()) {
        std::fputs(
            "Usage: velmora-bench-window --report FILE\nOpens an empty window, as velmora-bench compares with.\n",
            stderr);
        return argc == 2 && std::string(argv[1]) == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const double started = Now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    const double video = Now();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1920, 1080,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const double windowMade = Now();
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return EXIT_FAILURE;
    const double contextMade = Now();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const double picture = Now();
    // Its stages, named as the game's launch names them.
    std::ofstream(report) << std::setprecision(17) << "picture " << picture << "\npeak_mb " << PeakMegabytes()
                          << "\nat_main " << started << "\nat_video " << video << "\nat_window_made " << windowMade
                          << "\nat_context_made " << contextMade << '\n';
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
