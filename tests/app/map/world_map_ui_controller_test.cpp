/*
 * Checks the map's panels as they appear on the screen: the side columns and their arrows, the
 * folding menu, the gem and heart counters and the restaurant arrows. The layout tests force
 * buttons active, give the layout time to settle and then compare screen rectangles, so they judge
 * what is seen rather than how nodes are set up. Where a test varies the screen or the language,
 * it does so before EnterMap, since the map is built for them on entry. Setting VELMORA_SHOTS also
 * saves pictures along the way and leaves the checks as they are.
 */
#include "app/map/menu_map.h"
#include "app/map/topbar_map.h"
#include "app/map_widgets/btn_activity_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "harness/map_test.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

class MapHudTest : public MapTest {
protected:
    // The map is entered before the test body starts, so a test that needs another screen size or
    // design derives from MapTest and enters by itself.
    MapHudTest() { EnterMap(); }
};

TEST_F(MapHudTest, ShowCanvasReportsOnceWhetherOrNotThePanelsWereOut) {
    int reports = 0;
    // The panels are already in, so the report comes within the call, and no time is run before it
    // is checked.
    Hud()->ShowCanvas([&] { ++reports; });
    EXPECT_EQ(reports, 1);
    Hud()->HideCanvas();
    RunFor(1);
    EXPECT_FALSE(Shows("btnNextLevel"));
    Hud()->ShowCanvas([&] { ++reports; });
    // This time the panels have to slide back first. The count is still 1 right after the call and
    // reaches 2 only once the slide has had its time.
    EXPECT_EQ(reports, 1);
    RunFor(1);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(Shows("btnNextLevel"));
}

TEST_F(MapHudTest, AFullColumnScrollsToAButton) {
    const Ref<Node> column = Hud()->scrollGroupBtnLeft->content;
    // The column as it first stands needs no scrolling for this button, so its content stays at 0.
    Hud()->SetViewBtnInGridByString("btnRate");
    EXPECT_EQ(column->AnchoredPosition().y, 0);

    for (const Ref<Node>& button : column->Children()) button->SetActive(true);
    RunFor(1.5f);
    Hud()->SetViewBtnInGrid(*column->Child(4));
    // Child 4 is the fifth, counted from zero. The offset is exact, so a change to the size or
    // spacing of the column's buttons changes it too.
    EXPECT_EQ(column->AnchoredPosition().y, 555);
}

struct ColumnShape {
    int width, height;
    const char* language;
};

// GoogleTest finds this function through the parameter's type, so it has to stay in the same
// namespace as ColumnShape. Without it a failed case would print the struct as raw bytes.
void PrintTo(const ColumnShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " in " << shape.language;
}

class ColumnShapes : public MapTest, public ::testing::WithParamInterface<ColumnShape> {};

