#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/ui/book_view.h"
#include "ui/popups/ui_pop_windows.h"

namespace EventCT {
class MsgRewardInfor;
}
struct GameRewardItem;

namespace EventCL {
struct EventData;
}
class PageInforIngredient;

// The recipe book: a double page for each event, its final dish on the left and its ingredients on the right, and a
// coming-soon page after the last. Opened for the first time for an event, it must turn to the event before it
// closes.
class UIRecipes : public UIPopWindows, public PressHandler {
    COMPONENT(UIRecipes, UIPopWindows);

    // The open book, or empty.
    static Ref<UIRecipes> Instance() { return instance; }

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnPointerDown(const Pointer&) override { HideRewardInfor(); }

    void InitPage();
    void CheckShowBtnStart();
    void OnClickBtnStart();
    void OnClickBtnHelp();
    void ResetForceShow() { forceShow = false; }
    void ShowRewarBox(Vec2 worldPosition, const std::vector<GameRewardItem>& rewards);
    void ShowRewarBoxAll(Vec2 worldPosition, const std::vector<GameRewardItem>& rewards);
    void HideRewardInfor();
    void ShowTut(Action onTouch);
    void HideTut();
    void ShowPreventTouch();
    void HidePreventTouch();
    void ShowPreventTouchDark();
    void HidePreventTouchDark();
    int CurrentPaper() const;

    Ref<Node> panelTime;
    Ref<Text> txtTimeRemain;
    std::vector<Ref<Node>> pageInforFoods;
    Ref<Node> pageInforIngredient, pageComingSoon;
    Ref<Node> tutCook;
    Ref<Button> btnTut;
    Ref<Node> bookInfor, preventTouch, preventTouchDark, cookAnchor;
    Ref<Button> btnStart, btnHelp;
    Ref<BookView> book;
    Ref<EventCT::MsgRewardInfor> msgReward, msgRewardAll;

    int totalPage = 0;
    bool forceShow = false;
    Ref<PageInforIngredient> currentPageIngredient;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void AddPaper(int row);
    void Tick();
    void ShowBubble(Ref<EventCT::MsgRewardInfor> shown, Ref<EventCT::MsgRewardInfor> other, Vec2 position,
                    const std::vector<GameRewardItem>& rewards);

    const EventCL::EventData* currentEvent = nullptr;
    RoutineHandle countdown_;
    Vec2 lastPositon;

    static inline Ref<UIRecipes> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
