#pragma once

#include "engine/engine.h"

struct MemberData;

// A member row of the team lists: picture, name, stars, help given, and the marks of the owner and moderators.
class MemberItemController : public Component {
    COMPONENT(MemberItemController, Component);

    void Init(const std::shared_ptr<MemberData>& data, int index, bool leader, bool moderator,
              Callback<const std::shared_ptr<MemberData>&> onClick = nullptr);

    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtStar;
    Ref<Text> txtHelp;
    Ref<Text> txtRank;
    Ref<Node> objLeader;
    Ref<Node> objModerator;
    Ref<Button> btnItem;

    std::shared_ptr<MemberData> memberData;
    int index = 0;

protected:
    void Awake() override;

private:
    Callback<const std::shared_ptr<MemberData>&> onClick_;
};
