#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

class AchievementItem;

// The list of achievements in their window, in the order of the last ranking. Its length is fixed when it opens.
class ScrollAchievement : public Singleton<ScrollAchievement> {
    COMPONENT(ScrollAchievement, Singleton<ScrollAchievement>);

    // Presses the claim button of the row that the guided tutorial points at.
    void ClickClaimItemTut();
    // Whether the row's bar has grown already in this window; the first question says no, and remembers it.
    bool CheckRunProgress(int id);
    // Builds every row in view again.
    void RefreshItems();

    Ref<RecycledList> scrollAchievement;
    int NumAchievement = 1;
    bool isHasTut = false;
    Ref<AchievementItem> itemTut;
    std::set<int> lstIdItem;

protected:
    void Start() override;

private:
    void BuildRow(int index);
};
