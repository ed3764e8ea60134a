#include "events/recipes/ui_recipes.h"

#include "app/map/map_controller.h"
#include "app/map/world_map_ui_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_support.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/records/data_event_collection.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/terms.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/ingredient_fly_item.h"
#include "events/recipes/ingredient_item.h"
#include "events/recipes/page_infor_ingredient.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_collect_event_cl.h"
#include "events/recipes/ui_collect_ingredient_progress.h"
#include "foundation/time/time_utils.h"
#include "harness/map_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_progress_bar.h"

using Collection = EventCL::EventManager;

namespace {

// The shipped recipes, in the first one's season, with the book open to every player.
class RecipeBookTest : public MapTest {
protected:
    RecipeBookTest() {
        GameConfigManager::Instance()->tableGlobal->unlockBook = LevelConfigure(1, 0, 1);
        TimeUtils::SyncServerTime(DateTime(2027, 1, 10, 12));
        Collection::eventData = nullptr;
        Collection::isCheckHasEvent = false;
        Collection::CheckHasEvent();
    }
    static DataEventCollection& Store() { return *DataManager::GetDataModel().eventCollect; }
    static const EventCL::EventData& Recipe() { return *Collection::eventData; }
    // Every ingredient of the current recipe claimed: the dish waits to be cooked.
    static void ReadyToCook() {
        for (const EventCL::IngredientData& item : Recipe().ingredient_datas) {
            Store().AddScore(Recipe().event_id, item.id, item.goal_number);
            Store().SetClaim(Recipe().event_id, item.id);
        }
        Collection::SetKeyShowPopupOneTime(Recipe().event_id);
    }
    static Ref<UIRecipes> OpenBook(bool atEvent) {
        const auto book = PopupManager::Open<UIRecipes>(UIConstants::UIRecipes);
        if (atEvent) book->OnClickBtnStart();
        Settle();
        RunFor(1);
        return book;
    }
};

}  // namespace

