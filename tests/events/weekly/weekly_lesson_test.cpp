#include <functional>

#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/weekly/api_event_manager.h"
#include "harness/game_test.h"

namespace {

constexpr std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

// Opens the screen with its first lesson at every shape and in both languages, and hands both to the check.
void AtEveryShape(const std::function<void(Node& window, const Node& lesson)>& check) {
    for (const auto& [width, height] : kShapes) {
        for (const char* language : {"English", "French"}) {
            SCOPED_TRACE(Format("{}x{} in {}", width, height, language));
            Screen::SetSize(width, height);
            Canvas::FitAll();
            Terms::SetLanguage(language);
            DataManager::GetDataModel().tutorial->SetInt("tut_wqt", 0);
            Node& window = drive::Open("Prefabs/UI/Event/UIEvent");
            RunFor(1);
            ASSERT_TRUE(Shows("objTut"));
            check(window, *window.FindDeep("objTut"));
            if (const char* folder = std::getenv("VELMORA_SHOTS")) {
                Shot(Format("{}/weekly_lesson_{}x{}_{}.png", folder, width, height, language));
            }
            Destroy(window);
            RunFrames(2);
        }
    }
}

// The screen's first lesson speaks of its three restaurants: its bubble, chef and button leave every card in sight,
// at every shape and in both languages.
TEST_F(GameTest, TheWeeklyLessonLeavesTheThreeRestaurantsInSight) {
    AtEveryShape([](Node& window, const Node& lesson) {
        for (const char* card : {"card0", "card1", "card2"}) {
            const Rect kept = window.FindDeep(card)->WorldRect();
            for (const Ref<Node>& part : lesson.Children()) {
                if (part->GetComponent<Button>() && part->WorldRect().Width() > kept.Width() * 3) continue;
                EXPECT_TRUE(part->WorldRect().Intersection(kept).IsEmpty()) << part->Path() << " covers " << card;
            }
        }
    });
}

bool IsUnder(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

// The words and buttons of the window that a player sees, by the box of their letters or of the button.
std::vector<std::pair<std::string, Rect>> WordsAndButtons(Node& window, const Node& lesson) {
    std::vector<std::pair<std::string, Rect>> seen;
    for (const Ref<Button>& button : window.GetComponentsInChildren<Button>()) {
        const Node& node = button->node();
        if (!node.IsActiveInTree() || IsUnder(node, lesson)) continue;
        if (node.WorldRect().Width() > Camera::WorldSize().x / 2) continue;  // the tap outside the frame
        seen.push_back({node.Path(), node.WorldRect()});
    }
    for (const Ref<Text>& words : window.GetComponentsInChildren<Text>()) {
        const Node& node = words->node();
        if (!node.IsActiveInTree() || IsUnder(node, lesson) || words->GetText().empty()) continue;
        seen.push_back({node.Path(), node.WorldTransform().Bounds(words->TextBounds())});
    }
    return seen;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

// The screen's first lesson speaks of its three restaurants: its bubble, chef and button lie over no word or button
// of the window, such as the help button beside the chef, at every shape and in both languages. The bubble stands in
// the place of the Ranks and Play buttons and hides them whole; nothing lies half under it.
TEST_F(GameTest, TheWeeklyLessonCoversNoWordOrButtonOfTheWindow) {
    AtEveryShape([](Node& window, const Node& lesson) {
        const Ref<Node> bubble = window.FindDeep("tutBubble");
        ASSERT_TRUE(bubble && IsUnder(*bubble, lesson));
        for (const auto& [name, kept] : WordsAndButtons(window, lesson)) {
            for (const Ref<Node>& part : lesson.Children()) {
                const Rect drawn = part->WorldRect();
                if (drawn.Width() > Camera::WorldSize().x / 2) continue;  // the dim behind it
                if (part == bubble && Inside(kept, drawn)) continue;
                EXPECT_TRUE(drawn.Intersection(kept).IsEmpty()) << part->Path() << " covers " << name;
            }
        }
    });
}

// The first show of the screen marks its lesson seen: a later show has no lesson, even when the first one was left
// without its button.
TEST_F(GameTest, TheWeeklyLessonIsSeenOnceItShows) {
    DataManager::GetDataModel().tutorial->SetInt("tut_wqt", 0);
    Node& first = drive::Open("Prefabs/UI/Event/UIEvent");
    RunFor(1);
    ASSERT_TRUE(Shows("objTut"));
    EXPECT_TRUE(APIEventManager::HasTut());
    Tap("btnTutorial");
    RunFor(0.5f);
    EXPECT_FALSE(Shows("objTut"));
    EXPECT_TRUE(Shows("helpWeekly")) << "the lesson's button opens the help";
    Destroy(first);
    RunFrames(2);

    drive::Open("Prefabs/UI/Event/UIEvent");
    RunFor(1);
    EXPECT_FALSE(Shows("objTut"));
}

}  // namespace
