#pragma once

#include "engine/engine.h"
#include "engine/render/text.h"
#include "events/daily_bonus/table_daily_bonus.h"

// The same choice for a seventh day. No rule of the calendar reports such a day, so nothing opens it yet.
class DailyBonusSaveLastDay : public Component {
    COMPONENT(DailyBonusSaveLastDay, Component);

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
