/*
 * Fills one row from a MemberData: score and place first, then the coin, then the name and avatar.
 * The last step takes one of four routes: the player, the chef under the id -1, a member already
 * in the cache, or a loading look. The atlas and avatar callbacks hold references to the widgets
 * and test them first, since the row may be gone when they run.
 */
#include "social/leaderboards/level_leader_board_item.h"

#include "content/bundles/resource_manager.h"
#include "level/play/gameplay_manager.h"
#include "server/login/data_login_utils.h"
#include "social/teams/member_data.h"
#include "social/teams/social_resouces.h"

COMPONENT_FIELDS(LevelLeaderBoardItem, txtRank, txtName, txtScore, imgRank, imgRankTop, scoreBar, imgBarScore,
                 imgAvatar, avatarRoot, imgCoin, imgBG, loadIndicator, sprChefAvatar, sprBGYellow, sprBGNormal,
                 sprScoreMe, sprScoreNormal);

void LevelLeaderBoardItem::Init(const std::shared_ptr<MemberData>& memberData, int idx, int idRest) {
    data = memberData;
    if (!data) return;
    // Names are chosen by players, so any markup in them is shown as plain text.
    txtName->richText = false;
    imgCoin->SetActive(false);
    if (data->score == -1) {
        txtScore->SetText("N/A");
        txtRank->SetText("N/A");
    } else {
        txtScore->SetText(Strings::ToString(data->score));
        txtRank->SetText(Strings::ToString(idx + 1));
    }
    // Index 0 gets the top badge; a pinned row without a place has -1 and gets the ordinary one.
    imgRankTop->SetActive(idx == 0);
    imgRank->SetActive(idx != 0);

    const int restaurant = idRest == -1 ? Gameplay::GameplayManager::CurrentRestaurant : idRest;
    const Ref<Image> coin = imgCoin;
    ResourceManager::LoadCommonAtlas([coin, restaurant](Atlas atlas) {
        if (!coin || !atlas) return;
        if (Sprite sprite = atlas.GetSprite(Format("coin{}", restaurant))) coin->sprite = sprite;
    });

    const Ref<Image> avatar = imgAvatar;
    const Ref<Node> root = avatarRoot;
    const Ref<Node> loading = loadIndicator;
    // The player's name and picture come from the login data and the own profile, so this row does
    // not wait for the member cache.
    if (data->id == DataLoginUtils::SyncUserId()) {
        imgBG->sprite = sprBGYellow;
        scoreBar->SetActive(true);
        imgBarScore->sprite = sprScoreMe;
        txtName->SetText(DataLoginUtils::SyncFullName());
        SocialResouces::GetMyProfileAvatar([avatar, root, loading](Sprite sprite) {
            if (!avatar) return;
            if (root) root->SetActive(true);
            if (loading) loading->SetActive(false);
            avatar->sprite = sprite;
        });
        return;
    }
    imgBG->sprite = sprBGNormal;
    imgBarScore->sprite = sprScoreNormal;
    if (data->id == -1) {
        avatarRoot->SetActive(true);
        imgAvatar->sprite = sprChefAvatar;
        txtName->SetText("Chef");
        loadIndicator->SetActive(false);
        return;
    }
    if (SocialResouces::ShowCachedMember(data->id, txtName, imgAvatar)) {
        avatarRoot->SetActive(true);
        loadIndicator->SetActive(false);
        return;
    }
    // Stays until the member's data is in the cache and the board calls Init again, which then
    // takes the cached route above.
    txtName->SetText("...");
    avatarRoot->SetActive(false);
    loadIndicator->SetActive(true);
}
