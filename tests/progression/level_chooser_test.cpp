/*
 * Opens the level chooser, the key windows and a few smaller pieces of level progression, and
 * reads their texts, sprites and positions as the player would see them. The fixture first writes
 * a small save for restaurant 1, and each test changes it before it opens a window, then lets time
 * pass with RunFor so that animations settle before the checks. Windows opened in a loop are
 * released and given a frame before the next round. The configuration and the star sprite cache
 * are static, so what one test leaves there reaches beyond it.
 */
#include <optional>

#include "data/save/data_manager.h"
#include "events/tournament/msg_reward_infor.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"
#include "progression/carousel/item_level.h"
#include "progression/carousel/level_carousel.h"
#include "progression/key_prompts/collect_key.h"
#include "progression/key_prompts/ui_require_key_level.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/select/pos_selected.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"

namespace {

using Map = APIItemMapSupport;

class LevelChooserTest : public GameTest {
protected:
    // The numbers here return in the tests: level 1 holds stage 3, level 2 holds stage 1, and two
    // levels are reached, which makes level 3 the current one. The two keys are the "2" of "2/5".
    LevelChooserTest() {
        Map::UpdateKeyUnlockForRest(1);
        DataManager::SetLevelStage(1, 1, 3);
        DataManager::SetLevelStage(1, 2, 1);
        DataManager::SetRestaurantLevels(1, 2);
        DataManager::SetRestaurantKeys(1, 2);
    }

    static std::vector<Ref<ItemLevel>> Cards() { return Find("mLoopListView").GetComponentsInChildren<ItemLevel>(); }
};

TEST_F(LevelChooserTest, CardsShowTheirStarsAndTheMiddleOneNamesItsTier) {
    PopupManager::Open(UIConstants::UIPopupSelectLevel);
    RunFor(0.6f);
    // Searches the list anew at each call and goes by number, so after btnNext it finds whichever
    // object shows that level by then.
    const auto card = [](int level) {
        for (const Ref<ItemLevel>& shown : Cards()) {
            if (shown->numLevel == level) return shown;
        }
        // A missing card fails the test with its number instead of leading to an empty reference.
        throw std::runtime_error(Format("no card of level {}", level));
    };
    EXPECT_EQ(card(1)->txtLevel->GetText(), "1 - 3");
    // The list has a card 0 in front of level 1. It exists, or the lookup would throw, but its
    // content is hidden.
    EXPECT_FALSE(card(0)->objRoot->IsActiveSelf());
    EXPECT_EQ(card(1)->iconStar->sprite.Name(), "star_level_3");
    EXPECT_EQ(card(2)->iconStar->sprite.Name(), "star_level_1");
    EXPECT_EQ(card(2)->txtLevel->GetText(), "2");
    EXPECT_EQ(card(3)->cachedBackgroundType, ItemLevelBackgroundType::Current);
    EXPECT_FALSE(card(3)->iconStar->IsActiveSelf());
    EXPECT_EQ(card(1)->cachedBackgroundType, ItemLevelBackgroundType::Passed);
    // One entry for each distinct star sprite seen above, star_level_3 and star_level_1. The exact
    // count needs the static cache to hold no other sprite beforehand.
    EXPECT_EQ(ItemLevelStarSpriteCached::cachedSprites.size(), 2u);

    Tap("btnNext");
    // Once card 2 has scrolled to the middle its text gains the tier. Stage 1 gives "2 - 2" and
    // stage 3 gave "1 - 3", which fits the stage plus one, held at three.
    RunFor(1);
    EXPECT_EQ(card(2)->txtLevel->GetText(), "2 - 2");
}

TEST_F(LevelChooserTest, TheChooserOpensAtTheLevelsReachedAndAnotherRestaurantsCountSendsItToItsFirstCard) {
    // The deli with twice the café's levels.
    const std::vector<ItemMapConfigure> shipped = Map::ListItemMap;
    std::vector<ItemMapConfigure> rows = shipped;
    for (ItemMapConfigure& row : rows) {
        if (row.id_map == 4) row.num_level = 40;
    }
    Map::GetConfigureMap(rows);
    // Puts the shipped rows back however the test ends, also when a helper throws, because the
    // configuration is static. It only refers to the copy, which is declared earlier and therefore
    // outlives it.
    struct Restore {
        const std::vector<ItemMapConfigure>& rows;
        ~Restore() { Map::GetConfigureMap(rows); }
    } restore{shipped};

    Templates::Instantiate(UIConstants::UIPopupChooseLevel, Stage());
    RunFrames(2);
    const Ref<ScrollPopupChooseLevel> chooser = Find("chooser").GetComponent<ScrollPopupChooseLevel>();
    const Ref<RecycledList> list = chooser->mLoopListView;
    // The distance of item 0 from the snap point serves as the scroll position: it changes
    // whenever the list scrolls.
    const auto position = [&] { return list->DistanceFromSnap(0); };
    // The total is the restaurant's level count plus four: 20 + 4 here, and 40 + 4 for the
    // enlarged restaurant below.
    EXPECT_EQ(chooser->TOTAL_ITEM_LEVEL, 24);
    const float reached = position();
    chooser->OnChangeRestaurant();
    EXPECT_FLOAT_EQ(position(), reached) << "the same count keeps the scroll to the levels reached";

    Gameplay::GameplayManager::CurrentRestaurant = 4;
    // Twelve levels reached would put the list well away from its start if the chooser went by
    // them, so resting on the first card shows that the changed total decided.
    DataManager::SetRestaurantLevels(4, 12);
    chooser->OnChangeRestaurant();
    EXPECT_EQ(chooser->TOTAL_ITEM_LEVEL, 44);
    // Has to be read before MoveToItem, which moves the list to produce the position to compare
    // with.
    const float shown = position();
    list->MoveToItem(0);
    EXPECT_FLOAT_EQ(shown, position()) << "not on the first card";
    // Without this the test could pass on a list that had never left its first card.
    EXPECT_NE(reached, position());
}

TEST_F(LevelChooserTest, TheKeyCountTakesTheFocusColourFromHalfWay) {
    // Half of five is 2.5, so 2 keys (0.4) keep the default colour and 3 keys (0.6) are the first
    // to take the focus colour.
    for (const auto& [keys, focus] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
        DataManager::SetRestaurantKeys(1, keys);
        const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyLevel);
        RunFor(0.6f);
        EXPECT_EQ(window->txtNumKey->GetText(), Format("{}/5", keys));
        EXPECT_EQ(window->txtNumKey->outlineColor, focus ? window->colorProgressFocus : window->colorProgressDefault);
        window->Release();
        RunFrames(1);
    }
}

