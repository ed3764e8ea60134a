#include "social/teams/member_item_controller.h"

#include "social/teams/member_data.h"
#include "social/teams/social_resouces.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(MemberItemController, imgAvatar, txtName, txtStar, txtHelp, txtRank, objLeader, objModerator, btnItem);

void MemberItemController::Awake() {
    WireButton(btnItem, this, [this] {
        if (onClick_ && memberData) onClick_(memberData);
    });
}

void MemberItemController::Init(const std::shared_ptr<MemberData>& data, int place, bool leader, bool moderator,
                                Callback<const std::shared_ptr<MemberData>&> onClick) {
    memberData = data;
    index = place;
    onClick_ = onClick;
    if (!data) return;
    // Another player's name is shown as typed, tags and all.
    txtName->richText = false;
    txtName->SetText(data->name);
    txtStar->SetText(Strings::ToString(data->star));
    txtHelp->SetText(Strings::ToString(data->help_point()));
    txtRank->SetText(Strings::ToString(place + 1));
    objLeader->SetActive(leader);
    objModerator->SetActive(!leader && moderator);
    const Ref<Image> avatar = imgAvatar;
    SocialResouces::GetMemberAvatar(data->id, data->avatar_id, data->avatar_url, [avatar](Sprite sprite) {
        if (avatar && sprite) avatar->sprite = sprite;
    });
}