TEST_F(RecipeBookTest, TheFirstOpeningMustTurnToTheRecipeBeforeItCloses) {
    ASSERT_NE(Collection::eventData, nullptr);
    EnterMap();
    Settle();
    const Ref<UIRecipes> book = UIRecipes::Instance();
    ASSERT_TRUE(book) << "the map opens the book by itself for a new recipe";
    EXPECT_EQ(book->book->papers.size(), 3u) << "the cover and a paper for each recipe";
    EXPECT_TRUE(Shows("btnStart"));
    EXPECT_EQ(book->CurrentPaper(), 0);

    Tap("btnClose");
    EXPECT_TRUE(book) << "turned instead of closing";
    EXPECT_EQ(book->CurrentPaper(), Recipe().event_id) << "at once, not a page at a time";
    EXPECT_FALSE(book->book->IsFlipping());
    RunFor(1.5f);
    // Turning leaves the start button as it was, where it covers none of the recipe's own buttons.
    EXPECT_TRUE(Shows("btnStart"));
    const Rect start = Camera::ScreenRect(book->btnStart->node());
    int pageButtons = 0;
    for (const Ref<Button>& button : book->book->node().GetComponentsInChildren<Button>()) {
        const std::string& name = button->node().Name();
        if (!button->node().IsActiveInTree() || (name != "btnFind" && name != "btnCook" && name != "btnCookDis")) {
            continue;
        }
        ++pageButtons;
        EXPECT_TRUE(Camera::ScreenRect(button->node()).Intersection(start).IsEmpty()) << name;
    }
    EXPECT_GT(pageButtons, 0);
    if (const char* shots = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/recipes_turned.png", shots));
    Tap("btnClose");
    ASSERT_TRUE(RunUntil([&] { return !book; }));
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    Hud()->OnClickBtnBook();
    Settle();
    RunFor(1.5f);
    ASSERT_TRUE(UIRecipes::Instance());
    EXPECT_EQ(UIRecipes::Instance()->CurrentPaper(), Recipe().event_id) << "straight to the recipe once seen";
    EXPECT_FALSE(Shows("btnStart"));
}

TEST_F(RecipeBookTest, ACompleteIngredientIsClaimedWithItsRewardInOneFrame) {
    const EventCL::IngredientData& pumpkin = Recipe().ingredient_datas.front();
    Store().AddScore(Recipe().event_id, pumpkin.id, pumpkin.goal_number);
    Collection::SetKeyShowPopupOneTime(Recipe().event_id);
    EnterMap();
    const int coins = DataManager::GetRestaurantCoins(DataManager::GetNewestResIdByOrder());
    OpenBook(true);
    ASSERT_TRUE(RunUntil([&] { return Store().GetScoreEventDataModel(Recipe().event_id, pumpkin.id).isClaim == 1; }));
    EXPECT_EQ(DataManager::GetRestaurantCoins(DataManager::GetNewestResIdByOrder()), coins + 200);
    ClaimGift();
    const EventCL::IngredientData* next = nullptr;
    EXPECT_FALSE(Collection::HasItemToClaim(next)) << "claimed once";
}

// A page makes only the layout that its recipe names: filled again for another, it hides the first and makes the
// second once, and going back shows the first again. A layout it does not know fills the first layout's slots,
// which stays hidden.
TEST_F(RecipeBookTest, APageFilledAgainShowsOnlyItsRecipesLayout) {
    Collection::SetKeyShowPopupOneTime(Recipe().event_id);
    EnterMap();
    const Ref<PageInforIngredient> page = OpenBook(true)->currentPageIngredient;
    ASSERT_TRUE(page && page->EventData());
    auto& rows = GameConfigManager::Instance()->tableCollectEvent->datas;
    const int row = static_cast<int>(page->EventData() - rows.data());
    const int shipped = rows[row].ui_version;
    ASSERT_EQ(shipped, 2) << "the shipped recipes use the third layout";
    ASSERT_EQ(page->variants->ChildCount(), 1);
    const Ref<Node> first = page->uiTemplate2;
    ASSERT_TRUE(first && first->IsActiveInTree());
    EXPECT_EQ(page->listIngredient3.size(), 4u);
    EXPECT_FALSE(page->uiTemplate8);
    EXPECT_TRUE(page->listIngredient9.empty());

    // A copy of a filled page takes its layout along, linked to its own nodes, and fills it rather than making another.
    const Ref<PageInforIngredient> copy = Instantiate(page);
    ASSERT_EQ(copy->variants->ChildCount(), 1);
    EXPECT_EQ(copy->uiTemplate2, copy->variants->Child(0));
    ASSERT_EQ(copy->listIngredient3.size(), 4u);
    for (const Ref<IngredientItem>& slot : copy->listIngredient3) EXPECT_TRUE(slot->node().IsInside(copy->node()));
    copy->InitData(row);
    EXPECT_EQ(copy->variants->ChildCount(), 1);
    EXPECT_TRUE(copy->uiTemplate2->IsActiveInTree());
    DestroyNow(&copy->node());

    rows[row].ui_version = 8;
    page->InitData(row);
    ASSERT_EQ(page->variants->ChildCount(), 2);
    const Ref<Node> second = page->uiTemplate8;
    ASSERT_TRUE(second);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveInTree());
    EXPECT_EQ(page->listIngredient9.size(), 8u);

    rows[row].ui_version = shipped;
    page->InitData(row);
    EXPECT_EQ(page->variants->ChildCount(), 2) << "each layout is made once";
    EXPECT_EQ(page->uiTemplate2, first);
    EXPECT_TRUE(first->IsActiveInTree());
    EXPECT_FALSE(second->IsActiveSelf());

    rows[row].ui_version = 12;
    page->InitData(row);
    ASSERT_TRUE(page->uiTemplate0);
    EXPECT_FALSE(page->uiTemplate0->IsActiveSelf());
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(page->listIngredient.size(), 4u) << "the first layout's slots are filled";
    rows[row].ui_version = shipped;
}

TEST_F(RecipeBookTest, CookingTheDishPaysTheFinalRewardOnce) {
    ReadyToCook();
    EnterMap();
    const int gems = Gems();
    OpenBook(true);
    EXPECT_TRUE(Shows("tutCook"));
    Tap("btnTut");
    const int dish = Recipe().final_ingredient.id;
    ASSERT_TRUE(RunUntil([&] { return Store().GetScoreEventDataModel(Recipe().event_id, dish).isClaim == 1; }, 15));
    EXPECT_EQ(Gems(), gems + 15);
    EXPECT_FALSE(Shows("preventTouchDark"));
    ClaimGift();
    EXPECT_EQ(Gems(), gems + 15);
    EXPECT_EQ(Collection::RandomScore(), nullptr) << "the season is over for this recipe";
}

// A catalogue without the pot's bundle leaves the book as a missing file does: the dish is cooked without its
// animation, once, and the dark cover lifts.
TEST_F(RecipeBookTest, ACatalogueWithoutThePotCooksTheDishOnceAndLiftsTheCover) {
    std::erase_if(AssetBundleSupport::ListAtlasModel,
                  [](const AssetModel& entry) { return entry.key_bundle == "eventcl"; });
    ReadyToCook();
    EnterMap();
    const int gems = Gems();
    OpenBook(true);
    Tap("btnTut");
    EXPECT_FALSE(Shows("preventTouchDark"));
    const int dish = Recipe().final_ingredient.id;
    ASSERT_TRUE(RunUntil([&] { return Store().GetScoreEventDataModel(Recipe().event_id, dish).isClaim == 1; }, 15));
    EXPECT_EQ(Gems(), gems + 15);
    ClaimGift();
    RunFor(3);
    EXPECT_EQ(Gems(), gems + 15);
    EXPECT_FALSE(Shows("preventTouchDark"));
    EXPECT_FALSE(Shows("btnCook"));
}

