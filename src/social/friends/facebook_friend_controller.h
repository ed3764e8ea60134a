#pragma once

#include "server/social_platform/facebook_manager.h"
#include "social/teams/member_data.h"
#include "ui/popups/ui_pop_windows.h"

// Everyone on the player's social network friend list, whether they play or not, as team rows.
class FacebookFriendController : public UIPopWindows {
    COMPONENT(FacebookFriendController, UIPopWindows);

public:
    // Nothing in the game opens it, so it stands outside the catalogue of windows.
    static constexpr char kTemplate[] = "Prefabs/UI/Map/social/UINetworkFriend";

    using UIPopWindows::Init;
    // Takes the network's friends as they were last fetched; nothing to do before a fetch has brought one.
    void Init();
    void OnGetItemByIndex(int index);

    Ref<RecycledList> scrollView;
    std::vector<FBFriendData> friendDatas;
    std::vector<std::shared_ptr<MemberData>> memberDatas;
};
