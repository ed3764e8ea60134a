#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class ItemRestaurant;

// The weekly event's screen: its three restaurants with their best players and the player's own scores, the time
// left, the boards, play, help and a first-time lesson.
class UIEvent : public UIPopWindows {
    COMPONENT(UIEvent, UIPopWindows);

    // Empty while no screen is open.
    static Ref<UIEvent> Instance() { return instance; }

    void FetchDataRuntime();
    void FocusLastRestPlayed();
    void OnClickButtonRes(int indexRes);
    void InitItemUI();
    void SetCustomHideCallBack(Action action) { customHideCallBack = std::move(action); }
    void OnClickBtnLeader();
    void OnClickBtnPlay();
    void OnClickBtnHelp();
    void OnClickBtnTutorial();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnShow() override;

    static inline int lastPlayRestIndex = 0;

    std::vector<Ref<ItemRestaurant>> listRestaurant;
    std::vector<Ref<Button>> btnRes;
    Ref<Button> btnLeader, btnPlay, btnHelp, btnTutorial;
    Ref<Text> txtTimeRemaining;
    Ref<Node> objTut, objEventInfor;
    Color textColor_Normal, textColor_Choose, textColor_Value_Normal, textColor_Value_Choose;

    int indexResChoose = 0;
    int idResChoose = 1;
    Action customHideCallBack;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowTimeLeft();
    void AskForBestPlayers();
    void Wire(const Ref<Button>& button, Action handler);

    RoutineHandle countdown_;
    static inline Ref<UIEvent> instance;
    static inline const engine::FreshStart::Keep atLaunch{lastPlayRestIndex, instance};
};
