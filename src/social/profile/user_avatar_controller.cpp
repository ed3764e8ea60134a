/*
 * Fills the avatar grid and keeps track of the chosen picture. The grid makes one item for each
 * table row on offer; a tap makes the item mark itself and report to the grid, which unmarks the
 * others. Nothing is saved here: selectedAvatarItem holds the choice until the profile window
 * reads it on confirming. initFaceBookAvatar is shared by both ways of adding the social picture,
 * so that it is added once.
 */
#include "social/profile/user_avatar_controller.h"

#include "data/config/game_config_manager.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_resouces.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(UserAvatarItemController, btnChoose, imgAvatar, imgCheck, imgFB);
COMPONENT_FIELDS(UserAvatarController, userAvatarItem, scrollAvatars);

namespace {

constexpr int kFacebookLogin = 1;

}  // namespace

void UserAvatarItemController::Start() {
    btnChoose->onClick.Add(this, &UserAvatarItemController::OnClickBtnChoose);
}

void UserAvatarItemController::Init(Ref<UserAvatarController> owner, const UserAvatarData& data) {
    controller = owner;
    datas = data;
    const bool social =
        data.id == UserAvatarController::SOCIAL_AVATAR_ID || data.id == UserAvatarController::HIDDEN_AVATAR_ID;
    imgFB->SetActive(social);
    if (!social) {
        imgAvatar->sprite = SocialResouces::GetProfileAvatarSprite(data.icon);
        return;
    }
    // The picture may arrive after the item is gone, so the callback holds the image itself and
    // checks it before use.
    const Ref<Image> image = imgAvatar;
    SocialResouces::LoadFaceBookOrGoogleAvatar(DataLoginUtils::SyncUserId(), DataManager::m_DataSocial()->avatarUrl(),
                                               [image](Sprite sprite) {
                                                   if (image) image->sprite = sprite;
                                               });
}

void UserAvatarItemController::Select() {
    // The item marks itself, since OnSelect only clears the marks of items with another id.
    imgCheck->SetActive(true);
    if (controller) controller->OnSelect(this);
}

void UserAvatarItemController::Deselect() {
    imgCheck->SetActive(false);
}

Ref<Node> UserAvatarController::Content() const {
    // A scroll view without a content node takes the rows directly.
    return scrollAvatars->content ? scrollAvatars->content : Ref<Node>(&scrollAvatars->node());
}

Ref<UserAvatarItemController> UserAvatarController::CreateAvatarItem() {
    const Ref<Node> row = Templates::Instantiate(userAvatarItem, Content());
    UIUtils::Reset(row);
    return row->GetComponent<UserAvatarItemController>();
}

void UserAvatarController::InitScrollView() {
    const auto& table = GameConfigManager::Instance()->tableUserAvatar;
    if (!table) return;
    const bool facebook = DataLoginUtils::SyncLoginType() == kFacebookLogin;
    for (const UserAvatarData& data : table->config) {
        if (data.id == HIDDEN_AVATAR_ID || (data.id == SOCIAL_AVATAR_ID && !facebook)) continue;
        // Tells InitFacebookAvatar, which a later login event may call, that the social picture is
        // already in the grid.
        if (data.id == SOCIAL_AVATAR_ID) initFaceBookAvatar = true;
        const auto item = CreateAvatarItem();
        if (!item) continue;
        item->Init(this, data);
        item->Deselect();
        userAvatarItemControllers.push_back(item);
    }
    const int chosen = DataManager::m_DataSocial()->avatarId();
    for (const auto& item : userAvatarItemControllers) {
        if (item && item->datas.id == chosen) return item->Select();
    }
    // The stored avatar may not be on offer: with id -1 saved and a device login, that row was
    // skipped above, and the first item is selected instead.
    if (!userAvatarItemControllers.empty() && userAvatarItemControllers.front()) {
        userAvatarItemControllers.front()->Select();
    }
}

void UserAvatarController::InitFacebookAvatar(bool firstLoginCloud) {
    if (initFaceBookAvatar || DataLoginUtils::SyncLoginType() != kFacebookLogin) return;
    const auto& table = GameConfigManager::Instance()->tableUserAvatar;
    const UserAvatarData* data = table ? table->GetUserAvatarData(SOCIAL_AVATAR_ID) : nullptr;
    if (!data) return;
    initFaceBookAvatar = true;
    const auto item = CreateAvatarItem();
    if (!item) return;
    item->Init(this, *data);
    // The item comes first on screen but last in the list, so the list's order isn't the order
    // shown.
    item->node().SetSiblingIndex(0);
    userAvatarItemControllers.push_back(item);
    // After a first cloud login the new picture is selected at once. Otherwise the saved avatar
    // wins, and the new picture is selected only when no item has the saved id.
    if (!firstLoginCloud) {
        const int chosen = DataManager::m_DataSocial()->avatarId();
        for (const auto& other : userAvatarItemControllers) {
            if (other && other->datas.id == chosen) return other->Select();
        }
    }
    item->Select();
}

void UserAvatarController::OnSelect(Ref<UserAvatarItemController> item) {
    if (!item) return;
    selectedAvatarItem = item;
    for (const auto& other : userAvatarItemControllers) {
        // Items are compared by id, not by identity, so the avatar ids in the table need to be
        // distinct.
        if (other && other->datas.id != item->datas.id) other->Deselect();
    }
}
