#pragma once

#include "app/map/menu_map.h"
#include "engine/engine.h"
#include "ui/map_view/map_hud_view.h"

class BtnActivityController;
class BtnWatchAd;
class DailyQuestButton;
class GemPackBtn;
class HappinessButton;
class MapButton;
class SpecialOfferButton;
class StoreBtnController;
class UIDynamicOfferButton;
class UIDynamicOfferPurchaserButton;
class UIFlavorButton;

// The panels of buttons around the world map. Each feature has its own rules; the HUD asks, and shows the answer.
// The features see it as `MapHudView`.
class WorldMapUIController : public MapHudView {
    COMPONENT(WorldMapUIController, MapHudView);

    static Ref<WorldMapUIController> Instance() {
        return static_cast<WorldMapUIController*>(MapHudView::Instance().Get());
    }

    static constexpr float hegihtBtnInGroup = 185;

    // --- The frame (world_map_ui_controller.cpp) ---

    void HideCanvas();
    // `onShown` runs once: when the panels are back, or at once if they never left.
    void ShowCanvas(Action onShown = {}) override;
    void ShowPreventTouch();
    void HidePreventTouch();
    void TurnOnBlurInCanvasMap() override { blurForWin->SetActive(true); }
    void OnWinClose() override { blurForWin->SetActive(false); }
    void CheckShowBtnNext(bool shown) override { btnNext->SetActive(shown); }
    void CheckShowBtnPrevious(bool shown) override { btnPrevious->SetActive(shown); }
    void OnClickBtnNext();
    void OnClickBtnPrevious() override;
    // A level without data opens nothing, and never calls `onHide`.
    void OnClickBtnLevel(int restId, int level, int tier, Action onHide = {}) override;
    void OnMapChangeEvent(int restId);
    void CheckMenuBtnPos() override;
    Ref<KRButtonController> GetKRButtonController() const override { return krButtonController; }

    // --- The two columns ---

    void SetViewBtnInGrid(const Node& button);
    void SetViewBtnInGridByString(std::string_view name) override;
    void ScrollToBtnStarterPack() override;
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
    void UpdateBtnStarterPackV2() override;
    void UpdateFlavorPackButton() override;
    void UpdateDynamicOfferButton() override;
    void UpdateDynamicOfferPurchaserButton() override;
    void OnBoughtInAppEvent();
    void SetupSpecialOfferV2Button();
    void UpdateSpecialOfferV2Button();
    void UpdateSpecialOfferButton() override;
    void UpdateBtnIAPSale();
    void InvokeCheckWatchAdsBtn();
    void UpdateMenuNotePoint(bool hasMail, bool hasGemMail) override;
    void UpdateEmailRedDotTeamInvite();
    void UpdateUpgradeRedDot();
    void CheckDeliveringTime() override;
    void UpdateDailyQuestButton();
    void UpdateHappinessButton() override;
    void UpdateListEventPopupButtons() override { menuMap->InitListEventPopupButtons(); }
    void OnBoughtEvent(int eventId) { menuMap->OnBoughtEvent(eventId); }
    void CheckShowBtnAchievement() override;
    void ShowNoteIconAchi() override;
    void HideNoteIconAchi() override { iconNoteAchi->SetActive(false); }
    void CheckShowBtnEventCL() override;
    void CheckShowBtnSpin() override;
    void ShowBtnFailuePack() override { btnFailurePack->SetActive(true); }
    void ScaleBtnBook() override;
    void ScaleBtnUpgrade() override;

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
    // Where the rating lesson goes on after its notice; the rate button keeps its state.
    void CheckShowButtonRate() {}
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
    Ref<Image> blurForWin;

    Ref<UIDynamicOfferButton> uiDynamicOfferButton;
    Ref<UIDynamicOfferPurchaserButton> uiDynamicOfferPurchaserButton;
    Ref<MapButton> specialOfferV2Btn;
    Ref<UIFlavorButton> uiFlavorButton;
    Ref<HappinessButton> happinessButton;
    Ref<DailyQuestButton> dailyQuestButton;
    Ref<StoreBtnController> storeBtnCtrl;
    Ref<BtnActivityController> btnIapSale, btnStarterPackV2;
    Ref<Node> coinPackBtn;
    Ref<SpecialOfferButton> specialOfferButton;
    Ref<GemPackBtn> gemPackBtn;
    Ref<BtnWatchAd> btnWatchAds;
    Ref<Button> btnLolliPop, btnHappiness, btnStarterPack, btnAchievement, btnRate, btnFailurePack, btnSpin;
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
