#include "app/map/topbar_map.h"
#include "engine/render/camera.h"
#include "harness/game_test.h"
#include "harness/layout_check.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_pop_windows.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"

// These cases are made from the packed assets, so a new window or template is tested without being named here.
// With VELMORA_SHOTS set to a folder, each window's pictures are saved there.
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    const char* language;
};

// Each language on a wide and a narrow screen: a French text is longer, and on the narrow screen also wraps sooner.
constexpr Shape kShapes[] = {{"16x9", 1920, 1080, "English"},
                             {"16x9", 1280, 720, "French"},
                             {"4x3", 1440, 1080, "French"},
                             {"4x3", 1024, 768, "English"},
                             {"21x9", 2520, 1080, "English"}};
constexpr const char* kLanguages[] = {"English", "French"};

// A window opens in the language of its case, as the game would open it, since what it fills in from code is put in
// words once, when it opens.
struct Case {
    std::string path;
    std::string language;
};

void PrintTo(const Case& entry, std::ostream* out) {
    *out << entry.path << " in " << entry.language;
}

// One that takes parameters may need them, and is checked through the templates that include it.
bool TakesParameters(const std::string& path) {
    return path == "kit/styles" || Strings::Contains(Resources::Find(AssetKind::Template, path).Read(), "<Template ");
}

// A window of the popup manager, or any other template drawn in the kit's window frame, wherever it lies. The kit's
// own pieces are checked in the windows made of them.
bool IsWindow(const std::string& path) {
    if (path.starts_with("kit/")) return false;
    try {
        const Ref<Node> top = Templates::Load(path);
        return top->FindComponent<UIPopWindows>() || top->Find("root/frame");
    } catch (const std::exception&) {
        return !TakesParameters(path);  // Its case then says what is wrong with it.
    }
}

