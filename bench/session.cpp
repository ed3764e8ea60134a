#include "bench/session.h"

#include <chrono>
#include <fstream>

#include "app/guide/tutorial_map_manager.h"
#include "app/loading/scene_name.h"
#include "app/map/world_map_controller.h"
#include "app/start_game.h"
#include "engine/app/headless.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/screen.h"
#include "level/play/gameplay_manager.h"
#include "tools/drive/autoplay/autoplay.h"
#include "tools/drive/level_step.h"
#include "tools/drive/player.h"
#include "tools/drive/sample.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_pop_windows.h"

namespace bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kSettleSeconds = 3;
constexpr float kSwipeSeconds = 0.3f;
constexpr float kLookSeconds = 1.2f;

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

bool IsWindow(const std::string& path) {
    try {
        return Templates::Load(path)->FindComponent<UIPopWindows>() != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> Windows() {
    std::vector<std::string> paths = drive::Sample::TemplatePaths();
    for (const std::string& path : Resources::List(AssetKind::Template, "Prefabs/UI/")) {
        if (!Contains(paths, path) && IsWindow(path)) paths.push_back(path);
    }
    return paths;
}

void CloseWindow(const std::string& path, Ref<Node> node) {
    PopupManager::Instance()->ClearAllPopWindows();
    PopupManager::Instance()->DestroyUIPopup(path);
    if (node) Destroy(node);
    drive::RunFrames(2);
}

}  // namespace

Session::Session(bool compare) {
    engine::GlWindow::ConnectToDisplay();
    window_ = std::make_unique<engine::GlWindow>("velmora-bench", kWidth, kHeight, 0);
    recorder_ = std::make_unique<FrameRecorder>(*window_, compare);
    engine::Random::Seed(1);
    engine::Headless::Start(kWidth, kHeight);
    StartGame({.dataDir = folder_.Path(), .offline = true});
    drive::RunFrames();
}

Session::~Session() {
    recorder_.reset();
    engine::Headless::Stop();
}

std::vector<FrameSample> Session::PlayLevel(const LevelChoice& choice, float seconds) {
    std::vector<FrameSample> frames;
    while (float(frames.size()) * engine::Headless::kFrameSeconds < seconds) {
        drive::EnterLevel(choice.rest, choice.level, choice.tier);
        recorder_->Record(true);
        drive::Autoplay(seconds - float(frames.size()) * engine::Headless::kFrameSeconds);
        recorder_->Record(false);
        const std::vector<FrameSample> played = recorder_->Take();
        if (played.empty()) throw std::runtime_error("the level ended before it began");
        frames.insert(frames.end(), played.begin(), played.end());
    }
    return frames;
}

void Session::PlayOnce(const LevelChoice& choice) {
    drive::EnterLevel(choice.rest, choice.level, choice.tier);
    drive::Autoplay();
    drive::RunFor(kSettleSeconds);
    EnterMap();
}

void Session::EnterMap() {
    drive::SkipBoot();
    // A player who has seen the guides; theirs would hold the finger.
    TutorialMapManager::ListTutorial.clear();
    PopupManager::Instance()->ClearAllPopWindows();
    Scenes::Load(SceneName::SCENE_MAP);
    drive::RunFor(kSettleSeconds);
    PopupManager::Instance()->ClearAllPopWindows();
    drive::RunFrames(2);
}

std::vector<FrameSample> Session::PageMap(float seconds) {
    EnterMap();
    const int pages = std::max(1, WorldMapController::Instance()->TOTAL_MAP_PAGE);
    // Across the middle of the scene, clear of the buttons at the sides and the level list.
    const engine::Vec2 right{0.6f * kWidth, 0.28f * kHeight};
    const engine::Vec2 left{0.13f * kWidth, 0.28f * kHeight};
    recorder_->Record(true);
    for (int swipe = 0; float(swipe) * (kSwipeSeconds + kLookSeconds) < seconds; ++swipe) {
        const bool forwards = swipe / std::max(1, pages - 1) % 2 == 0;
        drive::Drag(forwards ? right : left, forwards ? left : right, kSwipeSeconds);
        drive::RunFor(kLookSeconds);
    }
    recorder_->Record(false);
    return recorder_->Take();
}

double Session::SlowestWindow(std::string& which) {
    double slowest = 0;
    for (const std::string& path : Windows()) {
        try {
            CloseWindow(path, &drive::Open(path));
            using Steady = std::chrono::steady_clock;
            recorder_->Record(true);
            const Steady::time_point began = Steady::now();
            Node& window = drive::Open(path);
            double seconds = std::chrono::duration<double>(Steady::now() - began).count();
            recorder_->Record(false);
            for (const FrameSample& frame : recorder_->Take()) seconds -= frame.gl + frame.aside;
            CloseWindow(path, &window);
            if (seconds > slowest) {
                slowest = seconds;
                which = path;
            }
        } catch (const std::exception& error) {
            Log::Error(Format("{} could not be opened: {}", path, error.what()));
            CloseWindow(path, nullptr);
        }
    }
    return slowest;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace bench