// The restaurant's window counts towards the last stage's chest and keeps its count's own colour.
TEST_F(LevelChooserTest, TheRestaurantsKeyWindowCountsTowardsTheLastStage) {
    const int required = Map::GetNumKeyRequireLevel(Map::GetMaxLevelRestaurant(1), 1);
    // With a requirement of 1 the second round would run with no keys at all.
    ASSERT_GT(required, 1);
    std::optional<Color> outline;
    // Once the requirement exceeds 2, one key lies below half and the last but one above it, the
    // step at which the level's window changes colour.
    for (const int keys : {1, required - 1}) {
        DataManager::SetRestaurantKeys(1, keys);
        const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyRestaurant);
        RunFor(0.6f);
        EXPECT_EQ(window->txtNumKey->GetText(), Format("{}/{}", keys, required));
        EXPECT_FLOAT_EQ(window->progressBar->FillAmount(), static_cast<float>(keys) / static_cast<float>(required));
        // The first round has nothing to compare with and only records its colour.
        if (outline) EXPECT_EQ(window->txtNumKey->outlineColor, *outline);
        outline = window->txtNumKey->outlineColor;
        window->Release();
        RunFrames(1);
    }
}

TEST_F(LevelChooserTest, TheChestsBubbleShowsUpLeftOfItAndTogglesWithItsTaps) {
    const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyLevel);
    window->Init(Map::GetRewardByLevel(1, 5));
    RunFor(0.6f);
    // Reads the window's field at each use, so the checks hold even if a tap replaces the bubble.
    const auto bubble = [&] { return window->msgRewardInfo; };
    ASSERT_TRUE(bubble()->IsActiveSelf());
    const Vec2 offset = bubble()->node().Position() - window->btnChest->node().Position();
    EXPECT_NEAR(offset.x, -1.8f, 0.01f);
    EXPECT_NEAR(offset.y, 1.2f, 0.01f);

    Tap("btnChest");
    EXPECT_FALSE(bubble()->IsActiveSelf());
    Tap("btnChest");
    EXPECT_TRUE(bubble()->IsActiveSelf());
    RunFor(2.5f);
    // The bubble has gone by itself by now: its remembered position is back at zero, and the next
    // tap shows it where a tap on a visible one would hide it.
    EXPECT_EQ(window->currentMsgRewardInfoPos, Vec2{});
    Tap("btnChest");
    EXPECT_TRUE(bubble()->IsActiveSelf());
}

