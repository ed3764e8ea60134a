/*
 * Builds small kitchens out of JSON component records and checks how taps, ended animations,
 * creation rules and screen fitting act on their parts. SetUp enters a real level first, then
 * registers a one-piece skeleton whose animations "a", "b" and "c" serve as the states. A test
 * describes its items with Add, joins them with Build, and then presses parts or sets their
 * states. Add and Build share the `containers` map, so a change to an item's raw data belongs
 * between the two calls.
 */
#include "foundation/input/pointer_down_handler.h"
#include "foundation/utilities/device.h"
#include "harness/data_files.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/play/gameplay_hierachy_manager.h"

namespace {

using namespace Gameplay;

// Small kitchens of the test's own, for the rules that no shipped restaurant leans on.
class RulesTest : public KitchenTest {
protected:
    void SetUp() override {
        Enter();
        // Each animation lasts one second and the template starts on "a" without looping, so a
        // freshly built visible part reads "a".
        Resources::Add(AssetKind::Skeleton, "test/pot", R"({"parts": {"pot": {}},
            "animations": {"a": {"duration": 1}, "b": {"duration": 1}, "c": {"duration": 1}}})");
        Templates::Define("Pot", R"(<Skeleton data="test/pot" animation="a" loop="false"/>)");
    }

    // `components` is a JSON object of records by key.
    void Add(const std::string& name, int positions, std::string_view components = "{}", bool shown = true) {
        // The two lists run in parallel: the entry in `types` names the component whose record
        // stands at the same index in `datas`. They start as empty vectors so that the loop has
        // something to append to.
        ComponentData data{std::vector<std::string>(), std::vector<std::string>()};
        const Json records = Json::Parse(components);
        for (const auto& [key, record] : records.Members()) {
            data.types->push_back(key);
            data.datas->push_back(record.Write());
        }
        const auto container = containers[name] = std::make_shared<RestaurantItemComponentsContainer>(data);
        container->object_s.skeletonTemplate = Templates::Load("Pot");
        const Vostrel::RectTransformData rect{.size = {80, 80}, .scale = {1, 1, 1}};
        // With `shown` false the parts start hidden and read "-" until a rule creates them. The
        // positions all share one rectangle and so overlap, which does no harm because Press
        // addresses a part by its index and not by a point on the screen.
        container->restaurantItemData = {.createdWhenLoadScene = shown,
                                         .parentTransformName = "Items",
                                         .rectTransformDatas = std::vector(positions, rect),
                                         .touchAreas = std::vector(positions, rect)};
    }

    void Build() {
        // From here on Kitchen(), and with it Item() and Part(), answers for this controller
        // instead of the one that the entered level made.
        Node::Create("Fixture", Stage())->AddComponent<RestaurantController>()->SetData(1, containers, nullptr);
        Kitchen().OnSetupLevel(true);
    }

    // Calls the item's own handler and passes by the touch area.
    static void Press(const std::string& name, int index = 0) { Item(name).OnPointerDown(Part(name, index)); }

    ItemContainers containers;
};

TEST_F(RulesTest, AChangeStopsAtTheFirstTargetUnlessItRunsOnAllParts) {
    // The rule is passed to Format as an argument, so its braces stay single, while the templates
    // around it must double theirs.
    constexpr const char* kRule = R"("interactions": [{"targetItemName": "Pan", "targetAnim_From": "a",
        "targetAniName_To": "b", "hideWhenChangeState": true}])";
    Add("Pan", 4);
    Add("Spoon", 1, Format(R"({{"InteractToChangeState": {{{}}}}})", kRule));
    Add("Ladle", 1, Format(R"({{"InteractToChangeState": {{"runAllParts": true, {}}}}})", kRule));
    Add("Fussy", 1, Format(R"({{"InteractToChangeState": {{"extraItemName": "Pan", {}}}}})", kRule));
    Build();
    Press("Fussy");
    EXPECT_EQ(States("Pan"), "a a a a") << "-1 is no wildcard for the extra item";
    // Spoon changes the first pan in "a" and stops. Ladle then finds three pans still in "a" and
    // changes them together.
    Press("Spoon");
    EXPECT_EQ(States("Pan"), "b a a a");
    Press("Ladle");
    EXPECT_EQ(States("Pan"), "b b b b");
    // The presser is hidden only if its rule changed something. Spoon and Ladle are gone and Fussy
    // still shows "a", which joins to "--a".
    EXPECT_EQ(States("Spoon") + States("Ladle") + States("Fussy"), "--a");
}

