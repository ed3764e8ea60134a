#pragma once

#include "engine/engine.h"

struct MemberData;

// A member row of the team lists: place with its medal, picture, name, the owner's and moderators' marks, stars or,
// while a team quest runs, the member's points in it, and help given; the player's own row stands out.
class MemberItemController : public Component {
    COMPONENT(MemberItemController, Component);

    // `rank` is the row's place in the list, from 0.
    void Init(const std::shared_ptr<MemberData>& data, int rank, bool leader, bool moderator);
    void SetClickAction(Action action) { onClickCallBack = std::move(action); }

    Ref<Text> txtRank, txtName, txtLeader, txtHelpPoints, txtStars, txtScoreEvent;
    Ref<Image> imgBG, imgLeader, imgRank, imgAssist, imgScore, imgStar, imgTarget, imgTarget2Star;
    Ref<Node> moderatorBanner, scoreEventRoot, starRoot;
    Ref<Button> btnAction;
    std::vector<Sprite> medals;
    Sprite sprBgNormal, sprBgMe, sprScoreNormal, sprScoreMe;
    Color colorScoreNomal = Color::White();
    Color colorScoreMe = Color::White();

    std::shared_ptr<MemberData> memberData;
    Action onClickCallBack;

protected:
    void Awake() override;

private:
    // A label's outline and shadow, as laid out, so that they can be switched off and on again.
    struct Effects {
        Ref<Text> label;
        float outline = 0;
        Vec2 shadow;
    };
    static void SetEffects(Effects& effect, bool on, Color color);
    void DrawQuestScore(int rank);

    Effects name_, leader_, rank_, score_, assist_, star_;
};