// Each arrow moves a full column by half of its scroll range, up to its end, and the arrow that has nothing more to
// show goes; at no step does a shown button lie under the top bar.
TEST_P(ColumnShapes, TheArrowsMoveTheColumnByHalves) {
    const auto [width, height, language] = GetParam();
    Terms::SetLanguage(language);
    const TopbarMap* bar = MapTopbarAt(width, height);
    ASSERT_TRUE(bar);
    EnterMap();
    ScrollView& scroll = *Hud()->scrollGroupBtnLeft;
    // A copy of the list, so that it can be filtered below without touching the column's own
    // children.
    std::vector<Ref<Node>> buttons = scroll.content->Children();
    for (const Ref<Node>& button : buttons) button->SetActive(true);
    RunFor(1.5f);
    // Some buttons may switch themselves off again during the run above. They are dropped here,
    // and the check that follows makes sure that enough remain to overfill the column.
    std::erase_if(buttons, [](const Ref<Node>& button) { return !button->IsActiveSelf(); });
    ASSERT_GT(buttons.size(), 9u);
    // Position 1 is the top of the column and 0 its end, so the down arrow lowers the value.
    scroll.SetVerticalPosition(1);
    RunFor(0.1f);
    std::vector<Rect> barParts;
    for (const Node* part : {&bar->coinBar->node(), &bar->btnAddGem->node(), &bar->heartPill->node()}) {
        barParts.push_back(Camera::ScreenRect(*part));
    }
    const Rect view = Camera::ScreenRect(scroll.Viewport());
    const auto look = [&] {
        for (const Ref<Node>& button : buttons) {
            // A button is cut to the viewport first, because the part that is scrolled out of the
            // column is not seen and may lie behind the top bar.
            const Rect seen = Camera::ScreenRect(*button).Intersection(view);
            if (seen.IsEmpty()) continue;
            for (const Rect& part : barParts) {
                EXPECT_TRUE(part.Intersection(seen).IsEmpty()) << button->Name() << " lies under the top bar";
            }
        }
    };
    look();
    EXPECT_TRUE(!Shows("btnUpButtonLeft") && Shows("btnDownButtonLeft"));
    struct Step {
        const char* arrow;
        float position;
        bool up, down;
    };
    // From 1 the taps lead through 0.5, 0, 0.5 and back to 1. In the middle both arrows show, and
    // at either end only the one that leads back. Each step starts where the one before ended, so
    // their order matters.
    const Step steps[] = {{"btnDownButtonLeft", 0.5f, true, true},
                          {"btnDownButtonLeft", 0, true, false},
                          {"btnUpButtonLeft", 0.5f, true, true},
                          {"btnUpButtonLeft", 1, false, true}};
    for (int step = 1; const Step& next : steps) {
        Tap(next.arrow);
        RunFor(0.2f);
        // After 0.2 s the column must still be on its way, which tells a glide from a jump. By 0.5
        // s it has to have arrived.
        EXPECT_NE(scroll.NormalizedPosition().y, next.position) << "step " << step << " took no time";
        RunFor(0.3f);
        EXPECT_NEAR(scroll.NormalizedPosition().y, next.position, 0.01f) << "step " << step;
        EXPECT_EQ(Shows("btnUpButtonLeft"), next.up) << "step " << step;
        EXPECT_EQ(Shows("btnDownButtonLeft"), next.down) << "step " << step;
        if (const char* folder = std::getenv("VELMORA_SHOTS")) {
            Shot(Format("{}/column_{}x{}_{}_{}.png", folder, width, height, language, step));
        }
        look();
        ++step;
    }
}

