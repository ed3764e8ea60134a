/*
 * Brings the map scene up and keeps its deliveries checked. OnEnable puts the canvas in place and
 * starts the popup chain at the end of the frame, and Start sets up the rest. If the game data is
 * not there yet, a routine waits for it and then runs both parts in that same order. Deliveries
 * are polled by one repeating check, which stops itself when it opens the delivery window.
 */
#include "app/map/map_controller.h"

#include "app/boot/game_manager.h"
#include "app/guide/tutorial_map_manager.h"
#include "app/loading/loading_controller.h"
#include "app/map/map_context.h"
#include "app/map/world_map_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/records/data_achievement.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/table_achievement.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/invites/invite_manager.h"
#include "social/teams/api.h"
#include "social/teams/social_helper.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/audio/type_audio.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "world_tour/tour/world_tour_manager.h"

COMPONENT_FIELDS(MapController, CanvasMap, Optional(snowFx), mapOverlay);

namespace {

// The order decides: the 5_3 iPad test comes before the general one, so such a screen gets the
// iPhoneX canvas. The setting for the AB canvas matters only on screens that match none of the
// three tests.
std::string CanvasForThisScreen() {
    if (GameUtils::IsScreenIpad5_3()) return UIConstants::UICanvasMapIphoneX;
    if (GameUtils::IsScreenIpad()) return UIConstants::UICanvasMapIpad;
    if (GameUtils::IsScreenIphoneX()) return UIConstants::UICanvasMapIphoneX;
    return MapContext::Settings().ab_test_desgin_star_gift == 1 ? UIConstants::UICanvasMapAB : UIConstants::UICanvasMap;
}

// The answers arrive later, for later runs of the chain to find.
void FetchSocialNews() {
    InviteManager::FetchInviteMeData();
    API::FetchTeamInviteData();
    GuildQuestManager::FetchListCurrentGuildQuest();
    GuildQuestManager::ForceGetTeamQuestMeLeaderBoard();
    GuildQuestManager::GetRewardEvents({}, true);
    KitchenRival::EventManager::GetRewardEventCheckUnLock();
    WorldTourManager::FetchNewEvent();
}

// The tables, and the map's canvas, which the common bundles bring, as the boot loads them.
bool IsGameDataLoaded() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    const Ref<AssetBundleLoader> bundles = AssetBundleLoader::Instance();
    // Asks for the same canvas that InitUIMap instantiates, so the map is not entered before that
    // can be loaded.
    return config && config->readConfig && bundles && bundles->LoadUIBundleRuntime(CanvasForThisScreen());
}

// An existing LoadingController also counts, since a scene change is then under way.
bool IsPlayerBusy() {
    const Ref<TutorialMapManager> guide = TutorialMapManager::Instance();
    return !PopupManager::Instance()->IsNoActivePopup() || UpgradeDeliverController::isShowing ||
           guide->IsShowingUpgradeDeliveryTut() || guide->IsShowingTut() || LoadingController::Instance();
}

// The windows that the chain waits for take it up again as they close.
void RegisterWithWindows() {
    // These functions outlive the map, so they capture nothing and look it up on each call. With
    // no map, resuming does nothing.
    UIPopWindows::mapIsThere = [] { return MapController::Instance() != nullptr; };
    UIPopWindows::resumeMapChain = [] {
        if (const Ref<MapController> map = MapController::Instance()) map->CanAutoPopLists();
    };
}

}  // namespace

void MapController::OnEnable() {
    RegisterWithWindows();
    WorldMapController::onMapChangeEvent.Add(this, &MapController::OnMapChangeEvent);
    // With the data there, EnterMap runs now and StartMap follows from Start.
    if (IsGameDataLoaded()) return EnterMap();
    // Only a tool loads the map this early; the map comes up once the boot has read the data.
    Log::Error("The map waits for the game data");
    // Makes Start skip StartMap, which would otherwise run before the canvas exists and then a
    // second time from the routine.
    waitsForData = true;
    StartRoutine(EnterWhenDataIsLoaded());
}

void MapController::EnterMap() {
    SocialHelper::CheckSetDateUnLockSocial();
    // The canvas goes in first; the popup chain begins only when Init reaches the end of the
    // frame.
    InitUIMap();
    StartRoutine(Init());
    APILevelSupport::ResetLevelReplay();
    AchievementManager::SortListAchievement();
}

Routine MapController::EnterWhenDataIsLoaded() {
    co_await WaitUntil(IsGameDataLoaded);
    waitsForData = false;
    // Keeps the usual order, in which OnEnable's part comes before Start's.
    EnterMap();
    StartMap();
}

void MapController::Start() {
    if (!waitsForData) StartMap();
}

