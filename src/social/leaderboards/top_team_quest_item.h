#pragma once

#include "engine/engine.h"
#include "social/guild_quest/guild_quest_ranking_data.h"

// A row of the team quest's top-team rankings: place, medal, badge, name, quest score and help score, the icon of
// what the quest counts, and a highlight on the player's own team.
class TopTeamQuestItem : public Component {
    COMPONENT(TopTeamQuestItem, Component);

    // `idx` is the row's place in the shown list, from 0; `callBack` opens the team's detail.
    void Init(const GuildQuestRankingData& data, int idx, int count_by, Action callBack);
    void OnClickBtnDetail();
    // The join button leads to the team's detail too, where one joins.
    void OnClickBtnJoin();

    Ref<Image> bgMe, bgNormal;
    Ref<Image> imgTarget, imgTarget2Star;
    Ref<Text> txtName, txtScoreUi, txtScores, txtAssistUi, txtAssists, txtRank, txtMembers;
    Ref<Image> imgAvatar, imgRank, imgRankNormal, imgAssist, imgScore;
    std::vector<Sprite> medals;
    Sprite sprScoreNormal, sprScoreMe;
    Ref<Button> btnJoin, btnDetails;
    Color colorTextDefault = Color::White();
    Color colorTextMe = Color::White();

    GuildQuestRankingData data;
    int count_by = 0;
    Action callBack;

protected:
    void Awake() override;

private:
    // The outline and the shadow of a label are its effects: switched off, they have no width.
    struct Effects {
        Ref<Text> label;
        float outline = 0;
        Vec2 shadow;
    };
    void SetOutline(Effects& effect, bool on, Color color);
    void SetShadow(Effects& effect, bool on, Color color);

    Effects name_, rank_, score_, assist_;
};