// The menu folds down as a column under its button, which the help button rides down beside, and closes back up. Open,
// it stands on the screen and over the level panel, where each entry takes its taps; it covers none of the top bar's
// buttons and counters, and it holds no second gear, since both open the same settings.
TEST_P(ColumnShapes, TheMenuFoldsDownAsAColumnUnderItsButton) {
    const auto [width, height, language] = GetParam();
    Terms::SetLanguage(language);
    const TopbarMap* bar = MapTopbarAt(width, height);
    ASSERT_TRUE(bar);
    EnterMap();
    RunFor(1);
    MenuMap& menu = *Hud()->menuMap;
    // The root stands at -55 while the menu is closed and at -360 while it is open, 305 units
    // lower. The end of the test asks for exactly -55 again, so that openings cannot add up to a
    // drift.
    EXPECT_FLOAT_EQ(menu.rectRootButton->AnchoredPosition().y, -55);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/menu_closed_{}x{}_{}.png", folder, width, height, language));
    }
    Tap("btnMenu");
    RunFor(0.6f);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
        Shot(Format("{}/menu_{}x{}_{}.png", folder, width, height, language));
    }
    // The fold is a vertical scaling of the background: 1 is fully open and 0 fully folded.
    EXPECT_FLOAT_EQ(menu.imgBgMenu->node().LocalScale().y, 1);
    EXPECT_FLOAT_EQ(menu.rectRootButton->AnchoredPosition().y, -360);
    for (const Ref<Image>& icon : menu.node().GetComponentsInChildren<Image>(true))
        EXPECT_NE(icon->sprite.FullName(), "common/gear") << icon->node().Path();

    const Vec2 button = ScreenCenter(menu.btnMenu->node());
    // Screen heights grow upwards, so a lower entry has a smaller y. Each entry is compared with
    // the one before, which fixes the order from the top as settings, email, profile.
    float above = button.y;
    for (const Ref<Button>& entry : {menu.btnSetting, menu.btnEmail, menu.btnProfile}) {
        ASSERT_TRUE(entry->IsActiveInTree()) << entry->node().Name();
        const Vec2 at = ScreenCenter(entry->node());
        EXPECT_NEAR(at.x, button.x, 1) << entry->node().Name() << " stands out of the column";
        EXPECT_LT(at.y, above) << entry->node().Name() << " is not below the one before";
        above = at.y;
    }
    EXPECT_LT(ScreenCenter(menu.btnHelp->node()).y, ScreenCenter(menu.btnEmail->node()).y)
        << "the help button did not ride down";

    const Rect screen{{0, 0}, {float(width), float(height)}};
    // The first of these is the top bar's own settings button, a different node from the menu's
    // entry with the same member name.
    std::vector<const Node*> theirs = {&bar->btnSetting->node(), &bar->coinBar->node(), &bar->btnAddGem->node(),
                                       &bar->heartPill->node()};
    for (Node* part : {&menu.imgBgMenu->node(), &menu.btnSetting->node(), &menu.btnEmail->node(),
                       &menu.btnProfile->node(), &menu.btnComingSoon->node(), &menu.btnHelp->node()}) {
        // The coming-soon entry may be away, and a part that is not shown cannot cover anything.
        if (!part->IsActiveInTree()) continue;
        const Rect rect = Camera::ScreenRect(*part);
        // Cutting a rectangle to the screen leaves it unchanged only when no part of it sticks
        // out.
        EXPECT_EQ(rect.Intersection(screen), rect) << part->Name() << " leaves the screen";
        for (const Node* other : theirs) {
            if (other->IsActiveInTree())
                EXPECT_TRUE(rect.Intersection(Camera::ScreenRect(*other)).IsEmpty())
                    << part->Name() << " covers the top bar's " << other->Name();
        }
        // The background is checked for its place alone; the entries and the help button must also
        // have a point where a tap reaches them.
        if (part != &menu.imgBgMenu->node()) EXPECT_TRUE(drive::TapPoint(*part)) << part->Name() << " takes no tap";
    }

    Tap("btnMenu");
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(menu.imgBgMenu->node().LocalScale().y, 0);
    EXPECT_FLOAT_EQ(menu.rectRootButton->AnchoredPosition().y, -55);
    // Scaling the background to nothing is not enough: the entries must be switched off as well,
    // so that none stays active in a closed menu.
    for (const Ref<Button>& entry : {menu.btnSetting, menu.btnEmail, menu.btnProfile, menu.btnComingSoon})
        EXPECT_FALSE(entry->IsActiveSelf()) << entry->node().Name();
}

// A sale's tag sits on its button's disc, and the button above ends in the plate of its time: the two must stay
// clearly apart at every step of the arrows, or the tag reads as running under that plate.
TEST_P(ColumnShapes, TheRightColumnsTagsClearThePlatesAbove) {
    const auto [width, height, language] = GetParam();
    Terms::SetLanguage(language);
    ASSERT_TRUE(MapTopbarAt(width, height));
    EnterMap();
    const Ref<Node> column = Hud()->scrollGroupBtnRight->content;
    for (const Ref<Node>& button : column->Children()) button->SetActive(true);
    RunFor(1.5f);
    const Rect view = Camera::ScreenRect(Hud()->scrollGroupBtnRight->Viewport());
    // Outline and shadow take this much of the room between two plates.
    const float apart = 16 * Screen::LayoutScale();
    // Counts the tags seen over all checks. Without it the test would pass on a column where no
    // tag ever came into view and nothing was compared.
    int seenTags = 0;
    const auto check = [&](int step) {
        std::vector<std::pair<const Node*, Rect>> plates;
        for (const Ref<Node>& button : column->Children()) {
            if (!button->IsActiveSelf()) continue;
            for (const Ref<Image>& image : button->GetComponentsInChildren<Image>()) {
                const std::string& name = image->sprite.FullName();
                // Only the dark time plates and the sale tags count; the other pictures of a
                // button may come as close as they like.
                if (name != "kit/pill_dark" && !name.starts_with("kit/tag_")) continue;
                const Rect seen = Camera::ScreenRect(image->node()).Intersection(view);
                if (seen.IsEmpty()) continue;
                plates.emplace_back(button.Get(), seen);
                // The comparison adds 1 for a tag and 0 for a time plate.
                seenTags += name.starts_with("kit/tag_");
            }
        }
        for (std::size_t one = 0; one < plates.size(); ++one) {
            // Starting after the first plate visits each pair once. Plates of one button are
            // skipped below, since a tag belongs close to its own button's plate.
            for (std::size_t other = one + 1; other < plates.size(); ++other) {
                if (plates[one].first == plates[other].first) continue;
                // Growing one plate of the pair is enough to demand the whole gap. With a gap of
                // 16, a plate that ends at 100 grows to 116, so a neighbour in line with it that
                // starts at 110 fails and one that starts at 120 passes.
                const Rect grown{plates[one].second.min - Vec2{apart, apart},
                                 plates[one].second.max + Vec2{apart, apart}};
                EXPECT_TRUE(grown.Intersection(plates[other].second).IsEmpty())
                    << "after " << step << " taps, a plate of " << plates[one].first->Name()
                    << " comes too near one of " << plates[other].first->Name();
            }
        }
    };
    check(0);
    int taps = 0;
    // The arrow goes away at the column's end, which ends the loop. The limit of 20 keeps a column
    // that never gets there from looping forever.
    for (; Shows("btnDownButtonRight") && taps < 20; ++taps) {
        Tap("btnDownButtonRight");
        // The same half second in which the left column completes a step, so the plates are
        // measured at rest.
        RunFor(0.5f);
        if (const char* folder = std::getenv("VELMORA_SHOTS")) {
            Shot(Format("{}/right_column_{}x{}_{}_{}.png", folder, width, height, language, taps + 1));
        }
        check(taps + 1);
    }
    EXPECT_GT(taps, 0) << "the column never scrolled through its offers";
    EXPECT_GT(seenTags, 0) << "no sale's tag came into view";
}

