#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <thread>

#include "engine/app/game_window.h"
#include "engine/core/launch_marks.h"
#include "engine/core/side_threads.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/peer.h"
#include "engine/render/screen.h"
#include "engine/scene/lifecycle.h"
#include "harness/engine_test.h"

namespace {

// The real loop in an offscreen window, on the real clock.
TEST(GameWindowTest, DrawsNoFasterThanTheFrameRate) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetTargetFrameRate(30);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    constexpr int kFrames = 12;
    int frames = 0;
    int drawn = 0;
    window.Watch([&](const FrameReport& frame) {
        drawn += frame.drawn;
        if (++frames == kFrames) Lifecycle::RequestQuit();
    });
    const auto began = std::chrono::steady_clock::now();
    window.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_EQ(drawn, kFrames);
    EXPECT_GE(seconds, (kFrames - 1) / 30.0 - 0.01);
}

std::string CpusAllowed(const std::filesystem::path& task) {
    std::ifstream status(task / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Cpus_allowed_list:")) return line.substr(line.find_first_not_of(" \t", 18));
    }
    return "";
}

// The window opens on a thread kept off the game's CPU meanwhile; the driver's threads that come with its context must
// not inherit that.
TEST(GameWindowTest, LeavesEveryThreadFreeToRunOnEveryCpuAndSaysWhenThePictureWasShown) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetTargetFrameRate(60);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    double firstShown = 0;
    int frames = 0;
    const double began = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    window.Watch([&](const FrameReport& frame) {
        if (frame.drawn && firstShown == 0) firstShown = frame.shownAt;
        if (++frames == 3) Lifecycle::RequestQuit();
    });
    window.Run();
    const double ended = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    EXPECT_GT(firstShown, began);
    EXPECT_LT(firstShown, ended);

    const std::string whole = CpusAllowed("/proc/self");
    std::map<std::string, std::string> narrower;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (const std::string allowed = CpusAllowed(task.path()); allowed != whole) {
            narrower[task.path().filename()] = allowed;
        }
    }
    EXPECT_TRUE(narrower.empty()) << narrower.size() << " threads run on fewer CPUs than " << whole << ", such as "
                                  << (narrower.empty() ? "" : narrower.begin()->second);
}

// As the system tells a window that it was minimised or restored: the offscreen driver cannot minimise by itself.
void SendWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

TEST(GameWindowTest, DrawsNothingWhileMinimisedAndAgainOnceRestored) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Screen::SetTargetFrameRate(60);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    int pauses = 0;
    int resumes = 0;
    Lifecycle::PauseChanged().Add([&](bool paused) { ++(paused ? pauses : resumes); });
    // Each event is sent after a frame and heard before the next.
    constexpr int kMinimisedAfter = 3;
    constexpr int kRestoredAfter = 8;
    constexpr int kFrames = 12;
    std::vector<bool> drawn;
    window.Watch([&](const FrameReport& frame) {
        drawn.push_back(frame.drawn);
        if (drawn.size() == kMinimisedAfter) SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Other events while minimised, as the system sends them, leave it minimised.
        if (drawn.size() == kMinimisedAfter + 1) SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        if (drawn.size() == kRestoredAfter) SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
        if (drawn.size() == kFrames) Lifecycle::RequestQuit();
    });
    window.Run();

    std::vector<bool> expected(kFrames, true);
    std::fill(expected.begin() + kMinimisedAfter, expected.begin() + kRestoredAfter, false);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
}

std::vector<std::uint8_t> WindowPixels(int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// The first two pictures of a window over stripes, a turned tint and a large text, and whether the first was copied in.
struct FirstPictures {
    std::vector<std::vector<std::uint8_t>> pictures;
    bool copied = false;
};

FirstPictures DrawFirstTwoPictures() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    const Ref<Node> stage = Node::Create("Stage");
    stage->AddComponent<Canvas>();
    Templates::Define("Test/FirstPicture", R"(<Node>
        <Image name="wide" size="1920 1080"/>
        <Image at="360 180" size="540 360" color="#40c0ff" rotation="20"/>
        <Text at="-360 -240" size="1200 360" fontSize="200" color="#ffe0a0" text="Velmora"/>
    </Node>)");
    Picture stripes{40, 30, {}};
    for (int i = 0; i < 40 * 30; ++i) {
        const auto value = std::uint8_t(i / 40 % 2 ? 230 : 40);
        stripes.rgba.insert(stripes.rgba.end(), {value, std::uint8_t(i % 40 * 6), 90, 255});
    }
    Templates::Instantiate("Test/FirstPicture", *stage)->FindDeep("wide")->GetComponent<Image>()->sprite =
        Sprite::FromTexture(Texture::FromPicture(std::move(stripes)));
    FirstPictures drawn;
    window.Watch([&](const FrameReport& frame) {
        if (frame.drawn) drawn.pictures.push_back(WindowPixels(320, 180));
        if (drawn.pictures.size() == 2) Lifecycle::RequestQuit();
    });
    window.Run();
    const LaunchMarks::Times parts = LaunchMarks::Parts();
    drawn.copied = std::ranges::any_of(parts, [](const auto& part) { return part.first == "first_copy"; });
    return drawn;
}

