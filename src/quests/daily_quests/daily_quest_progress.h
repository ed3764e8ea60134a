#pragma once

#include "engine/engine.h"
#include "quests/daily_quests/table_daily_quest.h"

class DailyQuestController;

// One chest on the weekly bar. A tap shows what is in it.
class DailyQuestProgress : public Component {
    COMPONENT(DailyQuestProgress, Component);

    void Init(const DailyQuestDifficulty& row, Ref<DailyQuestController> window, bool paid);
    const DailyQuestDifficulty& Row() const { return row; }

    Ref<Button> btnGift;
    Ref<Text> txtPoint;
    Ref<Image> imgMark;

protected:
    void Awake() override;

private:
    void OnClickGift();

    Ref<DailyQuestController> window;
    DailyQuestDifficulty row;
};