// Six shapes for each of the three parameterized tests give 18 runs, which pair every size with
// both languages.
INSTANTIATE_TEST_SUITE_P(Shapes, ColumnShapes,
                         ::testing::Values(ColumnShape{1280, 720, "English"}, ColumnShape{1280, 720, "French"},
                                           ColumnShape{1024, 768, "English"}, ColumnShape{1024, 768, "French"},
                                           ColumnShape{2560, 1080, "English"}, ColumnShape{2560, 1080, "French"}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence 1280x720_French. The names must also differ from each
                             // other, so a new shape needs its own mix of size and language.
                             return Format("{}x{}_{}", info.param.width, info.param.height, info.param.language);
                         });

TEST_F(MapHudTest, TheMenuFoldsOutAndAQuickSecondTapLeavesNoEntryBehind) {
    const Ref<Button> settings = Hud()->menuMap->btnSetting;
    Tap("btnMenu");
    RunFor(0.4f);
    EXPECT_TRUE(drive::TapPoint(settings->node()));
    Tap("btnMenu");
    RunFor(0.4f);
    // Both calls come with no time between them, so the second arrives when the fold has barely
    // begun. The menu was closed before, so two presses must leave it closed, with neither the
    // settings entry nor the background left over.
    Hud()->menuMap->OnClickButtonMenu();
    Hud()->menuMap->OnClickButtonMenu();
    RunFor(0.4f);
    EXPECT_FALSE(settings->IsActiveSelf() || Shows("imgBgMenu"));
}

// The menu holds more than the settings that the top bar has already, on
// every opening; the coming-soon entry stands only until the first closing takes it away.
TEST_F(MapHudTest, TheMenuOffersWhatThisBuildCanOpenEveryTimeItOpens) {
    const MenuMap& menu = *Hud()->menuMap;
    // The second opening is the one that matters for the coming-soon entry: it is present on the
    // first and has to stay away after the first closing.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Tap("btnMenu");
        RunFor(0.5f);
        if (opening == 0) {
            ASSERT_TRUE(drive::TapPoint(menu.btnComingSoon->node()));
        } else {
            EXPECT_FALSE(menu.btnComingSoon->IsActiveSelf()) << "the fold shows the coming-soon entry again";
        }
        // Each entry of the column stands one step from the one before.
        EXPECT_TRUE(menu.btnEmail->IsActiveSelf());
        // The distance from the menu button to the first entry is the measure for the gaps that
        // follow, so the test holds for any scale of the canvas.
        const float step = ScreenCenter(menu.btnMenu->node()).y - ScreenCenter(menu.btnSetting->node()).y;
        float above = ScreenCenter(menu.btnSetting->node()).y;
        for (const Ref<Button>& entry : {menu.btnEmail, menu.btnProfile}) {
            // An entry that is not shown is passed over without moving the mark, so the next one
            // is measured from the last entry that is shown.
            if (!entry->IsActiveSelf()) continue;
            EXPECT_NEAR(above - ScreenCenter(entry->node()).y, step, 40);
            above = ScreenCenter(entry->node()).y;
        }
        if (opening == 0) {
            Tap(menu.btnComingSoon->node());
            RunFor(0.6f);
            EXPECT_TRUE(Shows("UIComingSoon"));
            // The window has to go before the menu button can be tapped again.
            PopupManager::Instance()->TopWindow()->OnClickBtnClose();
            RunFor(0.6f);
        }
        Tap("btnMenu");
        RunFor(0.5f);
    }
}

