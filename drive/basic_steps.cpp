#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <regex>
#include <thread>

#include "app/boot/game_manager.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer.h"
#include "ui/guide/ui_focus_helper.h"

namespace drive {
namespace {

constexpr float kDefaultPatience = 30;
// A window that is still flying in is no reason to fail a tap.
constexpr float kTapPatience = 3;
constexpr float kMonkeyPause = 0.2f;

void Until(const Arguments& args) {
    const float seconds = args.Number(1, kDefaultPatience);
    if (!RunUntil([&] { return Shows(args.Word(0)); }, seconds)) throw Failure(Format("not shown in {} s", seconds));
}

void Gone(const Arguments& args) {
    const float seconds = args.Number(1, kDefaultPatience);
    if (!RunUntil([&] { return !Shows(args.Word(0)); }, seconds)) {
        throw Failure(Format("still shown after {} s", seconds));
    }
}

void TapStep(const Arguments& args) {
    if (args.Count() == 2) return TapAt({args.Number(0), args.Number(1)});
    std::optional<Vec2> point;
    const auto reachable = [&] {
        Node* node = FindShowing(args.Word(0));
        point = node ? TapPoint(*node) : std::nullopt;
        return point.has_value();
    };
    if (RunUntil(reachable, kTapPatience)) return TapAt(*point);
    Tap(args.Word(0));
}

void Expect(const Arguments& args) {
    Node* node = FindShowing(args.Word(0));
    if (!node) throw Failure(Format("{} is not showing", Find(args.Word(0)).Path()));
    if (args.Count() > 1 && TextOf(*node) != args.Rest(1)) throw Failure(Format("it reads \"{}\"", TextOf(*node)));
}

void Pref(const Arguments& args) {
    const std::string& key = args.Word(0);
    std::cout << key << (Prefs::HasKey(key) ? " = " + Prefs::Describe(key) : " is not set") << std::endl;
}

void JumpClock(const Arguments& args) {
    const std::optional<double> seconds = Strings::TryParseDouble(args.Word(0));
    if (!seconds || !std::isfinite(*seconds)) throw Failure("expected seconds, such as +3600");
    Clock::JumpWallClock(*seconds);
    RunFrames();
}

void Net(const Arguments& args) {
    if (args.Word(0) != "on" && args.Word(0) != "off") throw Failure("expected on or off");
    Network::SetEnabled(args.Word(0) == "on");
    RunFrames();
}

std::vector<Node*> ShowingPressables() {
    std::vector<Node*> targets;
    for (Node* root : Scenes::Roots()) {
        for (Component* component : root->GetComponentsInChildren<Component>()) {
            if (dynamic_cast<PressHandler*>(component) && IsShowing(component->node())) {
                targets.push_back(&component->node());
            }
        }
    }
    return targets;
}

// Blind taps would mostly land on scenery, so three in four go to something that takes them.
Vec2 MonkeyPoint(RandomGenerator& random) {
    std::vector<Node*> targets = ShowingPressables();
    if (random.Range(0, 4) > 0) {
        random.Shuffle(targets);
        for (Node* target : targets) {
            if (const std::optional<Vec2> point = TapPoint(*target)) return *point;
        }
    }
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

void Monkey(const Arguments& args) {
    RandomGenerator random;
    for (int left = args.Integer(0); left > 0; --left) {
        TapAt(MonkeyPoint(random));
        RunFor(kMonkeyPause);
    }
}

// The map's menu and the level's pause button take taps only when nothing lies over them.
bool CanPlayOn() {
    for (const char* query : {"menuMap/btnMenu", "pause/pauseButton"}) {
        if (Node* node = FindShowing(query); node && TapPoint(*node)) return true;
    }
    return false;
}

// Names that close a window or go on from it, which a player looking for the way out tries first. Yes is missing
// because it may quit, and a background is no back button: a tutorial's cover is one, and waits for its hole.
bool LooksLikeAWayOut(const Node& node) {
    static const std::regex kWayOut(
        "btn(Close|Exit|Back(?!ground)|Ok|Great|Continue|Claim|Collect|Later|Positive|Skip)", std::regex::icase);
    return std::regex_search(node.Name(), kWayOut);
}

bool TapFirstReachable(const std::vector<Node*>& buttons) {
    for (Node* button : buttons) {
        if (const std::optional<Vec2> point = TapPoint(*button)) {
            TapAt(*point);
            return true;
        }
    }
    return false;
}

// The back key asks whether to quit, and a player who only wants out of a window answers No.
bool AnswerNoToQuitting() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->quitConfirm) return false;
    const std::string no = Terms::Translate("btn_no");
    std::vector<Node*> buttons = ShowingPressables();
    std::erase_if(buttons, [&](Node* button) { return TextOf(*button) != no; });
    return TapFirstReachable(buttons);
}

// What a lesson's hand shows: the hole in its cover that it points at, and whether "×2" beside it asks for a
// double tap. Nothing when no hand shows or its hole takes no tap.
struct HandGesture {
    Vec2 point;
    bool twice = false;
};

std::optional<HandGesture> LessonHand() {
    if (!UIFocusHelper::IsInstanced()) return std::nullopt;
    const Node& overlay = UIFocusHelper::Instance()->node();
    const Ref<Node> hand = overlay.Find("rootNode/handImg");
    const Ref<Node> holes = overlay.Find("rootNode/imgFocus");
    if (!hand || !holes || !hand->IsActiveInTree() || !IsShowing(*holes->Parent())) return std::nullopt;
    const Vec2 aim = ScreenCenter(*hand);
    Node* pointed = nullptr;
    for (const Ref<Node>& hole : holes->Children()) {
        if (!hole->FindComponent<PressHandler>() || !IsShowing(*hole)) continue;
        if (!pointed || Distance(ScreenCenter(*hole), aim) < Distance(ScreenCenter(*pointed), aim)) {
            pointed = hole.Get();
        }
    }
    const std::optional<Vec2> point = pointed ? TapPoint(*pointed) : std::nullopt;
    if (!point) return std::nullopt;
    const Ref<Node> twice = hand->Find("doubleClickRoot");
    return HandGesture{*point, twice && IsShowing(*twice)};
}

// A screen that the player cannot leave is a fault: back and taps must lead to the map or a level.
void Leave(const Arguments& args) {
    RandomGenerator random;
    const int most = args.Count() > 0 ? args.Integer(0) : 40;
    // Where the hand pointed when it was last followed: a hand that still points there after that gets the other
    // ways out tried once before it is followed again.
    std::optional<Vec2> followed;
    for (int tries = 0; tries < most; ++tries) {
        if (RunUntil(CanPlayOn, 1)) return;
        if (Scenes::ActiveName() == "quit") throw Failure("the game has quit");
        if (AnswerNoToQuitting()) continue;
        // A lesson waits for the gesture that its hand shows, and a double tap never comes of single taps and back.
        if (const std::optional<HandGesture> hand = LessonHand(); hand && followed != hand->point) {
            followed = hand->point;
            TapAt(hand->point);
            if (hand->twice) TapAt(hand->point);
            continue;
        }
        followed.reset();
        std::vector<Node*> buttons = ShowingPressables();
        // The way back to play pays for nothing: the store's Buy closes its dialog too, Leave pending leaves a payment
        // that the store may approve later, and Cancel is its way out.
        std::erase_if(buttons,
                      [](Node* button) { return TextOf(*button) == "Buy" || TextOf(*button) == "Leave pending"; });
        random.Shuffle(buttons);
        std::stable_partition(buttons.begin(), buttons.end(), [](Node* node) { return LooksLikeAWayOut(*node); });
        const bool wayOut = !buttons.empty() && LooksLikeAWayOut(*buttons.front());
        if ((wayOut || tries % 3 != 0) && TapFirstReachable(buttons)) continue;
        Back();
    }
    throw Failure(Format("neither the map nor a level can be reached after {} backs and taps", most));
}

// Holds the game, its clock stopped and no frame run, until FILE exists in the data folder: the player looks away while
// another device of the account plays, and what the server tells meanwhile waits for the next frame.
void Await(const Arguments& args) {
    const std::string file = Files::DataPath(args.Word(0));
    const auto patience = std::chrono::duration<float>(args.Number(1, kDefaultPatience));
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > end) throw Failure(Format("no {} in {} s", file, patience.count()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Presets how the simulated store's dialog is answered from now on; "ask" shows it again, to be answered by taps.
void StoreAnswer(const Arguments& args) {
    const std::string answer = Strings::ToLower(args.Word(0));
    if (answer != "ask" && answer != "buy" && answer != "cancel" && answer != "decline" && answer != "pending") {
        throw Failure("expected ask, buy, cancel, decline or pending");
    }
    Settings::Set("store_answer", answer == "ask" ? "" : answer);
}

const Step kSteps[] = {
    {"wait", "S", [](const Arguments& args) { RunFor(args.Number(0)); }},
    {"until", "NODE [S]", Until},
    {"gone", "NODE [S]", Gone},
    {"tap", "NODE | X Y", TapStep},
    {"drag", "X Y X Y",
     [](const Arguments& args) { Drag({args.Number(0), args.Number(1)}, {args.Number(2), args.Number(3)}); }},
    {"back", "", [](const Arguments&) { Back(); }},
    {"type", "TEXT", [](const Arguments& args) { Type(args.Rest(0)); }},
    {"expect", "NODE [TEXT]", Expect},
    {"tree", "", [](const Arguments&) { std::cout << DescribeScreen() << std::flush; }},
    {"pref", "KEY", Pref},
    // Flushed at once, so that a watching fault test knows which step the game has reached.
    {"mark", "TEXT", [](const Arguments& args) { std::cout << "mark " << args.Rest(0) << std::endl; }},
    {"shot", "FILE", [](const Arguments& args) { Shot(args.Rest(0)); }},
    {"monkey", "N", Monkey},
    {"leave", "[TRIES]", Leave},
    {"clock", "+S", JumpClock},
    {"await", "FILE [S]", Await},
    {"net", "on | off", Net},
    {"store", "ask | buy | cancel | decline | pending", StoreAnswer},
};

}  // namespace
}  // namespace drive
