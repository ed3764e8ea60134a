/*
 * Fills one board row: place, name, score and backgrounds first, then the avatar in one of three
 * ways. The chef gets a fixed name and picture, a cached member is shown at once, and any other
 * member stays a placeholder until Init is called again with the member in the cache.
 */
#include "social/leaderboards/leader_board_item_ctrl.h"

#include "server/login/data_login_utils.h"
#include "social/teams/member_data.h"
#include "social/teams/social_resouces.h"

COMPONENT_FIELDS(LeaderBoardItemCtrl, txtRank, txtName, txtScore, imgRank, imgAvatar, imgBG, imgBarSocre, loadIndicator,
                 sprBGMe, sprBGMember, sprBarSoreNorMe, sprBarSoreNormal);

void LeaderBoardItemCtrl::Init(const std::shared_ptr<MemberData>& data, int idx) {
    if (!data) return;
    // Names are the players' own words: no markup.
    txtName->richText = false;
    txtRank->SetText(Strings::ToString(idx + 1));
    txtName->SetText(data->name);
    txtScore->SetText(Strings::ToString(data->score));
    imgRank->SetActive(idx < 1);
    const bool me = data->id == DataLoginUtils::SyncUserId();
    imgBG->sprite = me ? sprBGMe : sprBGMember;
    imgBarSocre->sprite = me ? sprBarSoreNorMe : sprBarSoreNormal;

    const Ref<Image> avatar = imgAvatar;
    if (data->id == -1) {
        // The picture comes through a callback, which holds the image alone and tests it before
        // use.
        SocialResouces::GetMemberAvatar(1, 1, "", [avatar](Sprite sprite) {
            if (!avatar) return;
            avatar->sprite = sprite;
            avatar->SetActive(true);
        });
        txtName->SetText("Chef");
        loadIndicator->SetActive(false);
        return;
    }
    if (SocialResouces::ShowCachedMember(data->id, txtName, imgAvatar)) {
        loadIndicator->SetActive(false);
        imgAvatar->SetActive(true);
        return;
    }
    // Replaces the name written above until the member is cached.
    txtName->SetText("...");
    loadIndicator->SetActive(true);
    imgAvatar->SetActive(false);
}