// The shop's free gem under the gem figure: its countdown while it comes, its marker once it waits, when the countdown
// stays where it stopped; the two never cover each other. A window's reduced bar shows neither.
TEST_F(MapHudTest, TheFreeGemsCountdownStaysWhereItStoppedBesideItsMarker) {
    TopbarMap& bar = *TopbarMap::Instance();
    const auto shot = [&](const char* name) {
        if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/{}.png", folder, name));
    };
    RunFor(0.5f);
    EXPECT_TRUE(bar.storeFreeGemAvailableGo->IsActiveInTree()) << "before the first claim";
    EXPECT_FALSE(bar.storeFreeGemCountdownGo->IsActiveInTree());

    // The claim starts the wait, which swaps the marker for the countdown.
    IAPItem::OnClaimFreeGem(nullptr);
    RunFor(0.5f);
    EXPECT_FALSE(bar.storeFreeGemAvailableGo->IsActiveInTree() || bar.btnAddGemOverlap->IsActiveInTree());
    EXPECT_TRUE(bar.storeFreeGemCountdownGo->IsActiveInTree());
    // Half a second after the claim the text already reads one second less than the full eight
    // hours.
    EXPECT_EQ(bar.storeFreeGemCountdownTxt->GetText(), "07:59:59");
    shot("free_gem_counting");

    // Half a second of the wait has passed, so this jump leaves about 1.5 s. The run after it
    // brings that down to about 1 s, and the text reads 00:00:01.
    Clock::JumpWallClock(IAPItem::kFreeGemSeconds - 2);
    RunFor(0.5f);
    const std::string last = bar.storeFreeGemCountdownTxt->GetText();
    EXPECT_EQ(last, "00:00:01");
    // The jump goes past the end of the wait in one go, so no lower value is ever shown and the
    // text must still be the last one read, not zero or a negative time.
    Clock::JumpWallClock(5);
    RunFor(0.5f);
    ASSERT_TRUE(bar.storeFreeGemAvailableGo->IsActiveInTree());
    EXPECT_TRUE(bar.storeFreeGemCountdownGo->IsActiveInTree()) << "the countdown is left as it stood";
    EXPECT_EQ(bar.storeFreeGemCountdownTxt->GetText(), last);
    const Rect countdown = Camera::ScreenRect(bar.storeFreeGemCountdownTxt->node());
    // Both the marker and the button laid over the gem figure have to keep clear of the stopped
    // text, because from now on all three are shown together.
    for (Node* marker : {bar.storeFreeGemAvailableGo.Get(), &bar.btnAddGemOverlap->node()}) {
        EXPECT_TRUE(Camera::ScreenRect(*marker).Intersection(countdown).IsEmpty()) << marker->Name();
    }
    shot("free_gem_waiting");
    // A button can be active and still lie under something else, so the test asks for a point that
    // a tap reaches before it uses the button.
    ASSERT_TRUE(drive::TapPoint(bar.btnAddGemOverlap->node()));
    Tap(bar.btnAddGemOverlap->node());
    EXPECT_TRUE(RunUntil([] { return Shows("UIStore"); }, 2));
    PopupManager::Instance()->TopWindow()->OnClickBtnClose();
    RunFor(1);

    bar.ShowTopBarCustom(true, true, false, false, false, true);
    RunFor(0.1f);
    EXPECT_FALSE(bar.storeFreeGemAvailableGo->IsActiveInTree() || bar.storeFreeGemCountdownGo->IsActiveInTree());
}

