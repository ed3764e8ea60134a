/*
 * Fills the chat rows for text, stickers, team notices and join requests, and holds the helpers
 * that other kinds of row share. Init stores the line and calls the row's UpdateUi, which copies
 * the line into the labels and images. ResizeContent then fits bubble and row to the text, so it
 * has to run after the text is set. Join requests also send an answer: their two buttons post an
 * accept or a reject to the server.
 */
#include "social/chat/message_item_base.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/time/time_utils.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/chat/table_social_sticker.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_requests.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(MessageItemBase, rect);
COMPONENT_FIELDS(MessageChatItem, txtName, txtMsg, txtTime, imgAvatar, imgMsg);
COMPONENT_FIELDS(MessageStickerItem, txtSender, txtMsg, imgSticker, skeletonSticker, imgAvatar, imgMsg);
COMPONENT_FIELDS(MessageNoticeItem, txtMsg, imgMsg);
COMPONENT_FIELDS(MessageGreenItem);
COMPONENT_FIELDS(MessageYellowItem);
COMPONENT_FIELDS(MessageRedItem);
COMPONENT_FIELDS(MessageModeratorItem);
COMPONENT_FIELDS(MessageUpgradeItem, txtMsg);
COMPONENT_FIELDS(MessageJoinItem, txtMsg, btnAccept, btnReject);

namespace {

// Reads a whole number from rest_id and gives nothing if the field is absent or of another type.
// Unreadable JSON raises JsonError, which the caller has to catch.
std::optional<int> RestaurantOf(const std::string& dataExt) {
    const Json ext = Json::Parse(dataExt);
    if (!ext.IsObject() || !ext.Has("rest_id") || !ext["rest_id"].IsNumber()) return std::nullopt;
    return ext["rest_id"].AsInt();
}

}  // namespace

// UpdateUi runs only with a line present, which is why the overrides read data unchecked. Whoever
// calls UpdateUi directly must make sure of the same. A null line leaves the row's old content on
// screen.
void MessageItemBase::Init(const std::shared_ptr<MessageData>& line) {
    data = line;
    if (data) UpdateUi();
}

// A row without a line counts as expired. The rest is measured in whole seconds against server
// time, so a line with less than a second left has already run out.
bool MessageItemBase::IsExpiredMsg() {
    return !data || (data->GetExpiredTime() - TimeUtils::GetStableServerTime()).WholeSeconds() <= 0;
}

// Needs a line, unlike IsOwnLine, which answers false without one.
std::string MessageItemBase::SenderName() const {
    return data->fullname.empty() ? Terms::Translate("Social/member_unnamed") : data->fullname;
}

bool MessageItemBase::IsOwnLine() const {
    return data && data->user_id == DataLoginUtils::SyncUserId();
}

void MessageItemBase::SetPlainText(const Ref<Text>& label, const std::string& text) {
    if (!label) return;
    label->richText = false;
    label->SetText(text);
}

void MessageItemBase::LoadAvatar(const Ref<Image>& image) const {
    if (!image || !data) return;
    // The picture may come after the row is destroyed, so the callback holds the image alone and
    // tests it. Without a sprite the image keeps what it showed.
    SocialResouces::GetMemberAvatar(data->user_id, data->avatar_id, data->avatar_url, [image](Sprite sprite) {
        if (image && sprite) image->sprite = sprite;
    });
}

// Widths stay as they are and only heights change. A text 80 high with a margin of 50 gives a
// label of 80, and a bubble and row of 130 each.
void MessageItemBase::FitBubble(const Ref<Text>& label, const Ref<Node>& bubble, float margin) const {
    if (!label || !bubble) return;
    const float text = label->PreferredHeight();
    label->node().SetSize({label->node().Size().x, text});
    const float height = text + margin;
    bubble->SetSize({bubble->Size().x, height});
    node().SetSize({node().Size().x, height});
}

// --- Text ---

void MessageChatItem::UpdateUi() {
    SetPlainText(txtName, data->fullname);
    SetPlainText(txtMsg, data->msg);
    // A time that does not match this format is replaced by the current time, so the line reads as
    // just sent.
    const DateTime sent = DateTime::TryParseExact(data->time_request, "yyyy/MM/dd HH:mm:ss").value_or(DateTime::Now());
    if (txtTime) txtTime->SetText(GameUtils::TimeAgo2(sent));
    LoadAvatar(imgAvatar);
}

void MessageChatItem::ResizeContent() {
    // A row without a bubble image keeps its size.
    if (imgMsg) FitBubble(txtMsg, imgMsg->node(), 50);
}

// --- Sticker ---

