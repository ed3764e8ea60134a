#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

// The day's three tasks, and the box that fills over seven days on which all three were claimed.
class ScrollDailyTask : public Singleton<ScrollDailyTask> {
    COMPONENT(ScrollDailyTask, Singleton<ScrollDailyTask>);

    static constexpr int NumDailyTask = 3;
    static constexpr int kDaysInTheBox = 7;

    void SetUIProcess();
    void InitScrollView();
    // After a new day's draw.
    void ReloadAllItem();
    // Opens the box's reward, flying from `posShow`, a moment after the seventh day.
    void CreateBoxReward(Vec2 posShow);

    Ref<Image> imgProcess;
    Ref<RecycledList> scrollDailyTask;
    bool isInitListView = false;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRow(int index);
    void OpenBox(Vec2 posShow);

    Tween boxDelay;
};
