#pragma once

#include "app/map/menu_map.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class BottomUI;
class BtnActivityController;
class BtnSocialController;
class BtnWatchAd;
class DailyQuestButton;
class GemPackBtn;
class HappinessButton;
class KRButtonController;
class MapButton;
class SpecialOfferButton;
class StarterPackBtn;
class StoreBtnController;
class UIDynamicOfferButton;
class UIDynamicOfferPurchaserButton;
class UIFlavorButton;
class WorldTourButton;

// The panels of buttons around the world map. Each feature has its own rules; the HUD asks, and shows the answer.
class WorldMapUIController : public Singleton<WorldMapUIController> {
    COMPONENT(WorldMapUIController, Singleton<WorldMapUIController>);

    static constexpr float hegihtBtnInGroup = 185;
    // Stands in for a countdown during its last hour.
    static constexpr const char* KeyMultiHurryUp = "GamePlay/level_time_close_text";

    // --- The frame (world_map_ui_controller.cpp) ---

    void HideCanvas();
    // `onShown` runs once: when the panels are back, or at once if they never left.
    void ShowCanvas(Action onShown = {});
    void ShowPreventTouch();
    void HidePreventTouch();
    void TurnOnBlurInCanvasMap() { blurForWin->SetActive(true); }
    void OnWinClose() { blurForWin->SetActive(false); }
    void CheckShowBtnNext(bool shown) { btnNext->SetActive(shown); }
    void CheckShowBtnPrevious(bool shown) { btnPrevious->SetActive(shown); }
    void OnClickBtnNext();
    void OnClickBtnPrevious();
    // A level without data opens nothing, and never calls `onHide`.
    void OnClickBtnLevel(int restId, int level, int tier, Action onHide = {});
    void OnMapChangeEvent(int restId);
    void CheckMenuBtnPos();
    Ref<KRButtonController> GetKRButtonController() const { return krButtonController; }

    // --- The two columns ---

    void SetViewBtnInGrid(const Node& button);
    void SetViewBtnInGridByString(std::string_view name);
    void ScrollToBtnStarterPack();
    void ScrollToBtnStarterPackFail() { ScrollToBtnStarterPack(); }
    void ScrollToBtnIAPSale();
    void ScrollToBtnSpeicalOffer();
    void ScrollToButtonGemPack();
    void SetViewBtnScroll();
    void OnClickBtnUpGroupLeft();
    void OnClickBtnDownGroupLeft();
    void OnClickBtnUpGroupRight();
    void OnClickBtnDownGroupRight();
    void OnChangeValueScrollLeft();
    void OnChangeValueScrollRight();

    // --- Refreshing the buttons (world_map_ui_controller_buttons.cpp) ---

    void UpdateShopNotePoint();
    void UpdateStarterPack();
    // Restarts the guard that lets a column scroll only while it shows its arrows.
    void UpdateCoinPackBtn();
    void UpdateGemPackBtn();
    void UpdateBtnStarterPackV2();
    void UpdateFlavorPackButton();
    void UpdateDynamicOfferButton();
    void UpdateDynamicOfferPurchaserButton();
    void OnBoughtInAppEvent();
    void SetupSpecialOfferV2Button();
    void UpdateSpecialOfferV2Button();
    void UpdateSpecialOfferButton();
    void UpdateBtnIAPSale();
    void InvokeCheckWatchAdsBtn();
    void UpdateMenuNotePoint(bool hasMail, bool hasGemMail);
    void UpdateEmailRedDotTeamInvite();
    void UpdateUpgradeRedDot();
    void CheckDeliveringTime();
    void UpdateDailyQuestButton();
    void UpdateHappinessButton();
    void UpdateListEventPopupButtons() { menuMap->InitListEventPopupButtons(); }
    void OnBoughtEvent(int eventId) { menuMap->OnBoughtEvent(eventId); }
    void CheckShowBtnAchievement();
    void ShowNoteIconAchi();
    void HideNoteIconAchi() { iconNoteAchi->SetActive(false); }
    void CheckShowBtnEventCL();
    void CheckShowBtnSpin();
    void ShowBtnFailuePack() { btnFailurePack->SetActive(true); }
    void ScaleBtnBook();
    void ScaleBtnUpgrade();

