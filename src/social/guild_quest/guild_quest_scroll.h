#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_ranking_data.h"

class GuildQuestController;

// The league board of the team quest's page, in a recycled list whose rows are made from the templates
// "leader_padding", "leader_title" and "leader_item". A drag or a touch on it hides the page's reward bubble.
class GuildQuestScroll : public Component {
    COMPONENT(GuildQuestScroll, Component);

    void Init(const std::optional<GuildQuestRows>& rows, Ref<GuildQuestController> tab);
    void InitOrReloadScrollView();
    void HideRewardBubble();
    // Puts the list item of that index at the top.
    void MoveToItem(int index);

    Ref<RecycledList> scrollView;
    GuildQuestRows currentRankingData;
    Ref<GuildQuestController> controller;
    bool initScrollView = false;

protected:
    virtual int ItemCount() const = 0;
    virtual void OnGetItemByIndex(int index) = 0;
    void BuildItem(const char* templateName, const std::shared_ptr<GuildQuestRankingData>& row);

private:
    bool watching_ = false;
};

// The running or waiting quest's board: a padding item before and after the teams.
class GuildQuestScrollCurrent : public GuildQuestScroll {
    COMPONENT(GuildQuestScrollCurrent, GuildQuestScroll);

protected:
    int ItemCount() const override;
    void OnGetItemByIndex(int index) override;
};

// The ended quest's results, grouped by league, with a padding item after them.
class GuildQuestScrollEnd : public GuildQuestScroll {
    COMPONENT(GuildQuestScrollEnd, GuildQuestScroll);

protected:
    int ItemCount() const override;
    void OnGetItemByIndex(int index) override;
};
