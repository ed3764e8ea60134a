#pragma once

#include "engine/core/fresh_start.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "ui/popups/ui_pop_windows.h"

// A member of the team in the member board: place with medal, name, avatar and points in the quest.
class GuildQuestMemberItem : public Component {
    COMPONENT(GuildQuestMemberItem, Component);

    void Init(const std::shared_ptr<GuildQuestRankingData>& row, int index);
    void PlayAnimCount(int fromScore, Action done = {});

    Ref<Text> txtRank, txtRank2;
    Ref<Image> imgRank;
    std::vector<Sprite> medals;
    Ref<Node> imgRankNormal;
    Ref<Text> txtName, txtScore;
    Ref<Image> imgAvatar;
    std::shared_ptr<GuildQuestRankingData> data;
};

// The team's members by their points in the quest, where the player's own row lifts out of its old place, the list
// scrolls, and the row settles at its new place with a rising "+N".
class UIGuildQuestMember : public UIPopWindows {
    COMPONENT(UIGuildQuestMember, UIPopWindows);

    static Ref<UIGuildQuestMember> Instance() { return instance_; }

    using UIPopWindows::Init;
    void Init(const GuildQuestRows& rows, bool playRankUp);
    void InitOrReloadScrollView();
    void RunAnim();
    void PlayAnimRankUp(int gain, Action done);
    void LockUi();
    void UnLockUi();
    void OnClickBtnComplete();

    Ref<RecycledList> scrollView;
    Ref<Scrollbar> scrollbar;
    Ref<Node> rankUp;
    Ref<Text> txtRankUp;
    Ref<Image> imgArrow;
    Ref<Button> btnComplete;
    Ref<Node> imgLock;
    GuildQuestRows currentRankingData;
    int totalItem = 10;
    int startIndex = 0;
    int endIndex = 0;
    float timeMoveUp = 1;
    int numberItemVisible = 5;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildRow(int index);

    Tween sequence_;
    static inline Ref<UIGuildQuestMember> instance_;
    static inline const engine::FreshStart::Keep atLaunch{instance_};
};
