#include "bench/session.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/guide/tutorial_map_manager.h"
#include "app/map/world_map_controller.h"
#include "app/start_game.h"
#include "drive/autoplay/autoplay.h"
#include "drive/level_step.h"
#include "drive/player.h"
#include "drive/sample.h"
#include "engine/app/headless.h"
#include "engine/core/random.h"
#include "engine/io/random_sources.h"
#include "engine/io/resources.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_name.h"
#include "level/play/gameplay_manager.h"
#include "server/login/data_login_utils.h"
#include "social/chat/chat_controller.h"
#include "social/leaderboards/leader_board_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "social/teams/team_search_controller.h"
#include "ui/message_box/system_dialog.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/popups/ui_pop_windows.h"

namespace bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kSettleSeconds = 3;
constexpr float kResultsSeconds = 30;
constexpr const char* kPager = "WorldMap/pager";
constexpr const char* kClaim = "btnClaim";
constexpr const char* kMapCanvas = "Prefabs/UI/Map/UICanvasMap";
constexpr float kSwipeSeconds = 0.3f;
constexpr float kLookSeconds = 1.2f;
constexpr int kTimedOpenings = 3;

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

// A system dialog is answered rather than taken away, or every dialog after it, the store's too, would wait for it.
void AnswerSystemDialog(Node& window) {
    const SystemDialog* dialog = window.FindComponent<SystemDialog>();
    if (!dialog) return;
    drive::Tap(dialog->btnNegative->IsActiveInTree() ? dialog->btnNegative->node() : dialog->btnPositive->node());
    drive::RunFrames(2);
}

void CloseWindow(const std::string& path, Ref<Node> node) {
    if (node) AnswerSystemDialog(*node);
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
    engine::RandomSources::UseSharedGenerator();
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
    Shoot("level");
    return frames;
}

void Session::PlayOnce(const LevelChoice& choice, int drawnFrames) {
    const auto drawSome = [&] {
        recorder_->SetDrawing(true);
        drive::RunFrames(drawnFrames);
        recorder_->SetDrawing(false);
    };
    drive::EnterLevel(choice.rest, choice.level, choice.tier);
    drawSome();
    FinishLevel();
    drawSome();
}

// The rest of the level is played undrawn, and its results lead back to the map as they would lead a player.
void Session::FinishLevel() {
    const bool drawing = recorder_->Drawing();
    recorder_->SetDrawing(false);
    if (Gameplay::GameplayManager::LevelStarted) drive::Autoplay();
    // A player who has seen the guides; theirs would hold the finger.
    TutorialMapManager::ListTutorial.clear();
    if (drive::RunUntil([] { return drive::Shows("btnGreat"); }, kResultsSeconds)) drive::Tap("btnGreat");
    const auto onMap = [] { return Scenes::ActiveName() == SceneName::SCENE_MAP; };
    if (!drive::RunUntil(onMap, kResultsSeconds)) Scenes::Load(SceneName::SCENE_MAP);
    drive::RunFor(kSettleSeconds);
    recorder_->SetDrawing(drawing);
}

std::vector<FrameSample> Session::PageMap(const LevelChoice& from, float seconds) {
    if (Scenes::ActiveName() != SceneName::SCENE_MAP) {
        if (!Gameplay::GameplayManager::LevelStarted) drive::EnterLevel(from.rest, from.level, from.tier);
        FinishLevel();
    }
    const int pages = std::max(1, WorldMapController::Instance()->TOTAL_MAP_PAGE);
    // Across the street of the scene, clear of the buttons at the sides.
    const engine::Vec2 right{0.65f * kWidth, 0.57f * kHeight};
    const engine::Vec2 left{0.05f * kWidth, 0.57f * kHeight};
    ClearTheMap();
    recorder_->Record(true);
    for (int swipe = 0; float(swipe) * (kSwipeSeconds + kLookSeconds) < seconds; ++swipe) {
        ClearTheMap();
        // The level played is the newest, so the pages before it come first.
        const bool forwards = swipe / std::max(1, pages - 1) % 2 == 1;
        drive::Drag(forwards ? right : left, forwards ? left : right, kSwipeSeconds);
        drive::RunFor(kLookSeconds);
    }
    recorder_->Record(false);
    Shoot("map");
    return recorder_->Take();
}