TEST_F(RecipeBookTest, ACookThatCannotPlayStillLetsTheBookGo) {
    EventCL::EventData broken = Recipe();
    broken.prefab_cook = "NoSuchPot";
    bool finished = false;
    EnterMap();
    Collection::LoadPrefabCook(broken, Hud()->node(), [&] { finished = true; });
    RunFor(0.5f);
    EXPECT_TRUE(finished);
}

TEST_F(RecipeBookTest, TheCountdownStandsClearOfTheHelpButtonAndTheRecipesBarShowsHowMuchIsInView) {
    OpenBook(true);
    // A recipe that fits its page fills its bar.
    const Node& bar = Find("firstFood/scrollBar");
    EXPECT_NEAR(Camera::ScreenRect(Find("firstFood/scrollBar/handle")).Height(), Camera::ScreenRect(bar).Height(), 2);
    const Rect help = Camera::ScreenRect(Find("btnHelp"));
    for (const Ref<Image>& part : Find("panelTime").GetComponentsInChildren<Image>()) {
        EXPECT_TRUE(help.Intersection(Camera::ScreenRect(part->node())).IsEmpty()) << part->node().Path();
    }
}

// The soup that rides on the end of the ingredients' bar never lies on their count, wherever the count stands.
TEST_F(RecipeBookTest, TheIngredientsCountStandsClearOfTheBarsMarker) {
    OpenBook(true);
    const auto bars = Find("book").GetComponentsInChildren<UICollectIngredientProgress>();
    ASSERT_FALSE(bars.empty());
    for (const Ref<UICollectIngredientProgress>& bar : bars) {
        for (int claimed = 0; claimed <= 4; ++claimed) {
            bar->Set(claimed, 4);
            Layout::Rebuild(bar->node());
            const Node& marker = bar->progressBar->imgProcessCircle->node();
            if (!marker.IsActiveInTree()) continue;
            const Text& count = *bar->txtProgress;
            const Rect letters = (Camera::View() * count.node().WorldTransform()).Bounds(count.TextBounds());
            EXPECT_TRUE(letters.Intersection(Camera::ScreenRect(marker)).IsEmpty()) << count.GetText();
        }
    }
}

// A recipe that has not run yet, or is over, shows its locked and missed pictures, which the table must name.
TEST_F(RecipeBookTest, EveryRecipeNamesItsPicturesForEachState) {
    Atlas atlas;
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleUI", [&](Atlas loaded) { atlas = loaded; });
    RunFor(1);
    for (const EventCL::EventData& recipe : GameConfigManager::Instance()->tableCollectEvent->datas) {
        const EventCL::IngredientData& dish = recipe.final_ingredient;
        for (const std::string& picture : {dish.icon, dish.icon_lock, dish.icon_disable}) {
            EXPECT_TRUE(atlas.GetSprite(picture)) << recipe.event_id << " dish: " << picture;
        }
        for (const EventCL::IngredientData& item : recipe.ingredient_datas) {
            for (const std::string& picture : {item.icon, item.icon_lock, item.GetFlyIcon()}) {
                EXPECT_TRUE(atlas.GetSprite(picture))
                    << recipe.event_id << " ingredient " << item.id << ": " << picture;
            }
        }
    }
}

namespace {

struct CollectShape {
    int width, height;
    const char* language;
};

void PrintTo(const CollectShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " in " << shape.language;
}

class WonIngredientShapes : public RecipeBookTest, public ::testing::WithParamInterface<CollectShape> {};

// What a column shows of its buttons, each part as far as the column's window lets it be seen.
std::vector<std::pair<std::string, Rect>> SeenParts(ScrollView& column) {
    std::vector<std::pair<std::string, Rect>> parts;
    const Rect view = Camera::ScreenRect(column.Viewport());
    for (const Ref<Node>& button : column.content->Children()) {
        if (!button->IsActiveInTree()) continue;
        for (const Ref<Graphic>& part : button->GetComponentsInChildren<Graphic>()) {
            const Rect seen = Camera::ScreenRect(part->node()).Intersection(view);
            if (!seen.IsEmpty()) parts.emplace_back(button->Name() + "/" + part->node().Name(), seen);
        }
    }
    return parts;
}

}  // namespace

