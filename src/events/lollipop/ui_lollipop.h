#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "events/lollipop/table_lollipop.h"
#include "ui/popups/ui_pop_windows.h"

// The generator's window: its level, what each collection gives, the wait, the collection for gems, the upgrade.
class UILollipop : public UIPopWindows {
    COMPONENT(UILollipop, UIPopWindows);

    // A quantity of -1 collects what the generator's level gives. No capacity is checked here.
    void OnClickButtonCollect(bool isTutorial = false, int collectQty = -1);
    void OnClickBtnCollectCheckCapacity(Action onReceive, bool collectByGem);
    void OnClickButtonUpgrade();
    void SetData(bool updateWithAnim);
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnShow() override;

    static Ref<UILollipop> Instance();

    Ref<Node> upgradeAbleRoot, maxRoot, levelObj, progressStart, progressEnd, timerRoot;
    Ref<Text> txtUpgradeCost, txtNextQty, txtMaxQty, txtLevel, txtYouHave, txtCurrentQty, txtGetTime, txtTime,
        txtCollectByGemCost;
    Ref<Image> progressFillAmount;
    Ref<Button> btnUpgrade, btnCollect, btnCollectByGem;
    DateTime timeCountDown;
    int totalTime = 0;
    int costSpeedUp = 200;
    const LollipopConfigure* lollipopConfigure = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Collect(int quantity, bool byGem);
    void RefreshYouHave();
    void RefreshButtons();
    // False once the wait is over.
    bool OnCountDownTime();

    RoutineHandle countdown;
    static inline Ref<UILollipop> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