void MessageStickerItem::UpdateUi() {
    SetPlainText(txtMsg, data->msg);
    // The text is filled in but hidden; HideSticker brings it back when the sticker cannot be
    // shown.
    txtMsg->SetActive(false);
    SetPlainText(txtSender, data->fullname);
    LoadAvatar(imgAvatar);

    // Points into the config table, not at a copy: both loops go by reference, so the pointer
    // still holds after them.
    const SocialSticker* sticker = nullptr;
    for (const SocialStickerCate& category : GameConfigManager::Instance()->tableSocialSticker->config) {
        // A sticker is found by category and id together, so the same id in another category does
        // not match.
        if (category.id != data->sticker_cate) continue;
        for (const SocialSticker& item : category.items) {
            if (item.id == data->sticker_id) sticker = &item;
        }
    }
    if (!sticker) return HideSticker();
    // Picture and animation take the same place, whichever of the two is shown below.
    imgSticker->node().SetAnchoredPosition({sticker->pos_x, sticker->pos_y});
    skeletonSticker->node().SetAnchoredPosition({sticker->pos_x, sticker->pos_y});
    if (sticker->type == STICKER_TYPE::IMAGE) {
        const Sprite sprite = ResourceManager::LoadChatStickerSprite(sticker->resource);
        // Checked before the objects are switched, so a missing picture falls back to the text and
        // not to an empty row.
        if (!sprite) return HideSticker();
        skeletonSticker->SetActive(false);
        imgSticker->SetActive(true);
        imgSticker->sprite = sprite;
        return;
    }
    const SkeletonDataAsset asset = ResourceManager::LoadChatStickerSkeleton(sticker->resource);
    if (!asset) return HideSticker();
    imgSticker->SetActive(false);
    skeletonSticker->SetActive(true);
    skeletonSticker->node().SetLocalScale(sticker->scale);
    skeletonSticker->SetData(asset.name);
    skeletonSticker->animation = sticker->anim_name;
    skeletonSticker->loop = true;
    // Comes last, once the data, the animation's name and the loop flag are set.
    skeletonSticker->Initialize(true);
}

// Both graphics go off, because a reused row may still show the sticker of its previous line.
void MessageStickerItem::HideSticker() {
    imgSticker->SetActive(false);
    skeletonSticker->SetActive(false);
    txtMsg->SetActive(true);
}

// --- Notices ---

void MessageNoticeItem::UpdateUi() {
    SetPlainText(txtMsg, data->msg);
}

void MessageNoticeItem::ResizeContent() {
    // Same fitting as for a text line but with a smaller margin: a text 40 high gives a band of
    // 70.
    if (imgMsg) FitBubble(txtMsg, imgMsg->node(), 30);
}

void MessageModeratorItem::UpdateUi() {
    txtMsg->richText = false;
    // The server writes "0" when the role was taken away; a demoted member must not read that they were promoted.
    const bool removed = data->msg == "0";
    // The member concerned gets a text that needs no name; the others get one with the member's
    // name filled in.
    if (IsOwnLine()) {
        I18nExtension::SetTextI18n(txtMsg, removed ? "Social/moderator_removed_msg" : "Social/moderator_change_msg");
    } else {
        I18nExtension::SetTextI18n(txtMsg, removed ? "Social/moderator_removed_msg2" : "Social/moderator_change_msg2",
                                   {{"NAME", data->fullname}});
    }
}

void MessageUpgradeItem::UpdateUi() {
    txtMsg->richText = false;
    // Without extra data the server's message is shown as it came.
    if (data->dataExt.empty()) return txtMsg->SetText(data->msg);
    try {
        if (const auto restaurant = RestaurantOf(data->dataExt)) {
            I18nExtension::SetTextI18n(
                txtMsg, "Social/upgrade_full_msg",
                {{"NAME", data->fullname}, {"RES", APIItemMapSupport::GetNameRestI18(*restaurant)}});
        }
    } catch (const JsonError& error) {
        // Unreadable data is logged and goes no further, so one bad line does not stop the chat
        // from being filled.
        Log::Warning(Format("MessageUpgradeItem dataExt unreadable: {}", error.what()));
    }
}

// --- Join requests ---

void MessageJoinItem::Awake() {
    // Each button passes itself along, so that the tip with the result appears at the one pressed.
    if (btnAccept) btnAccept->onClick.Add(this, [this] { Answer(true, btnAccept); });
    if (btnReject) btnReject->onClick.Add(this, [this] { Answer(false, btnReject); });
}

void MessageJoinItem::UpdateUi() {
    // The name comes from another player, so markup in it must not take effect.
    txtMsg->richText = false;
    I18nExtension::SetTextI18n(txtMsg, "Social/request_join_msg", {{"NAME", data->fullname}});
}

void MessageJoinItem::Answer(bool accept, const Ref<Button>& pressed) {
    if (!data) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const auto team = SocialManager::GetMyTeamData();
    // Without team data the request carries team id 0.
    const int teamId = team ? team->id : 0;
    // The callbacks below hold this node and not the row, since the row may be reused or destroyed
    // before the answer comes.
    const Ref<Node> at = pressed ? Ref<Node>(&pressed->node()) : Ref<Node>(&node());
    const auto onSuccess = [at](const std::shared_ptr<APIResultBase>& result) {
        // Only a refusal is reported, with the server's own message. After a success the row shows
        // nothing new and keeps its buttons.
        if (result && !result->IsSucessRequest()) TipText::Create(at, TipDirection::Up, result->msg);
    };
    const auto onFailed = [at](int64_t, const std::string&) {
        TipText::Create(at, TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
    };
    if (accept) {
        APIHandler::SendPost(APITeamRequestAccept(data->user_id, teamId), onSuccess, onFailed);
    } else {
        APIHandler::SendPost(APITeamRequestReject(data->user_id, teamId), onSuccess, onFailed);
    }
}