// Only the add-heart button, shown below one heart, opens the hearts window; the strips of hearts and coins do nothing.
TEST_F(MapHudTest, OnlyTheAddHeartButtonOpensTheHeartsWindow) {
    // Hearts are full here and the add-heart button is hidden, so a window could only come from
    // the strips themselves.
    for (const char* strip : {"coinBar", "heartPill"}) {
        Tap(strip);
        RunFor(0.6f);
        EXPECT_FALSE(Shows("UIBuyHeart")) << strip;
    }
    EXPECT_FALSE(Shows("btnAddHeart"));
    // With no heart left the button appears, and the strip is tapped once more: being out of
    // hearts must not make the strip itself open the window.
    for (int lost = 0; lost < HeartController::MaxHeart; ++lost) HeartController::SubHeart();
    RunFor(1.2f);
    Tap("heartPill");
    RunFor(0.6f);
    EXPECT_FALSE(Shows("UIBuyHeart"));
    Tap("btnAddHeart");
    RunFor(0.6f);
    EXPECT_TRUE(Shows("UIBuyHeart"));
}

// The map's buttons open their windows without a click of their own: what opens is heard instead.
TEST_F(MapHudTest, TheTopBarAndHudButtonsMakeNoClickOfTheirOwn) {
    for (const char* button : {"btnSetting", "btnAddGem", "btnUpgrade", "btnAchievement", "btnSpin", "btnRate"}) {
        SCOPED_TRACE(button);
        // A button may be hidden in a fresh save, so each is forced to show before it is tapped.
        Find(button).SetActive(true);
        RunFor(1.5f);
        ASSERT_TRUE(Shows(button));
        Tap(button);
        // Checked right after the tap, before any time is run, so that a click sound could not
        // have ended unnoticed. The window is already up at this moment.
        EXPECT_FALSE(Plays("Sound_Click_Button"));
        EXPECT_FALSE(PopupManager::Instance()->IsNoActivePopup());
        RunFor(1);
        // Each window is closed before the next round, otherwise it would stand over the next
        // button and the check for an active window would pass because of the old one.
        PopupManager::Instance()->TopWindow()->OnClickBtnClose();
        RunFor(1);
        ASSERT_TRUE(PopupManager::Instance()->IsNoActivePopup());
    }
}

