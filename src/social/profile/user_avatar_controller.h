#pragma once

#include "engine/engine.h"
#include "social/profile/table_user_avatar.h"

class UserAvatarController;

// One avatar of the choice grid.
class UserAvatarItemController : public Component {
    COMPONENT(UserAvatarItemController, Component);

    void Init(Ref<UserAvatarController> owner, const UserAvatarData& data);
    void Select();
    void Deselect();
    void OnClickBtnChoose() { Select(); }
    void UpdateUi() {}

    Ref<Button> btnChoose;
    Ref<Image> imgAvatar, imgCheck, imgFB;
    UserAvatarData datas;
    Ref<UserAvatarController> controller;

protected:
    void Start() override;
};

// The grid of avatars in the profile window. The social account's own picture (id -1) is offered only after a login
// with the social network; id -2 never.
class UserAvatarController : public Component {
    COMPONENT(UserAvatarController, Component);

    static constexpr int SOCIAL_AVATAR_ID = -1;
    static constexpr int HIDDEN_AVATAR_ID = -2;

    void Init() { InitScrollView(); }
    void InitFacebookAvatar(bool firstLoginCloud);
    void OnSelect(Ref<UserAvatarItemController> item);
    Ref<UserAvatarItemController> CreateAvatarItem();

    std::string userAvatarItem;
    Ref<ScrollView> scrollAvatars;
    Ref<UserAvatarItemController> selectedAvatarItem;
    std::vector<Ref<UserAvatarItemController>> userAvatarItemControllers;
    bool initFaceBookAvatar = false;

private:
    void InitScrollView();
    Ref<Node> Content() const;
};
