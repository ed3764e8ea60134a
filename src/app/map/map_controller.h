#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/map_view/map_view.h"

struct GameRewards;

// Runs the world map scene and decides when its automatic popups show.
//
// The popups form a chain. A link takes the step that follows it, which may be empty, and gives its own step. That
// step decides when it runs: it shows something and goes on when that closes, goes on at once, or ends the chain.
// The features see it as `MapView`.
class MapController : public MapView {
    COMPONENT(MapController, MapView);

    static Ref<MapController> Instance() { return static_cast<MapController*>(MapView::Instance().Get()); }

    // --- The chains (map_controller_chains.cpp) ---

    // Runs the map-entry chain from its first link.
    void CanAutoPopLists() override;
    void CanAutoPopupByChangeMap();

    // --- The scene (map_controller.cpp) ---

    void InitUIMap();
    Routine Init();
    void OnMapChangeEvent(int restId);
    static void SetScoreItemAchivement();
    void SetMapOverlay(bool active) override { mapOverlay->SetActive(active); }
    void SetAutoCallPopupUpgrade() { autoOpenUpgradeCalled = true; }

    // Watches the upgrade deliveries of the restaurant on screen.
    void DoCheckDeliveringItemLoop() override;
    void CheckDeliveredItem();
    void stopCoroutineCheck();

    // --- Progression and rewards (map_controller_progress_links.cpp) ---

    Action CanAutoPopupRewardOpenRest(const Action& next);
    Action CanShowGiftBoxUnlockLevelStage(const Action& next);
    static Action CanShowGiftBoxUnlockNextRes(const Action& next);
    static Action CanOpenPopupUpdateReward(const Action& next);
    static Action CanAutoPopNavigation(const Action& next);
    static Action CanAutoClaimAddStarGift(const Action& next);
    static Action CanAutoClaimRewardStarGift(const Action& next);
    Action CanAutoPopUpgradeDeliver(const Action& next);
    static Action CanAutoPopDailyBonus(const Action& next);

    void CreateChestAutoUnlockLevel(int level, int restId, const Action& next);
    // Only shows the chest: its reward has been granted.
    static Routine IECreatRouteFly(Ref<Node> giftButton, GameRewards reward, int restId, Action next, float delay);
    static bool CheckOpenPopupUpdateReward();
    static bool CheckUpdateRewardClaimed();
    static bool CheckLastRestFullKey();
    static bool CheckGameFromUpdate();

    // --- Events (map_controller_event_links.cpp) ---

    static Action CanAutoPopEventPopup(const Action& next);
    static Action CanAutoPopupEventEnless(const Action& next);
    static Action CanAutoPopupSpecialEvent(const Action& next);
    Action CanAutoShowPopupPlayEventCT(const Action& next);
    Action CanAutoShowRewardEventCT(const Action& next);
    static Action CanAutoPopBook(const Action& next);
    static Action CanAutoCollectIngreEventCL(const Action& next);
    static Action CanAutoPopupWorldTourEvent(const Action& next);

    // --- Offers, ads, upgrades and rating (map_controller_offer_links.cpp) ---

    static Action CanAutoPopupShowInterstitial(const Action& next);
    static Action CanAutoPopupNoAds(const Action& next);
    static Action CanAutoOpenStarterPack(const Action& next);
    static Action CanAutoPopupStarterPackv2(const Action& next);
    static Action CanAutoPopupStarterPackFailure(const Action& next);
    static Action CanAutoPopupInviteFriend(const Action& next);
    static Action CanAutoPopupNewRewardIAP(const Action& next);
    Action CanAutoPopupUpgradeLoseLogic(const Action& next);
    static Action CanAutoPopupRate(const Action& next);

    static void CheckAutoShowUINoads(const Action& next);

    // --- The account, friends, alerts and tutorials (map_controller_player_links.cpp) ---

    static Action CanClaimNotificationReward(const Action& next);
    static Action CanAutoPopupServerError(const Action& next);
    static Action CanAutoBannedPopup(const Action& next);
    static Action CanAutoRecomentLogin(const Action& next);
    static Action CanAutoPopupInviteClaim(const Action& next);
    static Action CanAutoPopupInviteNotice(const Action& next);
    static Action CanAutoSocialTeamInvite(const Action& next);
    static Action CanAutoDailyQuestAlert(const Action& next);
    static Action CanAutoAlertAchievement(const Action& next);
    static Action CheckHasTutorial(const Action& next);
    static Action CheckHasTutRecommendLevel(const Action& next);
    static Action CanShowTutPiggyBankFull(const Action& next);
    Action CheckAutoPopupLevelGoalForTutorialBoost(const Action& next);
    static Action CanAutoAnimFinger(const Action& next);

    // --- Links that neither chain holds (map_controller_spare_links.cpp) ---

    static Action CanAutoPopupUIPreview(const Action& next);
    static Action CanAutoPopupIOSTracking(const Action& next);
    static Action CanRunFxAddKey(const Action& next);
    static Action CanAutoAnimGameWinFx(const Action& next);
    Action CanAutoPopupRegainHeart(const Action& next);
    static Action CanAutoPopupSpecialOffer(const Action& next);
    Action CanAutoPopupUpgradeWinLogic(const Action& next);
    static Action CanAutoPopupCoinPack(const Action& next);
    static Action CheckHasTutUpgradeMachine(const Action& next);
    static Action CanAutoPopupUpgrade(const Action& next);
    static Action CanAutoPopupLevelGoal(const Action& next);
    static Action CanAutoPopupLevelGoalByChangeMap(const Action& next);
    static Action CanAutoAlertDailyTask(const Action& next);
    static Action CanAutoPopupRate2(const Action& next);
    static Action CanAutoPopHappiness(const Action& next);
    // Neither takes part in a chain: the first does nothing, and the step of the second shows nothing when it runs.
    static void CanAutoShowUINoads() {}
    static const Action& CheckAllIAPPopups();

    Ref<Node> CanvasMap;
    Ref<Node> snowFx;
    Ref<Image> mapOverlay;

    // These last for one visit of the map.
    bool autoPopupListCalled = false;
    bool autoOpenUpgradeCalled = false;
    bool autoOpenRegainHeart = false;
    bool autoShowPopupEventCT = false;
    bool isPlayAnimUnlockRest = false;
    RoutineHandle coroutineCheck;
    bool startedCoroutineCheck = false;
    bool autoPopupLevelGoalForTut = false;
    // The scene came before the game data, and the map waits for it.
    bool waitsForData = false;

    // The no-ads offer is due, and waits until it can be shown.
    static inline bool autoOpenANoads = false;
    static inline const engine::FreshStart::Keep atLaunch{autoOpenANoads};

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The map's own work, which needs the game data: on enabling, and on its first frame.
    void EnterMap();
    void StartMap();
    Routine EnterWhenDataIsLoaded();
    void FollowTournamentLink(const Action& next);
    void OpenTournament(int eventId, const Action& next);
};
