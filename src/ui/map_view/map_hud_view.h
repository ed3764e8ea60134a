#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class BottomUI;
class BtnSocialController;
class KRButtonController;
class StarterPackBtn;
class WorldTourButton;

// What the features ask of the panels of buttons around the world map. The map's `WorldMapUIController` answers, and
// is the one instance while it lives, so that a feature reaches the panels without knowing the map; an empty
// `Instance()` means no map on screen.
class MapHudView : public Singleton<MapHudView> {
public:
    // Stands in for a countdown during its last hour.
    static constexpr const char* KeyMultiHurryUp = "GamePlay/level_time_close_text";

    // --- The frame ---

    // `onShown` runs once: when the panels are back, or at once if they never left.
    virtual void ShowCanvas(Action onShown = {}) = 0;
    virtual void TurnOnBlurInCanvasMap() = 0;
    virtual void OnWinClose() = 0;
    virtual void CheckShowBtnNext(bool shown) = 0;
    virtual void CheckShowBtnPrevious(bool shown) = 0;
    virtual void OnClickBtnPrevious() = 0;
    // A level without data opens nothing, and never calls `onHide`.
    virtual void OnClickBtnLevel(int restId, int level, int tier, Action onHide = {}) = 0;
    virtual void CheckMenuBtnPos() = 0;
    virtual Ref<KRButtonController> GetKRButtonController() const = 0;

    // --- The two columns ---

    virtual void SetViewBtnInGridByString(std::string_view name) = 0;
    virtual void ScrollToBtnStarterPack() = 0;

    // --- Refreshing the buttons ---

    virtual void UpdateBtnStarterPackV2() = 0;
    virtual void UpdateFlavorPackButton() = 0;
    virtual void UpdateDynamicOfferButton() = 0;
    virtual void UpdateDynamicOfferPurchaserButton() = 0;
    virtual void UpdateSpecialOfferButton() = 0;
    virtual void UpdateMenuNotePoint(bool hasMail, bool hasGemMail) = 0;
    virtual void CheckDeliveringTime() = 0;
    virtual void UpdateHappinessButton() = 0;
    virtual void UpdateListEventPopupButtons() = 0;
    virtual void CheckShowBtnAchievement() = 0;
    virtual void ShowNoteIconAchi() = 0;
    virtual void HideNoteIconAchi() = 0;
    virtual void CheckShowBtnEventCL() = 0;
    virtual void CheckShowBtnSpin() = 0;
    virtual void ShowBtnFailuePack() = 0;
    virtual void ScaleBtnBook() = 0;
    virtual void ScaleBtnUpgrade() = 0;

    // The panels' buttons that the features press, or fly to, or refresh; the map's template sets them.
    Ref<BottomUI> uibottom;
    Ref<WorldTourButton> worldTourButton;
    Ref<BtnSocialController> btnSocialController;
    Ref<StarterPackBtn> starterPackBtn;
    Ref<Button> btnUpgrade, btnBook;
};