// On every shape of screen the top bar's settings button stands left of the menu button, level with it.
TEST_F(MapTest, TheSettingsButtonStandsLeftOfTheMenuOnEveryScreen) {
    for (const auto [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}, {1800, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        // Fits the canvases that already exist to the new size before the map is entered and
        // measured.
        Canvas::FitAll();
        EnterMap();
        RunFor(1);
        // The path names the bar because the menu holds a settings button too.
        const Vec2 gear = ScreenCenter(Find("objBarTop/btnSetting"));
        const Vec2 menu = ScreenCenter(Find("menuMap/btnMenu"));
        EXPECT_LT(gear.x, menu.x - 40);
        EXPECT_NEAR(gear.y, menu.y, 12);
    }
}

// On every shape of screen, and in the star gift's design test, a full column shows whole buttons, so that none has
// its label cut, and the restaurant arrows with the wheel's badge stay clear of both columns and their arrows.
TEST_F(MapTest, TheColumnsShowWholeButtonsAndNothingCoversThem) {
    for (const auto [width, height, design] :
         {std::tuple{1920, 1080, 0}, {1440, 1080, 0}, {2520, 1080, 0}, {1920, 1080, 1}}) {
        SCOPED_TRACE(Format("{}x{} design {}", width, height, design));
        // Set before the map is entered, since the design decides which canvas is built. Each
        // round writes it, so no round depends on the one before.
        GameConfigManager::Instance()->tableGlobal->ab_test_desgin_star_gift = design;
        Screen::SetSize(width, height);
        Canvas::FitAll();
        EnterMap();
        WorldMapUIController& hud = *Hud();
        for (const Ref<ScrollView>& column : {hud.scrollGroupBtnLeft, hud.scrollGroupBtnRight}) {
            for (const Ref<Node>& button : column->content->Children()) button->SetActive(true);
        }
        // The arrows and the wheel's badge are forced to show, so that their places are measured
        // even when the save would hide them.
        hud.btnPrevious->SetActive(true);
        hud.btnNext->SetActive(true);
        Find("spinNoti").SetActive(true);
        RunFor(1.5f);
        EXPECT_EQ(Shows("UICanvasMapAB"), design == 1);

        std::vector<Rect> columns;
        for (const auto& [column, viewport, up, down] :
             {std::tuple{hud.scrollGroupBtnLeft, hud.viewportLeft, hud.btnUpButtonLeft, hud.btnDownButtonLeft},
              {hud.scrollGroupBtnRight, hud.viewportRight, hud.btnUpButtonRight, hud.btnDownButtonRight}}) {
            const Rect view = Camera::ScreenRect(*viewport);
            int whole = 0;
            for (const Ref<Node>& button : column->content->Children()) {
                const Rect slot = Camera::ScreenRect(*button);
                const Rect seen = slot.Intersection(view);
                // A sliver of less than one unit at the column's edge comes from rounding and does
                // not count as a shown button.
                if (seen.IsEmpty() || seen.Height() < 1) continue;
                EXPECT_NEAR(seen.Height(), slot.Height(), 1) << button->Path() << " is cut by its column";
                ++whole;
            }
            // In the design test the right column needs room for only two whole buttons; the other
            // columns need three.
            EXPECT_GE(whole, design && column == hud.scrollGroupBtnRight ? 2 : 3) << column->node().Path();
            // The union is the smallest rectangle around the column and its two arrows, so it also
            // takes in the space between them. The restaurant arrows and the badge have to stay
            // out of that space as well.
            columns.push_back(view.Union(Camera::ScreenRect(up->node())).Union(Camera::ScreenRect(down->node())));
        }
        for (Node* other : {&hud.btnPrevious->node(), &hud.btnNext->node(), &Find("spinNoti/btnNotiSpin")}) {
            for (const Rect& column : columns) {
                EXPECT_TRUE(Camera::ScreenRect(*other).Intersection(column).IsEmpty()) << other->Path();
            }
        }
    }
}

TEST_F(MapHudTest, TheSaleButtonFollowsTheShopsCountdown) {
    GameConfigManager::Instance()->tableGlobal->enable_new_reward_logic = 1;
    StoreManager::timeCountDownString = "2d 3h";
    // The running sale comes first, so that the second round has a shown button to hide.
    for (const bool running : {true, false}) {
        StoreManager::canShowCountDown = running;
        // The two statics are plain values; the event is what makes the button read them again.
        StoreManager::onNewRewardEvent.Raise();
        RunFrames();
        EXPECT_EQ(Shows("btnIapSale"), running);
        EXPECT_EQ(Shows("txtTimerNew"), running);
    }
    // The sale has ended by now and the label is hidden, but it keeps the text it was given.
    EXPECT_EQ(Hud()->btnIapSale->txtTimer->GetText(), "2d 3h");
}

}  // namespace

// On every shape of screen the restaurant arrows stand whole on the screen and take taps while the panels are in, and
// leave it wholly when the panels slide out for a window, so that none is left cut by the screen's edge.
TEST_F(MapTest, TheRestaurantArrowsAreWhollyInOrWhollyOut) {
    for (const auto [width, height] : {std::pair{1920, 1080}, {1800, 1080}, {1440, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        Canvas::FitAll();
        EnterMap();
        WorldMapUIController& hud = *Hud();
        hud.btnPrevious->SetActive(true);
        hud.btnNext->SetActive(true);
        RunFor(1.5f);
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        for (Node* arrow : {&hud.btnPrevious->node(), &hud.btnNext->node()}) {
            const Rect place = Camera::ScreenRect(*arrow);
            // Two opposite corners on the screen mean that the whole arrow is on it.
            EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.max)) << arrow->Path();
            EXPECT_TRUE(drive::TapPoint(*arrow)) << arrow->Path();
        }
        hud.HideCanvas();
        RunFor(1);
        for (Node* arrow : {&hud.btnPrevious->node(), &hud.btnNext->node()}) {
            // No overlap at all is asked for, so an arrow that has slid out only partly fails.
            EXPECT_TRUE(Camera::ScreenRect(*arrow).Intersection(screen).IsEmpty()) << arrow->Path();
        }
        // Brings the panels back in before the next shape is tried; no callback is needed here.
        hud.ShowCanvas({});
        RunFor(1);
    }
}
