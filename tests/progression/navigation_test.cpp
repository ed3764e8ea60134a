/*
 * Checks the list of restaurants: the state and button of each entry, the key totals, scrolling
 * and layout, the way a restaurant is unlocked, and its download. The tests write the save first
 * and then open the list, and most reopen it after a further change so that the entries are set up
 * from the new values. The first fixture simply enters the map; the second fetches a manifest from
 * the development server and loads the map scene itself, so that real transfers can run. The
 * helpers reach entries through UINavigation::Instance(), so they work only while a list is open.
 */
#include "app/map/world_map_controller.h"
#include "content/delivery_fixture.h"
#include "content/download/download_define.h"
#include "content/files/service_container.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/io/files.h"
#include "engine/net/network.h"
#include "harness/map_test.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/popups/popup_manager.h"

namespace {

using Map = APIItemMapSupport;
using State = NaviItemState;

// Goes from the restaurant's id to its index in the configuration and from there to the entry. It
// asks the current list each time, so after a reopening it returns the new list's entry.
Ref<NaviItem> Entry(int restId) {
    return UINavigation::Instance()->GetNaviItemByIndexRest(Map::GetIndexResById(restId));
}

// Whether that node of the restaurant's entry is on screen.
bool EntryShows(int restId, const std::string& name) {
    // An entry without such a node counts as not showing it, and a node under a hidden parent
    // counts as hidden. The entry itself must exist.
    const Ref<Node> node = Entry(restId)->node().FindDeep(name);
    return node && node->IsActiveInTree();
}

// Names such as btnUnlock occur in several entries, so a tap by name alone could not choose the
// restaurant. The node is looked up inside one entry and its centre is tapped.
void TapInEntry(int restId, const std::string& name) {
    TapAt(ScreenCenter(*Entry(restId)->node().FindDeep(name)));
}

// Gives a restaurant all the keys that the one after it asks for. In these tests 1 leads to 4, and
// 4 leads to 6.
void CompleteKeys(int restId) {
    DataManager::SetRestaurantKeys(restId, Map::GetKeyRequireToUnlockRest(restId));
}

// The wait lets the window finish opening before a test taps in it.
Ref<UINavigation> OpenList(Action onHide = {}) {
    const auto list = PopupManager::Open<UINavigation>(UIConstants::UINavigation, {}, onHide);
    RunFor(0.6f);
    return list;
}

class NavigationTest : public MapTest {
protected:
    NavigationTest() { EnterMap(); }
};

// One row of the table below: arrange prepares the save before the list opens, state is what the
// entry must then report, and shown names the node that must be visible.
struct EntryCase {
    const char* name;
    Action arrange;
    int restId;
    State state;
    const char* shown;
};

TEST_F(NavigationTest, EachEntryOffersTheOneActionThatFitsItsRestaurant) {
    const std::vector<EntryCase> cases = {
        {"open and on the device", [] { Unlock(4); }, 4, State::UnlockDownloaded, "btnMain"},
        {"locked, keys missing", [] {}, 4, State::LockedDownloaded, "btnUnlock"},
        {"open, not on the device", [] { Unlock(6); }, 6, State::UnlockedNotDownloadedYet, "btnDownload"},
        {"open, from the older downloads",
         [] {
             Unlock(6);
             // This mark, together with an open restaurant, is what turns the plain download of
             // the row above into an update.
             DataManager::GetDataModel().downloadKey->SetInt("BundleRes6", 3);
         },
         6, State::NewUpdate, "updateBadge"},
        {"locked, not on the device", [] {}, 5, State::LockedNotDownloadYet, "btnUnlock"},
    };
    for (const EntryCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        entry.arrange();
        const Ref<UINavigation> list = OpenList();
        EXPECT_EQ(Entry(entry.restId)->State(), entry.state);
        EXPECT_TRUE(EntryShows(entry.restId, entry.shown));
        // The restaurant's details belong to the playable state alone, so the other rows check
        // that they are hidden.
        EXPECT_EQ(EntryShows(entry.restId, "restInfor"), entry.state == State::UnlockDownloaded);
        list->ClosePopup();
        RunFor(1);
        // The rows share one save. Left open by the first row, restaurant 4 would fail the second,
        // which expects it locked, and the download mark of 6 would likewise outlast its row.
        for (const int restId : {4, 6}) DataManager::GetDataRes(restId)->SetUnlockState(0);
        DataManager::GetDataModel().downloadKey->SetInt("BundleRes6", 0);
    }
    // The same mark on restaurant 4, which was on the device in the first rows, does not make it
    // an older download.
    DataManager::GetDataModel().downloadKey->SetInt("BundleRes4", 3);
    EXPECT_FALSE(NaviItem::IsOldSystemDownloaded(4));
}

TEST_F(NavigationTest, ALockedEntrySaysWhetherItsKeysAreThereAndTheCurrentOneStandsOut) {
    OpenList();
    EXPECT_EQ(Entry(4)->txtUnlock->GetText(), "Locked");
    // The map stands at restaurant 1, so its entry is the enlarged and lit one.
    EXPECT_GT(Entry(1)->root->LocalScale().x, Entry(4)->root->LocalScale().x);
    EXPECT_TRUE(Entry(1)->imgLight->IsActiveInTree());
    EXPECT_EQ(Entry(1)->imgBorder->sprite.Name(), "card_choose");

    UINavigation::Instance()->ClosePopup();
    RunFor(1);
    // All keys of 1 change only the wording on 4. Its save still says locked, which is why the
    // border below remains card_lock.
    CompleteKeys(1);
    OpenList();
    EXPECT_EQ(Entry(4)->txtUnlock->GetText(), "Unlock");
    EXPECT_EQ(Entry(4)->imgBorder->sprite.Name(), "card_lock");
}

TEST_F(NavigationTest, TheTotalsToggleBetweenCountAndShare) {
    DataManager::SetRestaurantKeys(1, 20);
    DataManager::SetRestaurantKeys(4, 12);
    OpenList();
    // The total adds up the restaurants: 20 + 12 = 32 of 80, which is the 40% that the next tap
    // shows.
    EXPECT_EQ(TextOf("txtTotalKey"), "32/80");
    Tap("btnKeys");
    EXPECT_EQ(TextOf("txtTotalKey"), "40%");
    Tap("btnKeys");
    EXPECT_EQ(TextOf("txtTotalKey"), "32/80");
    // From one percent upwards the fraction is dropped, not rounded: 37.9 gives 37 and 1.9 gives
    // 1. Below one, a single decimal is kept so that a small share does not read as nothing, while
    // an exact zero has no decimal.
    for (const auto& [percent, text] : std::vector<std::pair<float, std::string>>{
             {37.9f, "37%"}, {1.9f, "1%"}, {0.43f, "0.4%"}, {0.3f, "0.3%"}, {0, "0%"}, {100, "100%"}}) {
        EXPECT_EQ(UINavigation::PercentageText(percent), text) << percent;
    }
}

TEST_F(NavigationTest, GoPagesTheMapAndClosingAfterAPressPagesOnlyByTheCloseButton) {
    Unlock(4);
    OpenList();
    TapInEntry(4, "btnMain");
    RunFor(1);
    EXPECT_EQ(MapContext::Restaurant(), 4);
    EXPECT_FALSE(UINavigation::Instance());

    // Brings the map back to restaurant 1, so that a change of page by the loop can be seen.
    WorldMapController::Instance()->SrollToPageWorldMap(1);
    // The order matters: the outside click must leave the map at 1, and only then may the close
    // button take it to 4. The other way round, the map would already stand at 4 when the outside
    // click is checked.
    for (const bool byCloseButton : {false, true}) {
        const Ref<UINavigation> list = OpenList();
        // Calls the entry's press directly with its index. Nothing moves yet; the way the list is
        // closed decides whether the map follows.
        list->Download3(Map::GetIndexResById(4));
        byCloseButton ? Tap("btnClose") : list->OnClickBtnOutSide();
        RunFor(1);
        EXPECT_EQ(MapContext::Restaurant(), byCloseButton ? 4 : 1);
    }
}

TEST_F(NavigationTest, ThePadlockOpensOnlyForARestaurantAfterTheFirstAndThenTheEntryIsReady) {
    Unlock(4);
    const Ref<UINavigation> list = OpenList();
    int finished = 0;
    // Neither -1, the value for no pending restaurant, nor the first restaurant starts the
    // animation, so the callback does not run in either wait.
    for (const int restId : {-1, 1}) {
        UINavigation::SetMapIdPlayAnim(restId);
        list->PlayAnimKeyUnLockRest([&] { ++finished; });
        RunFor(3);
    }
    EXPECT_EQ(finished, 0);

    UINavigation::SetMapIdPlayAnim(4);
    list->PlayAnimKeyUnLockRest([&] { ++finished; });
    // Taps are blocked from the call until the callback, so the list cannot be used halfway
    // through the animation.
    EXPECT_TRUE(list->touchBlock->IsActiveInTree());
    EXPECT_TRUE(Entry(4)->lockAnimRoot->IsActiveInTree());
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 5));
    // The pending id is static and is back at -1 when the callback has run, the value that played
    // nothing in the loop above.
    EXPECT_EQ(UINavigation::mapIdPlayAnimUnLock, -1);
    EXPECT_FALSE(list->touchBlock->IsActiveInTree());
    EXPECT_EQ(Entry(4)->State(), State::UnlockDownloaded);
    EXPECT_EQ(list->mapIdHightLight, 4);
}