// A long chat of every kind of line, of which the player drags a screenful at a time in one direction, then the other.
std::vector<FrameSample> Session::ScrollChat(int lines, float seconds) {
    CloseAllButTheMap();
    drive::Open("Prefabs/UI/Map/social/ChatPage");
    const Ref<SocialController> popup = SocialController::Instance();
    const Ref<ChatController> chat = popup ? popup->FindPage(SOCIAL_TAB::CHAT).As<ChatController>() : nullptr;
    if (!chat) throw drive::Failure("the team chat did not open:\n" + drive::DescribeScreen());
    const MESSAGE_TYPE kinds[] = {MESSAGE_TYPE::CHAT, MESSAGE_TYPE::CHAT,        MESSAGE_TYPE::HEART,
                                  MESSAGE_TYPE::CHAT, MESSAGE_TYPE::MEMBER_JOIN, MESSAGE_TYPE::COIN,
                                  MESSAGE_TYPE::CHAT};
    std::vector<std::shared_ptr<MessageData>> chatLines;
    for (int i = 0; i < lines; ++i) {
        auto line = std::make_shared<MessageData>();
        line->request_id = i + 1;
        line->request_type = kinds[i % std::size(kinds)];
        line->user_id = i % 3 == 0 ? DataLoginUtils::SyncUserId() : 40 + i % 9;
        line->fullname = Format("Cook {}", i % 9);
        line->msg = i % 2 == 0 ? "Who is up for the weekly event?"
                               : "The fryer burns everything on level twelve, any tips? I keep losing the last tier.";
        if (i % 11 == 0) line->sticker_id = 1 + i % 5, line->sticker_cate = 1;
        line->time_request = "2024/06/12 10:00:00";
        line->time_expired = "2030/01/01 00:00:00";
        chatLines.push_back(line);
    }
    chat->OnGetCurrentMsgEvent(chatLines);
    drive::RunFor(kLookSeconds);
    const engine::Vec2 high{0.5f * kWidth, 0.3f * kHeight};
    const engine::Vec2 low{0.5f * kWidth, 0.7f * kHeight};
    recorder_->Record(true);
    for (int swipe = 0; float(swipe) * (kSwipeSeconds + kLookSeconds) < seconds; ++swipe) {
        // Back through the older lines for a while, then down to the newest again.
        const bool older = swipe / 8 % 2 == 0;
        drive::Drag(older ? high : low, older ? low : high, kSwipeSeconds);
        drive::RunFor(kLookSeconds);
    }
    recorder_->Record(false);
    Shoot("chat");
    CloseAllButTheMap();
    return recorder_->Take();
}

// The results of a team search, dragged up and down; nothing more comes, since the bench speaks to no server.
std::vector<FrameSample> Session::ScrollSearch(int teams, float seconds) {
    CloseAllButTheMap();
    drive::Open(UIConstants::UITeamSearch);
    const Ref<TeamSearchController> search = PopupManager::Instance()->TopWindow().As<TeamSearchController>();
    if (!search) throw drive::Failure("the team search did not open:\n" + drive::DescribeScreen());
    search->inputName->SetText("Kitchen");
    std::vector<std::shared_ptr<TeamData>> found;
    for (int id = 1; id <= teams; ++id) {
        found.push_back(std::make_shared<TeamData>(TeamData{.id = id,
                                                            .name = Format("Kitchen {}", id),
                                                            .avatar_id = id % 4,
                                                            .member = 1 + id % 50,
                                                            .score = (id * 7919) % 50000}));
    }
    search->ShowResults(found);
    drive::RunFor(kLookSeconds);
    const engine::Vec2 high{0.5f * kWidth, 0.35f * kHeight};
    const engine::Vec2 low{0.5f * kWidth, 0.65f * kHeight};
    recorder_->Record(true);
    for (int swipe = 0; float(swipe) * (kSwipeSeconds + kLookSeconds) < seconds; ++swipe) {
        const bool down = swipe / 8 % 2 == 0;
        drive::Drag(down ? low : high, down ? high : low, kSwipeSeconds);
        drive::RunFor(kLookSeconds);
    }
    recorder_->Record(false);
    Shoot("search");
    CloseAllButTheMap();
    return recorder_->Take();
}