void ExpectAlikeAndDrawn(const std::vector<std::vector<std::uint8_t>>& pictures) {
    ASSERT_EQ(pictures.size(), 2u);
    int apart = 0;
    for (std::size_t at = 0; at < pictures[0].size(); ++at) {
        if (at % 4 != 3) apart += std::abs(pictures[0][at] - pictures[1][at]) > 3;
    }
    // A few of the text's steep edges round otherwise.
    EXPECT_LE(apart, 40);
    EXPECT_LT(std::count(pictures[0].begin(), pictures[0].end(), 0), std::ptrdiff_t(pictures[0].size() / 8))
        << "the picture is more than a cleared window";
}

// The first picture, drawn in memory while the window opened and copied in, is the picture that GL draws next.
TEST(GameWindowTest, CopiesInAFirstPictureThatTheNextFrameDrawsAlike) {
    const FirstPictures drawn = DrawFirstTwoPictures();
    ASSERT_TRUE(drawn.copied) << "the first picture was drawn by GL";
    ExpectAlikeAndDrawn(drawn.pictures);
}

// A driver without what the copy needs (OpenGL ES 3's copy between framebuffers) gets the first picture drawn by GL.
TEST(GameWindowTest, DrawsTheFirstPictureWhereTheDriverCannotCopyItIn) {
    setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
    const FirstPictures drawn = DrawFirstTwoPictures();
    unsetenv("MESA_GLES_VERSION_OVERRIDE");
    EXPECT_FALSE(drawn.copied);
    ExpectAlikeAndDrawn(drawn.pictures);
}

// A driver that cannot give the window GL ends the loop with its reason, said once: the frame that waited for the
// window only logged it, and the loop then asked the window's thread for an answer that it had given already.
TEST(GameWindowTest, RunSaysWhyTheWindowCouldNotOpen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    GameWindow window({.title = "test", .width = 320, .height = 180});
    int frames = 0;
    window.Watch([&](const FrameReport&) { ++frames; });
    try {
        window.Run();
        ADD_FAILURE() << "the loop ran without a window";
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("OpenGL ES 2 is not available")) << error.what();
    }
    unsetenv("SDL_VIDEO_EGL_DRIVER");
    EXPECT_EQ(frames, 0);
}

// A window given up while it still opens is waited for, and the side threads no longer give way once it has gone: the
// next window opens and draws as the first would have.
TEST(GameWindowTest, AWindowGivenUpWhileItOpensLeavesNothingBehind) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    {
        const GameWindow opening({.title = "test", .width = 320, .height = 180});
    }
    const int own = getpriority(PRIO_PROCESS, gettid());
    int side = -100;
    std::thread([&] {
        TakeLowestPriority();
        side = getpriority(PRIO_PROCESS, gettid());
    }).join();
    EXPECT_EQ(side, own);

    GameWindow window({.title = "test", .width = 320, .height = 180});
    int drawn = 0;
    window.Watch([&](const FrameReport& frame) {
        if ((drawn += frame.drawn) == 2) Lifecycle::RequestQuit();
    });
    window.Run();
    EXPECT_EQ(drawn, 2);
}

Routine NoteHolds(std::vector<bool>* held) {
    while (true) {
        co_await NextFrame();
        held->push_back(Network::IsHeld());
    }
}

// The first picture waits for no connection: what is sent before it connects in the next frame.
TEST(GameWindowTest, HoldsRequestsThroughTheFirstFrameOnly) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Peer peer;
    GameWindow window({.title = "test", .width = 320, .height = 180});
    const HttpRequest request = HttpRequest::Get(peer.Address("/echo")).Timeout(20).Send();
    std::vector<bool> held;
    const RoutineHandle noting = Routines::Start(nullptr, NoteHolds(&held));
    window.Watch([&](const FrameReport&) {
        if (held.size() >= 3 && request.IsDone()) Lifecycle::RequestQuit();
    });
    window.Run();
    noting.Stop();
    ASSERT_GE(held.size(), 3u);
    EXPECT_TRUE(held[0]);
    EXPECT_FALSE(held[1]);
    EXPECT_FALSE(Network::IsHeld());
    EXPECT_TRUE(request.Succeeded()) << request.ErrorText();
}

}  // namespace