TEST_F(NavigationTest, OfflineADownloadSaysSoAndChangesNothing) {
    Unlock(6);
    OpenList();
    TapInEntry(6, "btnDownload");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("UIMsgBox"));
    // The entry keeps its download button's state instead of moving on to downloading or queuing,
    // so the player can press again later.
    EXPECT_EQ(Entry(6)->State(), State::UnlockedNotDownloadedYet);
}

// The last chest of the café unlocks the deli. A save that holds the chest as claimed and the deli as locked is opened
// by the deli's entry, whether or not the deli is on the device.
TEST_F(NavigationTest, AClaimedLastChestUnlocksTheNextRestaurantFromItsEntry) {
    // The unclaimed round has to come first: it leaves 6 locked, whereas the claimed round stores
    // both the claim and the unlocking in the save they share.
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        // The restaurant with the complete keys and the chest is 4 here, and the one pressed is 6,
        // which follows it.
        CompleteKeys(4);
        if (claimed) Map::SetKeyClaimGiftUnlockRest(4);
        Unlock(4);
        const Ref<UINavigation> list = OpenList();
        list->Download3(Map::GetIndexResById(6));
        // The press changes the save within the call, so no time needs to pass before the check.
        EXPECT_EQ(DataManager::GetDataRes(6)->UnlockState(), claimed ? 1 : 0);
        list->ClosePopup();
        RunFor(1);
        // Clears whatever the press left open, so that the next round starts from the bare map.
        PopupManager::Instance()->ClearAllPopWindows();
    }
}