// A ranking of many teams, dragged a screenful at a time; every few swipes a page of new teams is merged and the whole
// sorted again, as a page reply does.
std::vector<FrameSample> Session::ScrollBoard(int rows, float seconds) {
    constexpr int kPage = 100;
    CloseAllButTheMap();
    drive::Open("Prefabs/UI/Map/social/LeaderBoardPage");
    const Ref<SocialController> popup = SocialController::Instance();
    const Ref<LeaderBoardController> board =
        popup ? popup->FindPage(SOCIAL_TAB::LEADERBOARD).As<LeaderBoardController>() : nullptr;
    if (!board) throw drive::Failure("the ranking did not open:\n" + drive::DescribeScreen());
    const auto team = [](int id) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->team_id = id;
        row->score = (id * 7919) % 50000;
        row->total_help_heart = id % 13;
        SocialManager::dictTeamDatas()[id] =
            std::make_shared<TeamData>(TeamData{.id = id, .name = Format("Team {}", id), .avatar_id = id % 4});
        return row;
    };
    LeaderBoardController::Rows all;
    for (int id = 1; id <= rows - kPage; ++id) all.push_back(team(id));
    LeaderBoardController::Sort(all);
    board->listGlobalData = all;
    board->currentData = all;
    board->InitOrReloadScrollView(true);
    drive::RunFor(kLookSeconds);
    const engine::Vec2 high{0.5f * kWidth, 0.3f * kHeight};
    const engine::Vec2 low{0.5f * kWidth, 0.7f * kHeight};
    int next = rows - kPage + 1;
    recorder_->Record(true);
    for (int swipe = 0; float(swipe) * (kSwipeSeconds + kLookSeconds) < seconds; ++swipe) {
        if (swipe % 8 == 4 && next <= rows) {
            for (int i = 0; i < kPage / 10 && next <= rows; ++i) board->listGlobalData->push_back(team(next++));
            LeaderBoardController::Sort(*board->listGlobalData);
            board->currentData = board->listGlobalData;
            board->InitOrReloadScrollView(false);
        }
        const bool down = swipe / 8 % 2 == 0;
        drive::Drag(down ? low : high, down ? high : low, kSwipeSeconds);
        drive::RunFor(kLookSeconds);
    }
    recorder_->Record(false);
    Shoot("board");
    CloseAllButTheMap();
    return recorder_->Take();
}

// The map's rewards and offers keep coming: the player takes the ones and closes the others until the pages can be
// turned.
void Session::ClearTheMap() const {
    for (const double giveUp = Clock::RealTime() + kResultsSeconds; Clock::RealTime() < giveUp;) {
        if (drive::TapPoint(drive::Find(kPager))) return;
        if (Node* claim = drive::FindShowing(kClaim); claim && drive::TapPoint(*claim)) {
            drive::Tap(*claim);
        } else {
            CloseAllButTheMap();
        }
        drive::RunFor(kLookSeconds);
    }
    throw drive::Failure("something stays over the map:\n" + drive::DescribeScreen());
}

// As each would close itself, so that what it hid on the map comes back.
void Session::CloseAllButTheMap() {
    std::vector<Ref<UIPopWindows>> open;
    for (const auto& [key, window] : PopupManager::Instance()->uiPopupPool) {
        if (!key.starts_with(kMapCanvas) && window && window->node().IsActiveInTree()) open.push_back(window);
    }
    for (const Ref<UIPopWindows>& window : open) {
        if (window) window->OnHide();
    }
}

void Session::Shoot(const std::string& name) const {
    if (!shots_.empty()) drive::Shot(Format("{}/{}.png", shots_, name));
}

