/*
 * Fills the team's score panel for the level just played. Enabling the panel copies the level and
 * the coins from the gameplay state, starting it sends them off, and the reply is stored and drawn
 * through a recycled list. Each row fetches its member by index from the panel's singleton instead
 * of being handed the data.
 */
#include "social/leaderboards/high_score_team_manager.h"

#include "level/play/gameplay_manager.h"
#include "server/login/data_login_utils.h"
#include "social/leaderboards/leader_board_manager.h"
#include "social/teams/member_data.h"
#include "social/teams/social_manager.h"

using Gameplay::GameplayManager;

COMPONENT_FIELDS(HighScoreTeamManager, scrollScore);
COMPONENT_FIELDS(ScoreItem, txtPlayerName, txtScore, txtRank, imgRank, imgAvatar, imgBg, sprRankNo1, sprRankNormal,
                 bgNormal, bgActive);

// `InitScrollView` sends these copies, so they have to be set before `Start` runs.
void HighScoreTeamManager::OnEnable() {
    level = GameplayManager::CurrentLevel;
    idRes = GameplayManager::CurrentRestaurant;
    tier = GameplayManager::CurrentClass;
    score = GameplayManager::Coin;
}

void HighScoreTeamManager::Start() {
    InitScrollView();
}

void HighScoreTeamManager::InitScrollView() {
    const Ref<HighScoreTeamManager> self = this;
    APIHighScoreManager::GetTeamHighScore(idRes, tier, level, score, [self](const std::shared_ptr<MemberList>& rows) {
        if (!self || !rows) return;
        // The list and its count are stored before the reload, because building a row reads both
        // back.
        self->ListTeamMember = *rows;
        self->numberPlayer = static_cast<int>(rows->size());
        if (!self->scrollScore) return;
        self->scrollScore->Reload(self->numberPlayer, [self](int index) {
            if (self) self->OnGetItemByIndex(index);
        });
    });
}

void HighScoreTeamManager::OnGetItemByIndex(int index) {
    if (index < 0 || index >= numberPlayer) return;
    if (const auto row = scrollScore->NewItem<ScoreItem>("ScoreItem")) row->InitData(index);
}

void ScoreItem::InitData(int indexItem) {
    // The row looks the panel up again, so a missing panel or an index past the list leaves the
    // row as it was.
    const Ref<HighScoreTeamManager> board = HighScoreTeamManager::Instance();
    if (!board || indexItem < 0 || indexItem >= static_cast<int>(board->ListTeamMember.size())) return;
    memberData = board->ListTeamMember[indexItem];
    // Rank comes from the position alone: index 0 is rank 1 and gets `sprRankNo1`, index 1 is rank
    // 2 and gets `sprRankNormal`. The rows must therefore arrive already sorted.
    ranking = indexItem + 1;
    InitUIData();
}

void ScoreItem::InitUIData() {
    if (!memberData) return;
    // Player names are free text; with rich text off, markup in a name is shown as typed.
    txtPlayerName->richText = false;
    txtPlayerName->SetText(memberData->name);
    txtScore->SetText(Strings::ToString(memberData->score));
    txtRank->SetText(Strings::ToString(ranking));
    imgRank->sprite = ranking == 1 ? sprRankNo1 : sprRankNormal;
    // The callback holds the image itself and checks that it still exists when the sprite comes.
    const Ref<Image> avatar = imgAvatar;
    SocialManager::GetMemberAvatar(memberData->id, memberData->avatar_id, memberData->avatar_url,
                                   [avatar](Sprite sprite) {
                                       if (avatar) avatar->sprite = sprite;
                                   });
    imgBg->sprite = memberData->id == DataLoginUtils::SyncUserId() ? bgActive : bgNormal;
}