TEST_F(NavigationTest, TheUnlockButtonSaysWhatIsMissingOrLeadsToTheChestThatOpensTheRestaurant) {
    // The same button is pressed in three situations that build on one another: keys missing, keys
    // complete with the chest unclaimed, and chest claimed. Only the last one changes the save.
    OpenList();
    TapInEntry(4, "btnUnlock");
    RunFor(0.6f);
    EXPECT_EQ(TextOf("txtMessage"), "Collect every key of the restaurant before this one to unlock it.");
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 0);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(1);

    // With the keys complete the café's last chest is what opens the deli: the button takes the player to it, on the
    // café's path, and opens nothing past it.
    CompleteKeys(1);
    OpenList();
    TapInEntry(4, "btnUnlock");
    RunFor(1);
    EXPECT_FALSE(UINavigation::Instance());
    EXPECT_FALSE(Shows("UIMsgBox"));
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 0);
    EXPECT_EQ(MapContext::Restaurant(), 1);
    // The gift box in view shows that the map was scrolled to the chest, beyond merely standing on
    // the right restaurant.
    EXPECT_TRUE(Shows("btnGiftBox"));

    // Once the chest is behind, the button opens the restaurant. One on the device keeps its entry's state when
    // unlocked; the list shows it playable when opened again.
    Map::SetKeyClaimGiftUnlockRest(1);
    OpenList();
    TapInEntry(4, "btnUnlock");
    // Checked directly after the tap: the save is updated at once, while the open entry still
    // reports its old state.
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 1);
    EXPECT_EQ(Entry(4)->State(), State::LockedDownloaded);
    EXPECT_FALSE(EntryShows(4, "btnUnlock"));
    EXPECT_FALSE(Shows("UIMsgBox"));
    UINavigation::Instance()->ClosePopup();
    RunFor(1);
    OpenList();
    EXPECT_EQ(Entry(4)->State(), State::UnlockDownloaded);
}

