/*
 * Checks that the chef's tutorial bubble covers neither the offer window nor the guests' orders.
 * BubbleParts gathers the visible pieces of the bubble, and ExpectClear compares their world
 * rectangles with a rectangle that must stay free, taken from a node or from a whole order. The
 * two lesson suites run once for each pairing of screen shape and language; UseShape has to come
 * before the level is entered, so that the layout is made for that shape. The last test calls for
 * a bubble directly, with several orders standing.
 */
#include "level/tutorial/tutorial_bubble_placer.h"

#include "data/save/data_model.h"
#include "harness/playing_test.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/tutorial/tutorial_manager.h"

namespace {

using namespace Gameplay;

constexpr std::pair<int, int> kShapes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
constexpr const char* kLanguages[] = {"English", "French"};

// The drawn parts of the chef's bubble that show.
std::vector<Ref<Node>> BubbleParts() {
    std::vector<Ref<Node>> parts;
    // Hidden parts are left out, since their rectangles still exist and could report an overlap
    // that nobody sees.
    for (const char* name : {"Background", "mcGo", "mcRightGo", "btnOke", "Button Left", "Button Right"}) {
        if (Shows(name)) parts.push_back(&Find(name));
    }
    return parts;
}

// The words as they are drawn, not the box that holds them.
Rect Drawn(const Node& node) {
    // Nodes without a Text, such as a button, fall through to their full rectangle.
    if (const Ref<Text> words = node.GetComponent<Text>()) return node.WorldTransform().Bounds(words->TextBounds());
    return node.WorldRect();
}

// Rectangles must not overlap at all. On failure the message gives both as min x, min y, max x,
// max y, the bubble's part first.
void ExpectClear(const Rect& kept, const std::string& what) {
    for (const Ref<Node>& part : BubbleParts()) {
        EXPECT_TRUE(part->WorldRect().Intersection(kept).IsEmpty())
            << part->Path() << " covers " << what << " "
            << Format("{} {} {} {} vs {} {} {} {}", part->WorldRect().min.x, part->WorldRect().min.y,
                      part->WorldRect().max.x, part->WorldRect().max.y, kept.min.x, kept.min.y, kept.max.x, kept.max.y);
    }
}

void ExpectInSight(const Node& kept) {
    ExpectClear(Drawn(kept), kept.Path());
}

void ExpectOrdersInSight() {
    for (const OrderFoodPanel* order : CustomersManager::Instance()->CurrentActiveBubbles()) {
        Rect drawn = order->FatherTransform->WorldRect();
        for (const Ref<Image>& image : order->FatherTransform->GetComponentsInChildren<Image>()) {
            // An order is as large as its father node and all its images together. An empty start
            // is replaced and not united, so that a father without size adds no point of its own
            // to the box.
            drawn = drawn.IsEmpty() ? image->node().WorldRect() : drawn.Union(image->node().WorldRect());
        }
        ExpectClear(drawn, order->Name() + "'s order");
    }
}

struct Shape {
    int width, height;
    const char* language;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, so it
// has to stay in the namespace of Shape.
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " in " << shape.language;
}

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    for (const auto& [width, height] : kShapes) {
        // Three sizes by two languages make six shapes.
        for (const char* language : kLanguages) shapes.push_back({width, height, language});
    }
    return shapes;
}

// Gives names such as 1280x720_English. GoogleTest accepts letters, digits and underscores here
// and needs each name to be different, so a language with a space in it would not do.
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
    return Format("{}x{}_{}", info.param.width, info.param.height, info.param.language);
}

void UseShape(const Shape& shape) {
    // The size goes first, because FitAll fits the canvases to the screen as it is at that moment.
    Screen::SetSize(shape.width, shape.height);
    Canvas::FitAll();
    Terms::SetLanguage(shape.language);
}

void KeepShot(const std::string& name, const Shape& shape) {
    // Pictures are written when the variable names a folder; otherwise this does nothing and no
    // check depends on it.
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/{}_{}x{}_{}.png", folder, name, shape.width, shape.height, shape.language));
    }
}

class OfferLesson : public PlayingTest, public ::testing::WithParamInterface<Shape> {};

// Out of guests, the chef offers more on the house beside the offer: its title, its words and its buttons stay in
// sight, in both languages and at every shape.
TEST_P(OfferLesson, LeavesTheOffersTitleWordsAndButtonsInSight) {
    UseShape(GetParam());
    DataManager::GetDataModel().tutorial->SetInt("nmc_tut", 0);
    Enter(kDishes);
    Await("warningPopupReasonText");
    ASSERT_TRUE(RunUntil([] { return Shows("content"); }, 6));
    // The content is visible before the bubble has come to rest, and the rectangles are meant to
    // be measured in the final place.
    RunFor(1.5f);
    KeepShot("more_customers_lesson", GetParam());
    for (const char* kept : {"warningPopupReasonText", "txtTitle", "warningPopupDealButton", "btnClose"}) {
        ExpectInSight(Find(kept));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OfferLesson, ::testing::ValuesIn(Shapes()), ShapeName);

class KitchenLesson : public GameTest, public ::testing::WithParamInterface<Shape> {};

// The kitchen's own lessons speak beside the guests' orders, not over them.
TEST_P(KitchenLesson, TheNoBurningLessonLeavesTheOrdersInSight) {
    UseShape(GetParam());
    RunScript("level 1 7 1");
    ASSERT_TRUE(RunUntil([] { return Shows("btnOke"); }, 60));
    RunFor(1);
    KeepShot("no_burning_lesson", GetParam());
    // With no orders the check below would loop over nothing and pass, so at least one is required
    // first.
    ASSERT_FALSE(CustomersManager::Instance()->CurrentActiveBubbles().empty());
    ExpectOrdersInSight();
}

INSTANTIATE_TEST_SUITE_P(Shapes, KitchenLesson, ::testing::ValuesIn(Shapes()), ShapeName);

// However many orders stand, the bubble that a step puts among them keeps off every one where the screen has room.
TEST_F(PlayingTest, TheChefsBubbleStepsOffTheOrdersAroundIt) {
    Enter(kNoBurning);
    ASSERT_TRUE(RunUntil([] { return CustomersManager::Instance()->CurrentActiveBubbles().size() >= 2; }, 60));
    TutorialManager::LoadBundle();
    // Asks for a fixed place among the orders. The bubble may end up elsewhere, and the check
    // looks at where it stands after a second.
    TutorialManager::ShowBubble({.content = "KitchenTutorial/noBurning", .showOkBtn = true, .localPosition = {0, 190}});
    RunFor(1);
    ExpectOrdersInSight();
}

}  // namespace