std::vector<Case> WindowsAndSamples() {
    std::vector<std::string> paths = drive::Sample::TemplatePaths();
    for (const std::string& path : Resources::List(AssetKind::Template)) {
        if (!Contains(paths, path) && IsWindow(path)) paths.push_back(path);
    }
    std::vector<Case> cases;
    for (const std::string& path : paths) {
        for (const char* language : kLanguages) cases.push_back({path, language});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.path.substr(info.param.path.rfind('/') + 1) + "_" + info.param.language;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

void ExpectSound(Node& window) {
    const Ref<Node> frame = window.Find("root/frame");
    for (const std::string& problem : LayoutProblems(window, frame ? frame->Parent() : nullptr)) {
        ADD_FAILURE() << problem;
    }
    for (const Ref<Text>& label : window.GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(drive::LooksUntranslated(label->GetText()))
            << label->node().Path() << " reads " << label->GetText();
    }
    for (const Ref<Image>& image : window.GetComponentsInChildren<Image>()) {
        const bool isWhiteBox = image->IsEnabled() && !image->sprite && image->color == Color::White();
        EXPECT_FALSE(isWhiteBox) << image->node().Path() << " has no sprite";
    }
    // A tip's bubble is dark, so its words take the kit's light letters, even while the bubble waits hidden.
    for (const Ref<Image>& bubble : window.GetComponentsInChildren<Image>(true)) {
        if (bubble->sprite.FullName() != "kit/tooltip") continue;
        for (const Ref<Text>& label : bubble->node().GetComponentsInChildren<Text>(true)) {
            const Color ink = label->color;
            EXPECT_GT(0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b, 0.7f)
                << label->node().Path() << " is dark on the dark bubble";
        }
    }
}

// A window of the map opens under the map's top bar, which shows what the window asked of it: a window in the kit's
// frame keeps its ribbon, frame and close button clear of the bar's counters and gear. A level's windows open with the
// bar hidden, and the system's dialogs and the map's own panels are no windows of the map.
bool OpensOverTheMap(const std::string& path) {
    return !path.starts_with("Prefabs/UI/GamePlay/") && !path.starts_with("Gameplay/") &&
           !path.starts_with("System/") && !path.starts_with("Prefabs/UI/Map/UICanvasMap");
}

void ExpectClearOfTheTopBar(Node& window) {
    const Ref<UITopbarManager> bars = UITopbarManager::Instance();
    bars->ShowLastTopBar();
    const TopbarMap& bar = *bars->topBarMap;
    Layout::Rebuild(bar.node());
    // A full-screen or drawn window has no frame of the kit's at its root: its own frames, titles and close button
    // keep clear as well.
    std::vector<const Node*> mine;
    for (const Ref<Image>& image : window.GetComponentsInChildren<Image>()) {
        const std::string sprite = image->sprite.FullName();
        if (sprite == "kit/frame" || sprite == "kit/close" || sprite.starts_with("kit/ribbon_"))
            mine.push_back(&image->node());
    }
    for (const Node* part : {&bar.heartPill->node(), &bar.imgHeart->node(), &bar.coinBar->node(),
                             &bar.btnAddGem->node(), &bar.allBoostBar->node(), &bar.btnSetting->node()}) {
        if (!part->IsActiveInTree() || bar.node().LocalScale().x == 0) continue;
        const Rect shown = Camera::ScreenRect(*part);
        for (const Node* own : mine) {
            if (own->IsActiveInTree() && !Camera::ScreenRect(*own).Intersection(shown).IsEmpty())
                ADD_FAILURE() << own->Path() << " covers the top bar's " << part->Name();
        }
    }
}

class ShippedWindow : public GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ShippedWindow, FitsEveryScreen) {
    Terms::SetLanguage(GetParam().language);
    const bool overTheMap = OpensOverTheMap(GetParam().path);
    // Made first, so that the window's own choice of counters is pushed onto it.
    if (overTheMap) ASSERT_TRUE(MapTopbarAt(1920, 1080));
    const Ref<Node> window = drive::Open(GetParam().path);
    RunFor(0.9f);
    ASSERT_TRUE(window && window->IsActiveInTree()) << "It did not stay open. Does it need a drive::Sample?";

    for (const Shape& shape : kShapes) {
        if (shape.language != GetParam().language) continue;
        SCOPED_TRACE(Format("at {} in {}", shape.name, shape.language));
        if (overTheMap) {
            ASSERT_TRUE(MapTopbarAt(shape.width, shape.height));
        } else {
            Screen::SetSize(shape.width, shape.height);
            Canvas::FitAll();
        }
        Layout::Rebuild(*window);
        ExpectSound(*window);
        if (overTheMap) ExpectClearOfTheTopBar(*window);
        if (const char* folder = std::getenv("VELMORA_SHOTS")) {
            Shot(Format("{}/{}_{}_{}.png", folder, window->Name(), shape.name, Terms::LanguageCode()));
        }
    }
}

// The rewards' title comes after the box has opened, which the window's sample does not wait for.
TEST_F(GameTest, TheRewardsTitleKeepsClearOfTheTopBar) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Format("at {}x{}", shape.width, shape.height));
        ASSERT_TRUE(MapTopbarAt(shape.width, shape.height));
        const Ref<Node> window = drive::Open("Prefabs/UI/Common/UIGameReward");
        ASSERT_TRUE(window);
        RunFor(6);
        const Ref<GameRewardController> rewards = window->GetComponentInChildren<GameRewardController>(true);
        ASSERT_TRUE(rewards && rewards->objTitleShowReward->node().IsActiveInTree());
        ExpectClearOfTheTopBar(*window);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ShippedWindow, ::testing::ValuesIn(WindowsAndSamples()), CaseName);

TEST(ShippedTemplates, AllLoad) {
    for (const std::string& path : Resources::List(AssetKind::Template)) {
        if (!TakesParameters(path)) EXPECT_NO_THROW(Templates::Load(path)) << path;
    }
}

}  // namespace
