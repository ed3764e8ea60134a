#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "events/daily_bonus/table_daily_bonus.h"

// The choice after a missed day: start the calendar over, or keep its count for gems.
class DailyBonusMissOut : public Component {
    COMPONENT(DailyBonusMissOut, Component);

    void Init(const DailyBonusData& row, Action startOver, Action saveProgress);
    void OnClickBtnStartOver();
    void OnClickBtnSave();

    Ref<Button> btnStartOver, btnSave;
    Ref<Text> txtPrice;
    Action startOverCallBack, saveProgressCallBack;
    DailyBonusData data;

protected:
    void Start() override;
};