// World units grow with the screen's height against the window's units, so a fixed tail would point elsewhere on a
// taller screen.
TEST_F(LevelChooserTest, TheChestsBubblePointsAtTheLidOnEveryScreenShape) {
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        // The canvases are fitted to the new size before the window opens, so the window is laid
        // out for that screen.
        Canvas::FitAll();
        const auto window = PopupManager::Open<UIRequireKeyLevel>(UIConstants::UIRequireKeyLevel);
        window->Init(Map::GetRewardByLevel(1, 5));
        RunFor(0.6f);
        const Node& bubble = window->msgRewardInfo->node();
        const Node& chest = window->btnChest->node();
        const Node& frame = *bubble.Parent();
        const Vec2 offset = bubble.Position() - chest.Position();
        EXPECT_NEAR(offset.x, -1.8f, 0.01f);
        EXPECT_NEAR(offset.y, 1.2f, 0.01f);
        // In the window's units: the tip stands on the top of the chest.
        const Vec2 tip = frame.WorldToLocal(bubble.Find("body")->Position());
        // Takes the middle of the chest's upper edge, at x 0 of its own space, out to the world
        // and into the bubble's parent, so that tip and lid are compared in one space.
        const Vec2 lid = frame.WorldToLocal(chest.LocalToWorld({0, chest.LocalRect().max.y}));
        EXPECT_NEAR(tip.x, lid.x, 1);
        EXPECT_NEAR(tip.y, lid.y, 1);
        window->Release();
        RunFrames(1);
    }
}

// The key pops, flies for half a second and lands, so that the count it brings shows as it arrives.
TEST_F(LevelChooserTest, AWonKeyLandsOnItsBoxAndThenGoes) {
    const Ref<CollectKey> key =
        Templates::Instantiate("Prefabs/UI/Map/level_select/FlyingKey", Stage())->GetComponent<CollectKey>();
    const Ref<Node> box = Node::Create("box", Stage());
    box->SetPosition({3, 2});
    bool landed = false;
    key->StartEffect(box, [&] { landed = true; });
    // The landing is bracketed: not yet after 0.7 seconds, done after 1.0.
    RunFor(0.7f);
    EXPECT_FALSE(landed);
    RunFor(0.3f);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(key->iconKey->Position().x, 3, 0.01f);
    EXPECT_NEAR(key->iconKey->Position().y, 2, 0.01f);
    EXPECT_TRUE(key->flare->IsActiveSelf());
    RunFor(0.6f);
    // The key destroys itself after landing, which empties the reference, so its icon and flare
    // have to be read before this wait.
    EXPECT_FALSE(key);
}

TEST_F(LevelChooserTest, TheNoLevelNoticeHandsOverToTheRestaurantList) {
    PopupManager::Open(UIConstants::UINoLevel);
    Settle();
    Tap("btnNavigation");
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UINavigation));
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UINoLevel));
}

TEST(PosSelectedTest, PositionsWithTheSameHashAreOneKey) {
    EXPECT_EQ(PosSelected(1, 2).GetHashCode(), 2003);
    EXPECT_EQ(PosSelected(1, 2), PosSelected(1, 2));
    // The numbers fit a hash of (first + 1) * 1000 + second + 1. (1, 2) gives 2003, while (0,
    // 1000) and (1, 0) both give 2001 and so compare equal; (0, 1) gives 1002 and stays apart.
    EXPECT_EQ(PosSelected(0, 1000), PosSelected(1, 0));
    EXPECT_FALSE(PosSelected(0, 1) == PosSelected(1, 0));
}

}  // namespace