// A long name takes two lines on its ribbon rather than shrinking out of reach, in either language.
TEST_F(NavigationTest, EveryRestaurantsNameStaysReadable) {
    // The narrowest of the screen shapes used in these tests, which leaves the names the least
    // room.
    Screen::SetSize(1440, 1080);
    Canvas::FitAll();
    for (const char* language : {"English", "French"}) {
        // The language is set before the list opens, so that the entries are built with its names.
        Terms::SetLanguage(language);
        const Ref<UINavigation> list = OpenList();
        for (const Ref<NaviItem>& entry : list->lstItemNavi) {
            // Measures the size after the text has been fitted to its ribbon, so a name that had
            // to shrink below 42 fails with its language and wording.
            EXPECT_GE(entry->txtRestName->FittedFontSize(), 42) << language << " " << entry->txtRestName->GetText();
        }
        list->ClosePopup();
        RunFor(1);
    }
}

// The grid's hidden templates come first, so each shipped entry's row is counted as the second; the view's clamped
// edges then bring the content back within the list.
TEST_F(NavigationTest, ScrollingToAnEntrySetsItsRowAndTheViewsEdgesBringItBack) {
    const Ref<UINavigation> list = OpenList();
    const Ref<Node> content = list->gridView->node();
    // One row's step is the cell plus the gap to the next row.
    const float rowHeight = list->gridView->cell.y + list->gridView->gap.y;
    // An index past the end is ignored: the content stays at its start and the highlight stays on
    // the current restaurant.
    list->ScrollToIndex(Count(Map::ListIdMap) + 1, true);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_EQ(list->mapIdHightLight, 1);

    list->ScrollToIndex(Map::GetIndexResById(4), true);
    // The offset has to be read before a frame runs. Two frames later the view has brought the
    // content back to 0, but the highlight and the current entry remain set.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -0.5f * rowHeight);
    EXPECT_EQ(list->mapIdHightLight, 4);
    EXPECT_EQ(list->currentNaviItem, Entry(4));
    RunFrames(2);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

// The cells are scaled so that the template's row spans the window, and every entry stays inside it.
TEST_F(NavigationTest, TheGridScalesItsCellsByTheWindowsWidth) {
    // Measures the unopened template, because the cells of an opened list are already scaled.
    const Ref<Node> shipped = Templates::Load(UIConstants::UINavigation);
    const Grid& grid = *shipped->FindDeep("gridView")->GetComponent<Grid>();
    // All columns, the gaps between them, one fewer than the columns, and both paddings. Three
    // columns of 100 with gaps of 10 and paddings of 5 make 300 + 20 + 10 = 330, and a window 660
    // wide then calls for a scale of 2.
    const float rowWidth = grid.cell.x * static_cast<float>(grid.columns) +
                           grid.gap.x * static_cast<float>(grid.columns - 1) + grid.padding.left + grid.padding.right;
    for (const auto [width, height] : {std::pair{1920, 1080}, {1440, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        Screen::SetSize(width, height);
        Canvas::FitAll();
        const Ref<UINavigation> list = OpenList();
        const float windowWidth = list->node().Size().x;
        EXPECT_NEAR(list->itemScale, windowWidth / rowWidth, 1e-4f);
        // Window and cards are compared as screen rectangles, since their local sizes are in
        // differently scaled spaces.
        const Rect window = Camera::ScreenRect(list->node());
        for (const Ref<NaviItem>& entry : {list->lstItemNavi.front(), list->lstItemNavi.back()}) {
            const Rect card = Camera::ScreenRect(entry->imgBorder->node());
            EXPECT_GE(card.min.x, window.min.x) << entry->idRest;
            EXPECT_LE(card.max.x, window.max.x) << entry->idRest;
        }
        list->ClosePopup();
        RunFor(1);
    }
}

// --- Downloads from the development server ---

class NavigationDownloadTest : public DeliveryTest {
protected:
    NavigationDownloadTest() {
        // Emptied before the map scene loads, so that the scene finds no tutorial listed to run
        // over the taps.
        TutorialMapManager::ListTutorial.clear();
        FetchManifest();
        // Opens the restaurants that the tests download; 4 is left as it is, and the last test
        // relies on finding it locked.
        for (const int restId : {1, 6, 5}) DataManager::GetDataRes(restId)->SetUnlockState(1);
        Scenes::Load(SceneName::SCENE_MAP);
        RunFrames(3);
        // Removes the windows that the scene brought up by itself, which would otherwise lie over
        // the list.
        PopupManager::Instance()->ClearAllPopWindows();
    }

    // The texts that the entry's bar showed until the restaurant was on the device.
    std::vector<std::string> WatchDownload(int restId) {
        // The condition passed to RunUntil also records: at each poll it adds the text if the bar
        // is visible and the text differs from the last one. It ends only when the files are ready
        // and the entry has noticed it. A timeout is reported by EXPECT_TRUE, as ASSERT_TRUE
        // cannot be used in a function that returns a value.
        std::vector<std::string> shown;
        EXPECT_TRUE(RunUntil(
            [&] {
                const std::string percent = Entry(restId)->txtPercentDown->GetText();
                if (EntryShows(restId, "groupDownloading") && (shown.empty() || shown.back() != percent))
                    shown.push_back(percent);
                return files.IsRestaurantReadyToPlay(restId) && Entry(restId)->State() == State::UnlockDownloaded;
            },
            120));
        return shown;
    }

    // Bound after the base class is constructed and before this fixture's own constructor body
    // runs, so the container must hold the service by then.
    RemoteFileSystem::NavigationDownloadService& queue =
        *Cores::ServiceContainer::Instance()->NavigationDownloadService();
};

// The newest restaurant's keys queue the one after it, once they reach its download count.
TEST_F(NavigationDownloadTest, EnoughKeysInTheNewestRestaurantQueueTheNextOne) {
    // Locks these again so that 4 is the newest open restaurant and 6 the next one to fetch.
    for (const int restId : {6, 5}) DataManager::GetDataRes(restId)->SetUnlockState(0);
    APIItemMapSupport::UpdateKeyUnlockForRest(4);
    const int needed = APIItemMapSupport::GetItemMapConfigure(4)->num_key_active_download;
    // An empty queue may start a restaurant straight away, so waiting and downloading both count
    // as queued.
    const auto queued = [&] { return queue.IsRestaurantInQueue(6) || queue.IsRestaurantDownloading(6); };

    // One key short of the threshold queues nothing; reaching it exactly is enough.
    DataManager::SetRestaurantKeys(4, needed - 1);
    APIItemMapSupport::CheckRestNeedDownload();
    EXPECT_FALSE(queued());
    DataManager::SetRestaurantKeys(4, needed);
    APIItemMapSupport::CheckRestNeedDownload();
    EXPECT_TRUE(queued());
}

TEST_F(NavigationDownloadTest, ADownloadShowsItsProgressAndTheNextWaitsItsTurn) {
    OpenList();
    TapInEntry(6, "btnDownload");
    EXPECT_EQ(Entry(6)->State(), State::DownloadingInState);
    EXPECT_EQ(Entry(6)->txtPercentDown->GetText(), "0%");
    TapInEntry(5, "btnDownload");
    EXPECT_EQ(Entry(5)->State(), State::QueuingInState);
    EXPECT_EQ(Entry(5)->txtQueueAdded->GetText(), "Waiting to download");
    // Tapping the bar of a running download must not put the restaurant in line a second time
    // behind itself.
    TapInEntry(6, "groupDownloading");
    EXPECT_FALSE(queue.IsRestaurantInQueue(6)) << "asked once";

    const std::vector<std::string> shown = WatchDownload(6);
    // The restaurant comes in one archive, whose bytes arrive at once over loopback.
    ASSERT_GE(shown.size(), 2u) << Strings::Join(shown, " ");
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_TRUE(Entry(6)->justDownloaded);
    // Restaurant 5 moves from waiting to downloading without a further tap.
    EXPECT_EQ(Entry(5)->State(), State::DownloadingInState);
    WatchDownload(5);

    TapInEntry(6, "btnMain");
    RunFor(1);
    EXPECT_EQ(MapContext::Restaurant(), 6);
    EXPECT_TRUE(drive::FindShowing("PrefabMap6/page"));
}

TEST_F(NavigationDownloadTest, AListOpenedAgainFollowsTheDownloadsItFindsAndAFailureOffersTheButtonAgain) {
    // The stalled transfer and the short patience are set up before anything is queued, so the
    // first attempt at 6 already meets them.
    server.Inject("/files/packs/Restaurant_6", devserver::Fault::Stall);
    Network::SetPatience(0.5);
    ASSERT_TRUE(queue.AddRestaurantToQueue(6, {}, {}, {}) && queue.AddRestaurantToQueue(5, {}, {}, {}));
    // Waits for some progress, since at zero the list could not be seen to show the last value
    // instead of "0%".
    ASSERT_TRUE(RunUntil([&] { return queue.GetCurrentProgressCached(6) > 0; }, 20));
    // Opened without the pause of OpenList, because the entries are to be checked as they stand on
    // opening. Downloads found under way give the FromLoad states, where a tap in the list gives
    // the InState ones.
    PopupManager::Open(UIConstants::UINavigation);
    EXPECT_EQ(Entry(6)->State(), State::DownloadingFromLoad);
    EXPECT_NE(Entry(6)->txtPercentDown->GetText(), "0%") << "the last progress shows at once";
    EXPECT_EQ(Entry(5)->State(), State::QueuingFromLoad);

    // A transfer that stalls fails the restaurant, and the next one starts.
    ASSERT_TRUE(RunUntil([] { return Entry(6)->State() == State::UnlockedNotDownloadedYet; }, 120));
    EXPECT_TRUE(EntryShows(6, "btnDownload"));
    // The flag is set after the failure as well, so it tells that a download ended and not that it
    // succeeded.
    EXPECT_TRUE(Entry(6)->justDownloaded);
    WatchDownload(5);
}

TEST_F(NavigationDownloadTest, ARestaurantWhoseFilesWentMissingIsDownloadedAgainBeforeItOpens) {
    ASSERT_TRUE(queue.AddRestaurantToQueue(6, {}, {}, {}));
    ASSERT_TRUE(RunUntil([&] { return files.IsRestaurantReadyToPlay(6); }, 120));
    const std::string folder = Files::Join(TestFolder(), "RuntimeData/Downloaded/Restaurant/Restaurant_6");
    ASSERT_TRUE(Files::FolderExists(folder));
    // Deletes the files behind the service's back. The readiness check notices, which shows that
    // it looks at the disk and does not rely on the earlier success.
    Files::DeleteFolder(folder);

    EXPECT_FALSE(files.IsRestaurantReadyToPlay(6));
    EXPECT_FALSE(files.GetRestaurantFileMetasNeedDownload(6).empty());
    OpenList();
    EXPECT_EQ(Entry(6)->State(), State::UnlockedNotDownloadedYet);
    TapInEntry(6, "btnDownload");
    WatchDownload(6);
    EXPECT_TRUE(Files::FolderExists(folder));
    TapInEntry(6, "btnMain");
    RunFor(1);
    EXPECT_EQ(MapContext::Restaurant(), 6);
}

// The designers' panel downloads by the older road: one at a time, the others waiting in line.
TEST_F(NavigationDownloadTest, TheOlderDownloadQueuesASecondRestaurantOnceAndSettlesOneThatIsThere) {
    OpenList();
    const auto entry = [](int restId) { return Entry(restId); };
    // With 6 holding the one active place, both clicks on 5 can only queue it, and the second must
    // add nothing. The expected vector has a single element of value 5.
    DownloadDefine::AddRestaurantToList(6);
    entry(5)->OnClickDownloadRestaurant();
    entry(5)->OnClickDownloadRestaurant();
    EXPECT_EQ(DownloadDefine::listDownloadQueueRest, std::vector{5});
    EXPECT_TRUE(entry(5)->groupQueue->IsActiveInTree());
    // The lists are static; with 6 still active, restaurant 4 would meet a busy download below.
    DownloadDefine::ClearListRestaurantDownload();

    // The complete keys of 1 are what allow 4 to open. It needs no transfer, so the click unlocks
    // it and updates the card within the call.
    DataManager::SetRestaurantKeys(1, Map::GetKeyRequireToUnlockRest(1));
    entry(4)->OnClickDownloadRestaurant();
    EXPECT_EQ(DataManager::GetDataRes(4)->UnlockState(), 1) << "the deli ships with the game";
    EXPECT_EQ(entry(4)->imgBorder->sprite.Name(), "card_normal");
}

}  // namespace