// A won ingredient's words and its cards stand in the free band between the map's two button columns, whose buttons
// stay live beside them, and the cards fly from there into the book's button over no other button, at every shape and
// in every language, with every button of both columns shown.
TEST_P(WonIngredientShapes, TheWonIngredientStandsAndFliesBetweenTheButtonColumns) {
    const auto [width, height, language] = GetParam();
    Terms::SetLanguage(language);
    ASSERT_TRUE(MapTopbarAt(width, height));
    Collection::SetKeyShowPopupOneTime(Recipe().event_id);
    EnterMap();
    Settle();
    PopupManager::Instance()->ClearAllPopWindows();
    for (ScrollView* column : {Hud()->scrollGroupBtnLeft.Get(), Hud()->scrollGroupBtnRight.Get()}) {
        for (const Ref<Node>& button : column->content->Children()) button->SetActive(true);
    }
    RunFor(1.5f);
    // Back from a level the map calls its panels in, and the flight may come while they still slide.
    Hud()->HideCanvas();
    RunFor(0.5f);
    Hud()->ShowCanvas([] {});
    RunFrames(3);

    Collection::indexIngreCollected = Recipe().ingredient_datas.front().id;
    MapController::CanAutoCollectIngreEventCL([] {})();
    ASSERT_TRUE(RunUntil([] { return Shows("UICollectEventCL/root/inside/content"); }));
    const Ref<UICollectEventCL> popup = Find("UICollectEventCL").GetComponent<UICollectEventCL>();
    ASSERT_TRUE(popup);
    RunFor(0.9f);  // Every card has popped up and none has flown yet.
    const std::string shots = std::getenv("VELMORA_SHOTS") ? std::getenv("VELMORA_SHOTS") : "";
    if (!shots.empty()) Shot(Format("{}/collect_{}x{}_{}.png", shots, width, height, language));

    std::vector<std::pair<std::string, Rect>> parts = SeenParts(*Hud()->scrollGroupBtnLeft);
    for (auto& part : SeenParts(*Hud()->scrollGroupBtnRight)) parts.push_back(std::move(part));
    ASSERT_FALSE(parts.empty());
    // The outline of the words and the cards' edges want this much room from a button.
    const float apart = 8 * Screen::LayoutScale();
    const auto clear = [&](const std::string& what, const Rect& rect) {
        const Rect grown{rect.min - Vec2{apart, apart}, rect.max + Vec2{apart, apart}};
        for (const auto& [name, seen] : parts) {
            EXPECT_TRUE(grown.Intersection(seen).IsEmpty()) << what << " runs into " << name;
        }
    };
    const Text& words = *popup->content->GetComponentInChildren<Text>();
    const Rect drawn = words.TextBounds();
    clear("the words", Camera::ScreenRect(words.node())
                           .Intersection({Camera::LocalToScreen(words.node(), drawn.min),
                                          Camera::LocalToScreen(words.node(), drawn.max)}));
    for (const Ref<IngredientFlyItem>& card : popup->listCard)
        clear(card->node().Name(), Camera::ScreenRect(card->node()));

    // On the way, a card's middle passes over no button but the book's.
    const Rect book = Camera::ScreenRect(Hud()->btnBook->node());
    bool flying = true;
    for (int frame = 0; flying && frame < 600; ++frame) {
        RunFrames(1);
        flying = false;
        for (const Ref<IngredientFlyItem>& card : popup->listCard) {
            if (!card->IsActiveSelf()) continue;
            flying = true;
            const Vec2 middle = Camera::ScreenRect(card->node()).Center();
            if (book.Contains(middle)) continue;
            for (const auto& [name, seen] : parts) {
                if (!name.starts_with(Hud()->btnBook->node().Name() + "/")) {
                    EXPECT_FALSE(seen.Contains(middle)) << card->node().Name() << " flies over " << name;
                }
            }
        }
    }
    EXPECT_FALSE(flying) << "a card never reached the book";
    ASSERT_TRUE(RunUntil([] { return !Shows("UICollectEventCL"); }, 8));
}

INSTANTIATE_TEST_SUITE_P(Shapes, WonIngredientShapes,
                         ::testing::Values(CollectShape{1280, 720, "English"}, CollectShape{1280, 720, "French"},
                                           CollectShape{1024, 768, "English"}, CollectShape{1024, 768, "French"},
                                           CollectShape{2560, 1080, "English"}, CollectShape{2560, 1080, "French"}),
                         [](const auto& info) {
                             return Format("{}x{}_{}", info.param.width, info.param.height, info.param.language);
                         });