TEST_F(RulesTest, CreationSkipsSharedPlacesAndTriesOnlyTheListedPartsOfItsTarget) {
    Add("Lid", 1);
    // Roll's position 0 shares its place with Lid. Lid is visible, so the two rolls must go to
    // positions 1 and 2.
    Add("Roll", 3, R"({"SamePosition": {"infos": [{"index": 0, "withs": [{"itemName": "Lid"}]}]}})", false);
    Add("Mat", 3);
    Add("Lever", 1, R"({"InteractToCreateOtherItem": {"clickTargetItem": "Mat",
        "partListByUpgrades": [{"partListBySiblingIndexs": [{"items": [2, 0]}]}],
        "interactions": [{"itemName": "Roll", "quantity": 2, "playAnimation": {"name": "c"},
                          "hideOwnerAfterCreating": true}]}})");
    Build();
    // The listed parts are tried in the order 2, 0, so mat 2 is the owner that disappears first.
    Press("Lever");
    EXPECT_EQ(States("Roll"), "- c c");
    EXPECT_EQ(States("Mat"), "a a -");
    // The rolls have no room left, yet this press still hides mat 0. The one after it has no
    // listed mat left to use, and mat 1 stays because the list does not name it.
    Press("Lever");
    Press("Lever");
    EXPECT_EQ(States("Mat"), "- a -") << "without preChecking the owner goes even when there is no room";
}

TEST_F(RulesTest, AnEndedAnimationSetsOffItsChainsAndCreations) {
    Add("Mug", 2);
    Add("Puff", 2, "{}", false);
    // The record ends "b" at 0.2 although the animation lasts a second, so nothing has happened at
    // 0.1 s and the flows have run by 0.3 s. The first flow wants a mug in "b" and finds none. The
    // second sends tap 0 to the mug that chains[0] names, mug 1.
    Add("Tap", 2, R"({"Gameplay.SpineComplete": {"times": [{"s": "b", "f": 0.2}]},
        "ChangeStateToChangeState": {"flows": [
            {"thisAnimation": {"name": "b", "isComplete": true}, "targetName": "Mug",
             "targetAnimationFrom": {"name": "b"}, "targetAnimationTo": "a"},
            {"thisAnimation": {"name": "b", "isComplete": true}, "targetName": "Mug",
             "chains": {"isUseChain": true, "isSame": false, "chains": [1, 0]}, "targetAnimationTo": "c"}]},
        "CreateOtherItemWhenChangeState": {"states": [{"ownerAnimationName": "b", "createItemName": "Puff"}]}})");
    Build();
    Part("Tap").SetState("b", false, false);
    RunFor(0.1f);
    EXPECT_EQ(States("Mug"), "a a");
    RunFor(0.2f);
    EXPECT_EQ(States("Mug"), "a c");
    EXPECT_EQ(Item("Puff").ActiveCount(), 1);
}

TEST_F(RulesTest, TheTapThatUsesADishUpDoesNotAlsoBinIt) {
    Add("Dish", 1, R"({"InteractToHide": {"interactions": [{"type": "POINTER_DOWN", "animation": {"name": "b"}},
                                                           {"type": "DOUBLE_CLICK", "isTrash": true}]}})");
    Build();
    // Takes the action from the touch area's handler, the way a real tap arrives, so that two
    // calls in a row can count as a double tap.
    const Action press = Part("Dish").TouchArea()->GetComponent<Vostrel::PointerDownHandler>()->GetAction(0);
    // In state "a" the hiding rule does not match, so this press merely opens a possible double
    // tap. The second press finds "b": it uses the dish up and also completes the pair, and must
    // not count as trash as well.
    press();
    Part("Dish").SetState("b", false, false);
    press();
    EXPECT_EQ(States("Dish"), "-");
    EXPECT_EQ(GameplayManager::TrashedCount, 0);
}

// A tap or a launch pulse while an unlocked item grows in must not leave it at the half-grown size it had then.
TEST_F(RulesTest, AnItemGrowingInEndsAtItsFullSizeWhateverPlaysMeanwhile) {
    Add("Pot", 1);
    Build();
    for (const bool byTap : {true, false}) {
        SCOPED_TRACE(byTap ? "tap squash" : "launch pulse");
        // Late in the growth, so that what plays outlasts it.
        Part("Pot").PlayEffectUnlockNew();
        RunFor(0.33f);
        const float grown = Part("Pot").Transform()->LocalScale().x;
        // These bounds prove that the sample falls inside the growth. At either end of it the test
        // would pass without showing anything.
        ASSERT_GT(grown, 0.05f);
        ASSERT_LT(grown, 0.95f);
        if (byTap) {
            Press("Pot");
        } else {
            EXPECT_TRUE(Part("Pot").PlayLaunchEffect());
        }
        RunFor(1);
        EXPECT_EQ(Part("Pot").Transform()->LocalScale(), Vec2(1, 1));
    }
    // Started again halfway, it still grows to the full size rather than to the size it finds.
    Part("Pot").PlayEffectUnlockNew();
    // A restart that took the current scale as its goal would end below full size here.
    RunFor(0.15f);
    Part("Pot").PlayEffectUnlockNew();
    RunFor(1);
    EXPECT_EQ(Part("Pot").Transform()->LocalScale(), Vec2(1, 1));
}