    // --- What the buttons open (world_map_ui_controller_taps.cpp) ---

    void OnClickButtonShop();
    void OnClickBtnStarterPackV2();
    void OnClickButtonUpgrade();
    void OnClickButtonHappiness();
    void OnClickButtonAchievement(Action onHide = {});
    void OnClickBtnBook();
    void OnClickBtnSpin();
    // From anywhere but the map it goes straight to the game's store page.
    void OnClickButtonRate(bool isFromMap);
    // The rate button stays away once the player has rated.
    void CheckShowButtonRate();
    void OnClickBtnEmail();
    void OnClickButtonDecorate();
    void OnClickButtonSocial();
    void ShowPopupUnlockHappiness();

    bool IsHideCanvas = false;
    Ref<KRButtonController> krButtonController;
    Ref<MenuMap> menuMap;
    Ref<Node> panelLeft, panelRight, panelBot, viewportLeft, viewportRight, touchMask;
    Ref<Button> btnNext, btnPrevious, btnUpButtonLeft, btnDownButtonLeft, btnUpButtonRight, btnDownButtonRight;
    Ref<ScrollView> scrollGroupBtnLeft, scrollGroupBtnRight;
    Ref<Mask> rectMaskScrollBtnLeft, rectMaskScrollBtnRight;
    Ref<BottomUI> uibottom;
    Ref<Image> blurForWin;

    Ref<UIDynamicOfferButton> uiDynamicOfferButton;
    Ref<UIDynamicOfferPurchaserButton> uiDynamicOfferPurchaserButton;
    Ref<MapButton> specialOfferV2Btn;
    Ref<UIFlavorButton> uiFlavorButton;
    Ref<HappinessButton> happinessButton;
    Ref<WorldTourButton> worldTourButton;
    Ref<DailyQuestButton> dailyQuestButton;
    Ref<StoreBtnController> storeBtnCtrl;
    Ref<BtnSocialController> btnSocialController;
    Ref<BtnActivityController> btnIapSale, btnStarterPackV2;
    Ref<StarterPackBtn> starterPackBtn;
    Ref<Node> coinPackBtn;
    Ref<SpecialOfferButton> specialOfferButton;
    Ref<GemPackBtn> gemPackBtn;
    Ref<BtnWatchAd> btnWatchAds;
    Ref<Button> btnLolliPop, btnHappiness, btnStarterPack, btnUpgrade, btnAchievement, btnBook, btnRate, btnFailurePack,
        btnSpin;
    Ref<Node> notePointMenu, upgradeRedDot, iconNoteAchi, objDeliveringTime;
    Ref<Image> notePointEmail;
    Ref<Text> txtNoteEmail, txtUpgradeRedDot, txtDeliveringTime;
    // The red dot's two pictures: a gem to collect, and news.
    Sprite sprDotGem, sprDotNote;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void RefreshButtons();
    void PlacePanels();
    void FollowEvents();
    void Slide(float leftX, float rightX, float bottomY, float seconds, Ease ease);
    // Runs `tick` from the next frame on, in real time, in the place of whatever `timer` ran.
    void Repeat(RoutineHandle& timer, Action tick, float interval = 1);
    void TickGemPack();
    // False once no task is running.
    bool TickHappiness();
    void ShowMailDots(bool shown);

    std::array<Tween, 3> slides;
    RoutineHandle starterPackTimer, starterPackV2Timer, specialOfferTimer, specialOfferV2Timer, columnGuardTimer,
        dailyQuestTimer, deliveringTimer, happinessTimer, gemPackTimer, shopNoteTimer, watchAdTimer;
    Tween twBook, twUpgrade;
};