void MapController::StartMap() {
    Input::SetMultiTouch(false);
    TutorialMapManager::showTutUpgrade = false;
    WorldMapController::Instance()->Init();
    GameAnalyticManager::ResetSessionGameplay();
    FetchSocialNews();
    DailyQuestManager::Instance()->DoInit();
    if (const Ref<GameManager> game = GameManager::Instance()) game->FetchRemoteServerFile();
    if (snowFx) snowFx->SetActive(MapContext::Settings().enable_snow_fx == 1);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Back_To_Map);
    SetScoreItemAchivement();
    UpgradeUtils::CheckAutoUpgradeForOldUser();
    DynamicOfferPurchaser::CountActiveDayCount();
}

void MapController::OnDestroy() {
    // Ends the delivery check, whose tick uses this object.
    stopCoroutineCheck();
    // A chest that the scene takes with it is never claimed, and would hold back every later one.
    APIItemMapSupport::isShowingGiftBox = false;
    Base::OnDestroy();
}

void MapController::InitUIMap() {
    Log::Info("InitUIMap");
    const std::string path = CanvasForThisScreen();
    const Ref<Node> original = AssetBundleLoader::Instance()->LoadUIBundleRuntime(path);
    // Without a canvas the map logs an error, and the rest of EnterMap still runs.
    if (!original) return Log::Error("InitUIMap uiCanvas is null");

    Log::Info(Format("InitUIMap create UICanvasMap uiName={0}", path));
    const Ref<Node> canvas = Instantiate(original, CanvasMap);
    // Cleared of its own placement first, then stretched over its parent.
    UIUtils::Reset(canvas);
    canvas->SetActive(true);
    canvas->Stretch();
}

// Waits out the frame, so the chain does not start in the middle of OnEnable.
Routine MapController::Init() {
    co_await EndOfFrame();
    // A return from a restaurant skips this one start. Reading the flag lowers it, so the next
    // entry starts the chain again.
    if (!std::exchange(IsBackFromRestaurantScene, false)) CanAutoPopLists();
    // Set in both cases, so that later map changes can start their own popups.
    autoPopupListCalled = true;
}

void MapController::OnMapChangeEvent(int) {
    // Changes that come before Init has finished are ignored, as the first run of the chain is
    // still to come.
    if (!autoPopupListCalled) return;
    Tween::Delay(0.5f, Bind(&MapController::CanAutoPopupByChangeMap)).SetRealTime().SetTarget(this);
}

void MapController::SetScoreItemAchivement() {
    // The scores are shared by all maps and filled only while empty, so a later visit to the map
    // keeps them.
    if (!AchievementManager::listScore.empty()) return;
    DataAchievement& progress = *DataManager::GetDataModel().achievement;
    for (const std::shared_ptr<AchievementModel>& row : GameConfigManager::Instance()->tableAchievement->datas) {
        AchievementManager::listScore[row->idAchi] =
            AchievementManager::GetScoreItem(*row, progress.GetAchievementData(row->idAchi));
    }
}

// Starts the repeating check for the restaurant on screen, replacing one that is already running.
void MapController::DoCheckDeliveringItemLoop() {
    stopCoroutineCheck();
    const int restId = MapContext::Restaurant();
    // Skips the loop only when nothing is on its way and nothing waits to be claimed. Either one
    // alone is enough to start it.
    if (!UpgradeManager::GetMinTimeDeliveringItems(restId) && UpgradeManager::GetListUnClaimItems(restId).empty())
        return;

    startedCoroutineCheck = true;
    const auto tick = [this] {
        // A busy player makes the tick pass without effect, and the goods stay unclaimed for a
        // later one.
        if (!IsPlayerBusy()) CheckDeliveredItem();
    };
    // The first wait is zero, so goods that have already arrived need no full interval. The time
    // left is read once, here: if it changes, this method has to be called again.
    coroutineCheck = MonoExtensions::InvokeRepeatingSafe(this, tick, WaitRealSeconds(0),
                                                         WaitRealSeconds(UpgradeManager::GetMinTimeLeft(restId)));
}

void MapController::CheckDeliveredItem() {
    // Read anew on each tick, so the check follows the restaurant on screen even if that has
    // changed since the loop began.
    const int restId = MapContext::Restaurant();
    const auto arrived = UpgradeManager::GetListUnClaimItems(restId);
    if (arrived.empty()) return;
    // The check ends once goods are found, so it does not open a second window;
    // DoCheckDeliveringItemLoop has to start it again.
    stopCoroutineCheck();
    const auto pictures = LoadRestaurantManager::Instance()->UpgradeSprites_Load(restId);
    UpgradeDeliverController::SetIsShowing();
    if (const auto window = PopupManager::Open<UpgradeDeliverController>(UIConstants::UIUpgradeDeliver)) {
        window->Init(restId, arrived, pictures);
    }
}

// Also called when no loop is running, before a start and on destroy. It keeps the flag and the
// handle in step.
void MapController::stopCoroutineCheck() {
    startedCoroutineCheck = false;
    coroutineCheck.Stop();
}
