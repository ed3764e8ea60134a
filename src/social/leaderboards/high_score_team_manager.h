#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton.h"

struct MemberData;

// Ranks the best coins of the player's team mates on the level just played, the coins just earned merged in as the
// player's. The board is loaded once, when the panel is first shown.
class HighScoreTeamManager : public Singleton<HighScoreTeamManager> {
    COMPONENT(HighScoreTeamManager, Singleton<HighScoreTeamManager>);

    void InitScrollView();
    void OnGetItemByIndex(int index);

    int level = 0;
    int idRes = 0;
    int tier = 0;
    int score = 0;
    std::vector<std::shared_ptr<MemberData>> ListTeamMember;
    int numberPlayer = 0;
    Ref<RecycledList> scrollScore;

protected:
    void OnEnable() override;
    void Start() override;
};

// A row of the team's board.
class ScoreItem : public Component {
    COMPONENT(ScoreItem, Component);

    // Takes row `indexItem` of the panel's board.
    void InitData(int indexItem);
    void InitUIData();

    std::shared_ptr<MemberData> memberData;
    int ranking = 0;
    Ref<Text> txtPlayerName;
    Ref<Text> txtScore;
    Ref<Text> txtRank;
    Ref<Image> imgRank;
    Ref<Image> imgAvatar;
    Ref<Image> imgBg;
    Sprite sprRankNo1;
    Sprite sprRankNormal;
    Sprite bgNormal;
    Sprite bgActive;
};