std::vector<std::pair<std::string, double>> Session::SlowestWindows(int count, const std::set<std::string>& only) {
    using Steady = std::chrono::steady_clock;
    // A sample may first set the scene, even enter a level: only the window's own opening is timed, from when the
    // popups are asked for its template. A window that is a page of another template's is timed from that one's
    // opening, and one that opens through no popup from the start of its sample; a sample that loads a scene and opens
    // nothing through the popups opens no window, and is named apart.
    std::string timing;
    std::optional<Steady::time_point> own;
    std::optional<Steady::time_point> other;
    PopupManager::opening.Add([&](const std::string& path) {
        if (timing.empty()) return;
        if (path == timing && !own) own = Steady::now();
        if (!other) other = Steady::now();
    });
    std::vector<std::string> throughOthers;
    std::vector<std::string> throughNone;
    std::vector<std::string> scenes;
    bool sceneLoaded = false;
    const Object listening;
    Scenes::Loaded().Add(&listening, Callback<const std::string&>([&](const std::string&) { sceneLoaded = true; }));
    const auto timeOpening = [&](const std::string& path, bool first) -> std::optional<double> {
        timing = path;
        own.reset();
        other.reset();
        recorder_->Record(true);
        sceneLoaded = false;
        const Steady::time_point asked = Steady::now();
        Node& window = drive::Open(path);
        const Steady::time_point found = Steady::now();
        recorder_->Record(false);
        timing.clear();
        const std::vector<FrameSample> frames = recorder_->Take();
        if (sceneLoaded && !own && !other) {
            CloseWindow(path, &window);
            return std::nullopt;
        }
        if (first && !own) (other ? throughOthers : throughNone).push_back(path);
        const Steady::time_point began = own ? *own : other ? *other : asked;
        // To the end of the frame that shows it: looking for the window's node through the scene afterwards is the
        // bench's work, and it grows with the scene behind the window.
        const Steady::time_point ended = frames.empty() ? found : frames.back().ended;
        double seconds = std::chrono::duration<double>(ended - began).count();
        for (const FrameSample& frame : frames) {
            if (frame.ended > began) seconds -= frame.gl + frame.aside;
        }
        CloseWindow(path, &window);
        return seconds;
    };
    std::vector<std::pair<std::string, double>> times;
    std::vector<std::string> failed;
    for (const std::string& path : Windows()) {
        if (!only.empty() && !only.contains(path)) continue;
        try {
            CloseWindow(path, &drive::Open(path));
            // The median of a few openings, so that a moment when the machine was busy elsewhere is not the figure.
            std::vector<double> openings;
            for (int opening = 0; opening < kTimedOpenings; ++opening) {
                const std::optional<double> seconds = timeOpening(path, opening == 0);
                if (!seconds) break;
                openings.push_back(*seconds);
            }
            if (openings.size() < size_t(kTimedOpenings)) {
                scenes.push_back(path);
                continue;
            }
            std::ranges::sort(openings);
            times.emplace_back(path, openings[openings.size() / 2]);
        } catch (const std::exception& error) {
            Log::Error(Format("{} could not be opened: {}", path, error.what()));
            failed.push_back(path);
            CloseWindow(path, nullptr);
        }
    }
    PopupManager::opening.Clear();
    Scenes::Loaded().RemoveAll(&listening);
    std::cerr << Format(
        "velmora-bench: {} windows timed, {} from the opening of the template they are a page of, {} "
        "from the start of their sample ({}); {} open a scene and no window: {}\n",
        times.size(), throughOthers.size(), throughNone.size(), Strings::Join(throughNone, ", "), scenes.size(),
        Strings::Join(scenes, ", "));
    if (!failed.empty()) {
        std::cerr << Format("velmora-bench: {} windows could not be opened: {}\n", failed.size(),
                            Strings::Join(failed, ", "));
    }
    std::ranges::stable_sort(times, std::greater{}, &std::pair<std::string, double>::second);
    if (times.size() > size_t(count)) times.resize(count);
    return times;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace bench
