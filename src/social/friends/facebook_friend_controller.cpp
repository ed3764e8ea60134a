#include "social/friends/facebook_friend_controller.h"

#include "server/social_platform/social_platform_manager.h"
#include "social/teams/member_item_controller.h"
#include "social/teams/social_manager.h"

COMPONENT_FIELDS(FacebookFriendController, scrollView);

void FacebookFriendController::Init() {
    const FacebookManager& network = *SocialPlatformManager::Instance()->facebookManager;
    if (network.fbFriendDatas.empty()) return;
    friendDatas = network.fbFriendDatas;
    // A friend who plays shows the record the team caches hold; the others show the name the network gives.
    memberDatas.clear();
    for (const FBFriendData& entry : friendDatas) {
        std::shared_ptr<MemberData> member;
        for (const auto& [id, cached] : SocialManager::dictMemberDatas()) {
            if (cached && !entry.id.empty() && cached->username == entry.id) member = cached;
        }
        if (!member) {
            member = std::make_shared<MemberData>();
            // No account here: not 0, which a signed-out player's own row has.
            member->id = -1;
            member->name = entry.name;
            member->username = entry.id;
        }
        memberDatas.push_back(member);
    }
    const Ref<FacebookFriendController> self = this;
    scrollView->Init(int(friendDatas.size()), [self](int index) {
        if (self) self->OnGetItemByIndex(index);
    });
}

void FacebookFriendController::OnGetItemByIndex(int index) {
    if (index < 0 || index >= int(memberDatas.size()) || !memberDatas[index]) return;
    scrollView->NewItem<MemberItemController>("friend_item")->Init(memberDatas[index], index, false, false);
}