// A position that an earlier rule of the same tap put away holds no dish any more.
TEST_F(RulesTest, APositionHiddenByTheSameTapServesNothing) {
    // The dishes still missing from the first customer's order, or an empty list while no bubble
    // is up.
    const auto wanted = [] {
        const std::vector<OrderFoodPanel*> bubbles = CustomersManager::Instance()->CurrentOrderedActiveBubbles();
        return bubbles.empty() ? std::vector<std::string>() : bubbles.front()->GetOrderMiss();
    };
    // The order must be known before the tray is described: a tray serving a dish that nobody
    // wants would give a count of 0 for the wrong reason.
    ASSERT_TRUE(RunUntil([&] { return !wanted().empty(); }));
    const std::string dish = wanted().front();
    Add("Tray", 2,
        R"({"InteractToHide": {"interactions": [{"type": "POINTER_DOWN", "animation": {"name": "b"}}]},
            "InteractToServe": {"interactions": [{"type": "POINTER_DOWN", "serveItemName": ")" +
            dish + R"("}]}})");
    Build();
    // Part 0 matches the hiding rule and is gone before the serving rule gets its turn. Part 1
    // stays in "a", so it is not hidden first and its dish is served.
    Part("Tray", 0).SetState("b", false, false);
    Press("Tray", 0);
    EXPECT_EQ(RestaurantUpgradeManager::Instance()->CountServedDishes(), 0);
    Press("Tray", 1);
    EXPECT_EQ(RestaurantUpgradeManager::Instance()->CountServedDishes(), 1);
    EXPECT_EQ(States("Tray"), "- -");
}

// Only a screen narrower than the record's ratio is fitted, and a scale that keeps either axis whole leaves the places
// where dishes take off.
TEST_F(RulesTest, ANarrowScreenFitsTheKitchenAndMovesWhereItsDishesTakeOff) {
    const float ratio = Vostrel::Utilities::ScreenRatio();
    struct Case {
        float smallerThan;
        Vec2 scale;
        Vec2 fitted;
        float takeOffX;
    };
    // The first limit equals the screen's own ratio, which is not narrower, so nothing is scaled.
    // The second scales one axis only and leaves the take-off at 10. The third shrinks both axes,
    // and x becomes 10 * 0.5 = 5.
    const Case cases[] = {
        {ratio, {0.5f, 0.5f}, {1, 1}, 10},
        {ratio + 1, {0.5f, 1}, {0.5f, 1}, 10},
        {ratio + 1, {0.5f, 0.8f}, {0.5f, 0.8f}, 5},
    };
    // A reference into the shared configuration, so writing to `fit` changes what Build reads. The
    // copy below is put back at the end.
    SpecificScreenScaleData& fit = ConfigsManager::Instance()->GetRestConfig(-1).screenScale;
    const SpecificScreenScaleData kept = fit;
    for (const Case& test : cases) {
        // Build writes the moved take-off places into the container itself, so each case needs a
        // new one or the scales would multiply.
        containers.clear();
        Add("Pan", 1, R"({"RealPosition": {"realPositions": [{"x": 10, "y": 10}]}})");
        fit = {.smallerThanRadio = test.smallerThan,
               .localScale = {test.scale.x, test.scale.y, 1},
               .localPosition = {3, 4, 0}};
        Build();
        const Ref<Node> scaler = GameplayHierachyManager::Instance()->ScreenScalerRectTransform();
        EXPECT_EQ(scaler->LocalScale(), test.fitted) << test.smallerThan;
        EXPECT_FLOAT_EQ(containers["Pan"]->realPositionData->realPositions[0].x, test.takeOffX) << test.scale.y;
    }
    fit = kept;
}

TEST_F(RulesTest, ReversedPositionsKeepTheirNumbersAndARemovedItemIsNoObstacle) {
    Add("Stack", 3);
    Add("Plant", 1, R"({"SpecificScreenConfig": {"infos": [{"radio": 9, "removeIt": true}]}})", false);
    // Of three reversed positions, number 0 becomes the last child: sibling index 3 - 1 - 0 = 2.
    // Its number stays 0 for GetPart, whose last valid index is 2.
    containers["Stack"]->restaurantItemData->inverveOrder = true;
    Build();
    EXPECT_EQ(Part("Stack", 0).go_s->SiblingIndex(), 2);
    EXPECT_EQ(Kitchen().TryGetHierachyItem("Plant"), nullptr);
    EXPECT_THROW(Item("Stack").GetPart(3), Error);
}

TEST_F(RulesTest, AReversedHolderShortOfTouchAreasNamesItsFirstChildsPosition) {
    Add("Stack", 3);
    containers["Stack"]->restaurantItemData->inverveOrder = true;
    // One touch area is left for three positions. The reversed holder begins with position 2, so
    // the error names 2, where the normal order would first miss 1.
    containers["Stack"]->restaurantItemData->touchAreas.resize(1);
    const std::string error = ErrorOf([&] { Build(); });
    EXPECT_TRUE(Strings::Contains(error, "You used wrong index: 2")) << error;
}

TEST_F(RulesTest, SmokeNeedsItsCookerToBeBuiltFirst) {
    // Items are built in the order in which they were added, so Smoke looks for a Pan that does
    // not exist yet.
    Add("Smoke", 1, R"({"SmokeItem": {"smokeItemName": "Pan"}})");
    Add("Pan", 1);
    EXPECT_THROW(Build(), Error);
}

}  // namespace
