/*
 * Declares the shop's booster tab, meant to be used in the order Init, InitItem,
 * UpdateSalesBooster and at last Dispose.
 */
#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class BoosterItem;
class MsgIndicatorController;
class ScrollRectUtility;
class StoreController;

// The shop's booster tab, "Prefabs/UI/Store/BoosterTab".
class BoosterController : public Component {
    COMPONENT(BoosterController, Component);

    static Ref<BoosterController> Instance() { return instance; }

    void Init(Ref<StoreController> store);
    void InitItem();
    void ResetScrollView() { scrollRect->SetHorizontalPosition(0); }
    // Keeps the sale mark up to date while the tab shows.
    void UpdateSalesBooster();
    // Takes effect at the next refresh, within about 2 seconds: the rows return to full price,
    // while the saved sale and its end time stay untouched.
    void DisableSaleOff() { saleOffDisable = true; }
    void EnableSaleOff() { saleOffDisable = false; }
    // Disposes of the bubbles and empties list_msg, where BoosterNotes::HideAll would keep them
    // for reuse.
    void HideAllMsgBox();
    // Lets the items leave, and then destroys them.
    void Dispose();

    Ref<Node> currentRectTransform, scrollRectTransform, itemParent;
    Ref<ScrollView> scrollRect;
    Ref<ScrollRectUtility> scrollRectUtility;
    float time_delay_show_item = 0.025f;
    float time_delay_hide_item = 0.05f;

    Ref<StoreController> storeController;
    std::vector<Ref<BoosterItem>> listItem;
    // Filled by the rows: each adds its bubble when it creates one.
    std::vector<Ref<MsgIndicatorController>> list_msg;
    bool saleOffDisable = false;
    bool IsInit = false;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FitToScreen();
    void RefreshSale();
    void ShowSale(int type);

    static inline Ref<BoosterController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
    RoutineHandle salesRoutine;
};
