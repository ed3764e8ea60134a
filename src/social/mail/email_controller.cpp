/*
 * Shows the player's inbox as a column of rows beside a panel with the chosen mail, and carries
 * out gift claims and confirmed data replacements. The window fetches the list each time it is
 * shown, builds the rows and selects the first; a selected row reports to the window, which resets
 * the other rows and fills the panel. Rows, panel and pending requests share the same EmailData
 * through shared pointers, so a change made by one is seen by the others. Answers can arrive after
 * the window has closed, so callbacks test their Ref before they touch the interface, while
 * granted gifts and confirmed replacements are applied regardless.
 */
#include "social/mail/email_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/hearts/heart_controller.h"
#include "data/rewards/claim_ids.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "server/sync/data_sync_utils.h"
#include "social/mail/email_manager.h"
#include "social/mail/mail_requests.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "social/teams/ui_social_invite_join_team.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/tips/tip_text.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(EmailItem, btnChoose, txtSender, txtMsg, txtTime, imgEmail, imgSlot, imgBG, imgRead, emailNormal,
                 emailImportant, emailGift, emailForset, slotSelect, slotDeselect, spriteCheck, spriteNote,
                 spriteBGSelect, spriteBGDis, txtMsgColor_Select, txtMsgColor_UnSelect, txtTimeColor_Select,
                 txtTimeColor_UnSelect);
COMPONENT_FIELDS(EmailDetailController, scrollMsgNormal, scrollMsgImportant, txtMsgNormal, txtMsgImportant, txtNoMsg,
                 giftObject, scrollItems, rewardItem, btnClaim, btnClaimDis, btnConfirm, btnViewInvite, txtClaim,
                 txtClaimDis, expriedObj, txtExpiredTime, speedRouteFly, offsetCreateGift);
COMPONENT_FIELDS(EmailController, emailDetailCtrl, scrollEmail, emailItem);

namespace {

constexpr const char* kErrorTerm = "Social/UNEXPECTED_ERROR_MSG";
// A refused claim of a gift that none of this device's sends took was taken by another device of the account.
constexpr const char* kClaimedElsewhere = "Social/gift_claimed_elsewhere";
constexpr const char* kClaimedHere = "EventPopup/claim_taken";

void ErrorTip(Ref<Node> anchor) {
    TipText::Create(anchor, TipDirection::Up, kErrorTerm, {.timeFly = 1});
}

}  // namespace

// --- A row ---

void EmailItem::Awake() {
    btnChoose->onClick.Add(this, &EmailItem::OnClickBtnChoose);
}

// Only stores the mail and the window; UpdateUI draws from them and therefore has to come
// afterwards, as in CreateEmailItem.
void EmailItem::Init(const std::shared_ptr<EmailData>& mail, Ref<EmailController> window) {
    emailData = mail;
    controller = window;
}

// Invitations and types without a case of their own share the normal icon.
Sprite EmailItem::GetEmailSprite(EMAIL_TYPE type) const {
    switch (type) {
        case EMAIL_TYPE::GIFT:
            return emailGift;
        case EMAIL_TYPE::IMPORTANT:
            return emailImportant;
        case EMAIL_TYPE::FORCESET:
            return emailForset;
        default:
            return emailNormal;
    }
}

// Changes the height alone and keeps the x set in the layout, because the check and the note sit
// at different heights.
void EmailItem::PlaceReadMark(float y) {
    imgRead->node().SetAnchoredPosition({imgRead->node().AnchoredPosition().x, y});
}

void EmailItem::UpdateUI() {
    if (!emailData) return;
    txtSender->SetText(emailData->sent_by);
    txtMsg->SetText(emailData->title);
    txtTime->SetText(emailData->time_send);
    imgEmail->sprite = GetEmailSprite(emailData->email_type);
    // Only the value 1 counts as read; any other value gives the note icon.
    const bool read = emailData->is_read == 1;
    imgRead->sprite = read ? spriteCheck : spriteNote;
    PlaceReadMark(read ? -35 : -42);
}

// Besides changing the look, this drives the whole selection: the window is told, resets the other
// rows and fills the panel before the read mark is set here. The change of is_read is local to the
// shared record; the panel's Init is what reports the read to the server.
void EmailItem::Select() {
    imgSlot->sprite = slotSelect;
    imgBG->sprite = spriteBGSelect;
    // The chosen row cannot be tapped again, which would fill the panel a second time for the same
    // mail. DeSelect turns the button back on.
    btnChoose->SetInteractable(false);
    if (controller) controller->OnSelect(this);
    txtMsg->color = txtMsgColor_Select;
    txtTime->color = txtTimeColor_Select;
    if (emailData) emailData->is_read = 1;
    imgRead->sprite = spriteCheck;
    PlaceReadMark(-33);
}

// Leaves the read icon alone, so a mail that was opened keeps its check after another is chosen.
void EmailItem::DeSelect() {
    imgSlot->sprite = slotDeselect;
    imgBG->sprite = spriteBGDis;
    btnChoose->SetInteractable(true);
    txtMsg->color = txtMsgColor_UnSelect;
    txtTime->color = txtTimeColor_UnSelect;
}

// --- The panel ---

void EmailDetailController::Awake() {
    btnClaim->onClick.Add(this, &EmailDetailController::OnClickBtnClaim);
    btnConfirm->onClick.Add(this, &EmailDetailController::OnClickBtnConfirm);
    btnViewInvite->onClick.Add(this, &EmailDetailController::OnClickViewEmailBtn);
    // This node is the template that CreateRewardItem copies, so it stays hidden and the copies
    // are switched on one by one.
    rewardItem->SetActive(false);
}

// The countdown's callback writes to this panel's fields, so it has to end with the panel.
void EmailDetailController::OnDestroy() {
    StopCountDown();
}

void EmailDetailController::StopCountDown() {
    countDown_.Stop();
}

void EmailDetailController::Init(const std::shared_ptr<EmailData>& mail, Ref<EmailController> window) {
    // The timer belongs to the former mail; left running, it would go on writing that mail's
    // remaining time and could put "Expired" on the new one.
    StopCountDown();
    datas = mail;
    controller = window;
    // A null mail is a valid argument and means that there is nothing to show.
    if (!mail) return NoEmail();
    HideNoEmail();
    const auto hideClaim = [this] {
        btnClaim->SetActive(false);
        btnClaimDis->SetActive(false);
    };
    // Everything optional is hidden first, so a case below needs to switch on only what its type
    // uses and nothing is left over from the former mail.
    btnConfirm->SetActive(false);
    btnViewInvite->SetActive(false);
    expriedObj->SetActive(false);
    giftObject->SetActive(false);
    switch (mail->email_type) {
        case EMAIL_TYPE::GIFT:
            EmailGiftDetail();
            // Comes after the message and rewards are laid out, and decides between a live button,
            // a claimed one and a running deadline.
            ShowClaimState();
            break;
        case EMAIL_TYPE::INVITE:
            hideClaim();
            btnViewInvite->SetActive(true);
            EmailInviteDetail();
            break;
        // Uses the gift layout to show what the data would become, but offers the confirm button,
        // since accepting it replaces data and does not add to it.
        case EMAIL_TYPE::FORCESET:
            hideClaim();
            EmailGiftDetail();
            SetActiveBtnConfirm();
            break;
        default:
            hideClaim();
            EmailNormalDetail();
            break;
    }
    if (mail->onViewAction) mail->onViewAction();
    // The id -1 marks the entry built on the device from team invitations, which the server has no
    // mail for. Other mails pass here until their id is in emailItemsRead.
    if (mail->id == -1 || Contains(emailItemsRead, mail->id)) return;
    const Ref<EmailDetailController> self = this;
    const int id = mail->id;
    // The id is recorded when SendEmailRead calls back, not when it is sent, so a mail opened
    // again before that is reported again.
    EmailManager::SendEmailRead(id, mail->is_for_all, [self, id] {
        if (self) self->emailItemsRead.push_back(id);
    });
    // Runs right away without waiting for the read report, but behind the same check, so it is not
    // repeated once the read is recorded.
    EmailManager::DoActionForEmailExtData(*mail, mail->GetEmailExtData());
}

// SetActiveBtnClaim stops the countdown, so it must run before NeedCheckCountDown; in the opposite
// order the new timer would be ended at once. A mail already claimed in this panel gets the
// disabled button and no timer.
void EmailDetailController::ShowClaimState() {
    if (Contains(emailItemsClaim, datas->id)) return SetActiveBtnClaim(false);
    SetActiveBtnClaim(true);
    NeedCheckCountDown();
}

void EmailDetailController::NoEmail() {
    txtNoMsg->SetActive(true);
    scrollMsgNormal->SetActive(false);
    scrollMsgImportant->SetActive(false);
    giftObject->SetActive(false);
    btnViewInvite->SetActive(false);
    btnClaim->SetActive(false);
    btnClaimDis->SetActive(false);
    btnConfirm->SetActive(false);
    expriedObj->SetActive(false);
}

// Takes away the notice alone; the parts that NoEmail hid come back through Init, according to the
// mail's type.
void EmailDetailController::HideNoEmail() {
    txtNoMsg->SetActive(false);
}

void EmailDetailController::EmailNormalDetail() {
    scrollMsgNormal->SetActive(true);
    scrollMsgImportant->SetActive(false);
    txtMsgNormal->SetText(datas->content);
    // Resets the scroll after the text is set, so a new mail does not open at the place where the
    // last one was left.
    scrollMsgNormal->SetVerticalPosition(1);
}

void EmailDetailController::EmailInviteDetail() {
    EmailNormalDetail();
}

void EmailDetailController::EmailGiftDetail() {
    scrollMsgNormal->SetActive(false);
    scrollMsgImportant->SetActive(true);
    txtMsgImportant->SetText(datas->content);
    scrollMsgImportant->SetVerticalPosition(1);
    // Null and an empty list are treated alike: the message is shown without the gift area.
    const std::vector<GameRewardItem>* rewards = datas->ParseRewards();
    giftObject->SetActive(rewards && !rewards->empty());
    if (rewards && !rewards->empty()) InitGiftScroll(rewards);
}

void EmailDetailController::InitGiftScroll(const std::vector<GameRewardItem>* rewards) {
    if (!rewards) return;
    for (const Ref<Node>& child : scrollItems->content->Children()) {
        // The template is spared because later copies are made from it; the other children are
        // cells of the mail shown before.
        if (child != rewardItem) Destroy(child);
    }
    const bool isGift = datas->email_type == EMAIL_TYPE::GIFT;
    for (const GameRewardItem& item : *rewards) {
        // A gift item is dropped only when quantity, key and star are all below 1, while in other
        // mails a negative quantity drops the whole item. An item with quantity -1 and key 2 thus
        // shows a key cell in a gift and nothing in a forced set.
        if (isGift && item.quantity < 1 && item.key < 1 && item.star < 1) continue;
        if (!isGift && item.quantity < 0) continue;
        // One item can give up to three cells. With quantity 3, key 1 and star 0 it gives two: one
        // with the item's own icon and quantity text, and a key cell reading "1".
        if (item.quantity > 0) CreateRewardItem(item, item.type, item.GetQuantityText());
        if (item.key > 0) CreateRewardItem(item, REWARD_TYPE::KEY, std::to_string(item.key));
        if (item.star > 0) CreateRewardItem(item, REWARD_TYPE::STAR, std::to_string(item.star));
    }
    scrollItems->SetHorizontalPosition(0);
}

void EmailDetailController::CreateRewardItem(const GameRewardItem& item, REWARD_TYPE iconType,
                                             const std::string& text) {
    const Ref<Node> copy = Instantiate(rewardItem, scrollItems->content);
    UIUtils::Reset(copy);
    copy->SetActive(true);
    const Ref<RewardItem> cell = copy->GetComponent<RewardItem>();
    // A copy with the cell's type put in, so that a key or star cell looks up its own sprite and
    // the mail's item stays unchanged. The atlas callback holds this copy and not the reference,
    // which may be gone by the time it runs.
    GameRewardItem shown = item;
    shown.type = iconType;
    cell->type = iconType;
    cell->SetText(text);
    ResourceManager::LoadCommonAtlas([cell, shown](Atlas atlas) {
        // The cell may have been destroyed while the atlas loaded, for instance because another
        // mail was chosen.
        if (cell) cell->imgIcon->sprite = atlas.GetSprite(GameUtils::GetGameRewardItemSpriteName(shown));
    });
}

// Ends the countdown first, so a later tick cannot replace the state set here. Both labels are
// written because the live and the disabled button are separate nodes, of which exactly one is
// left visible.
void EmailDetailController::SetActiveBtnClaim(bool active) {
    StopCountDown();
    btnConfirm->SetActive(false);
    I18nExtension::SetTextI18n(txtClaim, active ? "Claim" : "Claimed");
    I18nExtension::SetTextI18n(txtClaimDis, active ? "Claim" : "Claimed");
    btnClaim->SetActive(active);
    btnClaimDis->SetActive(!active);
    // A tap on claim switches this off, so showing the button live again has to switch it back on.
    btnClaim->SetInteractable(active);
}

// Works like SetActiveBtnClaim with "Expired" in place of "Claimed", but does not stop the
// countdown; the tick that calls it has done so already.
void EmailDetailController::SetExpiredBtnClaim(bool active) {
    btnClaim->SetActive(true);
    btnConfirm->SetActive(false);
    I18nExtension::SetTextI18n(txtClaim, active ? "Claim" : "Expired");
    I18nExtension::SetTextI18n(txtClaimDis, active ? "Claim" : "Expired");
    btnClaim->SetActive(active);
    btnClaimDis->SetActive(!active);
    btnClaim->SetInteractable(active);
}

void EmailDetailController::SetActiveBtnConfirm() {
    StopCountDown();
    btnClaim->SetActive(false);
    btnClaimDis->SetActive(false);
    btnConfirm->SetActive(true);
}

void EmailDetailController::NeedCheckCountDown() {
    // An empty expiry means that the gift has no deadline, so no timer is started.
    if (datas->expire_time.empty()) {
        expriedObj->SetActive(false);
        return SetActiveBtnClaim(!Contains(emailItemsClaim, datas->id));
    }
    // The callback keeps the mail it was started for, and does not read datas, which changes with
    // the selection.
    const std::shared_ptr<EmailData> mail = datas;
    countDown_ = MonoExtensions::InvokeRepeatingSafe(
        this,
        [this, mail] {
            // The time left is measured against the server time that TimeUtils provides. Ticks 0.9
            // seconds apart are shorter than a second, so the shown number does not skip one: 61.5
            // left reads as 61, then 60.6 as 60 and 59.7 as 59.
            const double remaining = (mail->TryParseExpireTime() - TimeUtils::GetStableServerTime()).TotalSeconds();
            if (remaining > 0 && !Contains(emailItemsClaim, mail->id)) {
                expriedObj->SetActive(true);
                txtExpiredTime->SetText(GameUtils::GetTimeStringMapBtn(int(remaining)));
                return;
            }
            // Reached when no time is left: the timer ends, its label goes and the button turns to
            // "Expired".
            StopCountDown();
            expriedObj->SetActive(false);
            SetExpiredBtnClaim(false);
        },
        WaitRealSeconds(0), WaitRealSeconds(0.9f));
}

void EmailDetailController::ShowError(Ref<Button> anchor) {
    ErrorTip(&anchor->node());
}

// Checks everything that can be known on the device before anything is sent, then lets the server
// decide. The rewards are paid in the success callback and nowhere earlier, so a refusal has
// nothing to take back.
void EmailDetailController::OnClickBtnClaim() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!datas) return;
    const std::vector<GameRewardItem>* parsed = datas->ParseRewards();
    // Rewards that cannot be parsed could not be paid, so no claim is sent for them. The flag
    // covers the panel and not one mail: choosing another mail makes the button live again, yet a
    // second claim still waits for the first answer.
    if (!parsed || claiming_) return;
    // As with a friend's life: with no room for all its lives the gift stays in the inbox, to be claimed later.
    if (const GameRewardItem* lives = GameUtils::FindGameRewardItem(*parsed, REWARD_TYPE::HEART_ONE);
        lives && !HeartController::HasRoomFor(lives->quantity)) {
        // Tells a player with no room for even one life apart from one with too little room. A
        // gift of 5 lives with room for 2 gives the second text, since one life would fit but five
        // do not.
        const char* term = HeartController::IsFullForALife() ? "Social/your_heart_is_full" : "Social/no_room_for_lives";
        return TipText::Create(&btnClaim->node(), TipDirection::Up, term,
                               {.marginPosY = 60, .timeFly = 3, .destroyOtherBeforeCreateNew = true});
    }
    claiming_ = true;
    // Called only once the checks above have passed, so a gift turned away for lack of room begins
    // no claim. The id goes out with the request.
    const std::string claimId = EmailManager::BeginClaim(*datas);
    UIUtils::ShowLoadIndicator(5);
    const Ref<EmailDetailController> self = this;
    // Held separately because datas may point to another mail when the answer comes; payment must
    // go by the mail that was sent.
    const std::shared_ptr<EmailData> mail = datas;
    // Blocks a second tap while the first is on its way.
    btnClaim->SetInteractable(false);
    APIHandler::SendPost(
        APIUserClaimGift(mail->id, mail->is_for_all, claimId),
        [self, mail](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            // Cleared before any of the returns below, otherwise one refused claim would block
            // further claims in this panel.
            if (self) self->claiming_ = false;
            // A refusal ends the claim, unless it names as the grant an earlier send of this device that never heard
            // back, which is its yes; a claim that never heard back waits to be asked again.
            const bool ownGrant = result && !result->IsSucessRequest() && EmailManager::IsOwnGrant(mail->id, *result);
            // Three outcomes are sorted here: no usable answer, a refusal, and a yes. A refusal
            // that names this device's own grant passes on to the payment below like a plain
            // success.
            if (!result || (!result->IsSucessRequest() && !ownGrant)) {
                if (!self) return;
                // A gift the server calls claimed, by the start's resend or by another device, is gone from here: a
                // live button would pay nothing.
                if (result && (result->msg == "Claimed" || !ClaimIds::Granted(result->dataResponse).empty())) {
                    self->SetActiveBtnClaim(false);
                    // Remembers the mail as claimed, so ShowClaimState shows the disabled button
                    // when the player comes back to it.
                    self->emailItemsClaim.push_back(mail->id);
                    const bool here = EmailManager::WasPaidHere(mail->id);
                    return TipText::Create(&self->btnClaimDis->node(), TipDirection::Up,
                                           here ? kClaimedHere : kClaimedElsewhere,
                                           {.textWidth = 600, .marginPosX = -60, .marginPosY = 150, .timeFly = 3});
                }
                // The claim is still open, so the mail is not put among the claimed ones and the
                // player can tap again.
                self->btnClaim->SetInteractable(true);
                self->ShowError(self->btnClaim);
                return;
            }
            // The rewards are the player's from this frame, in which the server said yes; the box only shows them. An
            // answer that finds the note gone comes after another for the same claim, which paid it.
            const std::optional<GameRewards> paid = EmailManager::PayGift(*mail);
            if (!paid) {
                // Nothing was paid by this answer, so the mail is only marked as claimed and no
                // gift box opens, which would show the same rewards twice.
                if (self) {
                    self->SetActiveBtnClaim(false);
                    self->emailItemsClaim.push_back(mail->id);
                }
                return;
            }
            const GameRewards& rewards = *paid;
            const std::vector<GameRewardItem>& items = rewards.config;
            const Json analytics = {{"change_type", "EMAIL_GIFT_REWARD"}, {"location", mail->tracking_location}};
            if (!mail->tracking_location.empty()) GameAnalyticManager::TrackEvent(mail->tracking_location);
            // The first point where a closed window may end the work: the payment and the tracking
            // event are behind, and only the display is left.
            if (!self) return;
            self->SetActiveBtnClaim(false);
            self->emailItemsClaim.push_back(mail->id);
            // Names a restaurant for the top bar only if exactly one coin item has a positive
            // amount. One such item for restaurant 3 gives 3; two, for restaurants 3 and 5, leave
            // it at -1 because neither stands for both.
            int coinRestaurant = -1;
            const auto coins = std::count_if(items.begin(), items.end(), [](const GameRewardItem& item) {
                return item.type == REWARD_TYPE::COIN && item.quantity > 0;
            });
            if (coins == 1) {
                for (const GameRewardItem& item : items) {
                    if (item.type == REWARD_TYPE::COIN) coinRestaurant = item.resId;
                }
            }
            const Vec2 origin = self->btnClaim->node().Position() + self->offsetCreateGift;
            // The rewards were added by PayGift, so the box is told not to add them; it only plays
            // their flight from the button's position plus the offset.
            UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(origin, 0.3f),
                                    .gameReward = rewards,
                                    .speedModifier = self->speedRouteFly,
                                    .addImmediately = false,
                                    .analyticDatas = analytics,
                                    .currencyChangeType = CURRENCY_CHANGE_TYPE::EMAIL_GIFT,
                                    .topbarRestId = coinRestaurant});
        },
        [self](int64_t, const std::string&) {
            // The request itself failed, so it is unknown whether the server granted the gift. The
            // mail is left unclaimed and the button becomes live for another try.
            UIUtils::HideLoadIndicator();
            if (!self) return;
            self->claiming_ = false;
            self->btnClaim->SetInteractable(true);
            self->ShowError(self->btnClaim);
        });
}

// Replaces the player's data, so nothing is sent until a warning box is answered with yes. The
// mail is taken at the tap, and the box acts on that one whatever is selected later.
void EmailDetailController::OnClickBtnConfirm() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const Ref<EmailDetailController> self = this;
    const std::shared_ptr<EmailData> mail = datas;
    if (!mail) return;
    UIUtils::ShowMsgBox({.title = "title_warning",
                         .message = "Email/msg_force_set_data",
                         .yesText = "Yes",
                         .noText = "No",
                         .chooseYes = [self, mail] {
                             // Checked a second time because the connection may have dropped while
                             // the box stood open.
                             if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
                             // Shared by a refusal and a failed request; in both cases no data has
                             // been touched yet.
                             const auto fail = [self] {
                                 if (self) self->ShowError(self->btnConfirm);
                             };
                             APIHandler::SendPost(
                                 APIClaimForceSet(mail->id, EmailManager::BeginForceSet(*mail)),
                                 [self, mail, fail](const std::shared_ptr<APIResultBase>& result) {
                                     if (!result || !EmailManager::IsForceSetYes(mail->id, *result)) return fail();
                                     // The server has agreed by now, so the change is applied even
                                     // if the window is gone. With no panel left, EmailManager
                                     // does it in place of the steps below.
                                     if (!self) return EmailManager::ApplyForceSet(mail);
                                     self->ApplyConfirmedForceSet(mail);
                                 },
                                 [fail](int64_t, const std::string&) { fail(); });
                         }});
}

// Saves the new data, reloads what is held in memory and restarts the map. The steps build on one
// another, so their order matters.
void EmailDetailController::ApplyConfirmedForceSet(const std::shared_ptr<EmailData>& mail) {
    // Closing comes first, and no member of the panel is used after this line; the rest works on
    // the mail and on shared managers.
    if (controller) controller->HideBack();
    const std::vector<GameRewardItem>* rewards = mail->ParseRewards();
    const std::vector<ResData>* restaurants = mail->ParseResDatas();
    // A part that the mail lacks is passed as an empty list, so a mail with only rewards or only
    // restaurants still works.
    GameUtils::SaveForceData(rewards ? *rewards : std::vector<GameRewardItem>{},
                             restaurants ? *restaurants : std::vector<ResData>{},
                             {{"change_type", "EMAIL_FORCE_SET"}, {"location", "MAP"}});
    // Follows the save on purpose: marked earlier, a mail would count as applied even if the game
    // ended before its data was written.
    EmailManager::MarkForceSetApplied(mail->id);
    // Loads after the save, so that the models hold the new data when the steps below read them.
    DataManager::GetDataModel().LoadAllDatas();
    // There is an instance only while a level exists, so on the map this is skipped.
    if (const auto level = Gameplay::GameplayManager::Instance()) level->OnSync(false, false);
    DataLoginUtils::SetSyncForceLastDeviceId(1);
    if (const auto topBar = UITopbarManager::Instance()) topBar->HideTopbarMap();
    GameUtils::ReloadGameData();
    if (TutorialMapView* const tutorial = TutorialMapView::Find()) tutorial->ResetStepTutorial();
    // Open popups were filled from the old data and are cleared before the loading scene goes up.
    PopupManager::Instance()->ClearAllPopWindows();
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, {}, true, false);
    EmailManager::ReportAppliedForceSets();
    // Read after the reload, so it names the newest restaurant of the new data and not of the old.
    DataSyncUtils::sycnResId = DataManager::GetNewestResId();
    // Raised last, so listeners find the data, the popups and the sync state already changed.
    EventManager::RaiseOnForceSetDataEvent();
}

void EmailDetailController::OnClickViewEmailBtn() {
    if (!datas) return;
    // Copied into the callback because the popup is handed over by a callback, when datas may have
    // moved to another mail.
    const auto teams = datas->teamInviteData;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UISocialInvite, [teams](Ref<UIPopWindows> window) {
        if (const auto invite = window.As<UISocialInviteJoinTeam>()) invite->Init(teams);
    });
}

// --- The window ---

void EmailController::Start() {
    // Lets the invitation entry disappear while the window is open, as soon as the player has
    // joined a team.
    EventManager::onTeamDataEvent.Add(this, &EmailController::NewTeamDataEvent);
}

// Showing always goes through Init, so the list is fetched anew and not kept from the last time.
void EmailController::OnShow() {
    Base::OnShow();
    Init();
}

void EmailController::Init() {
    // A window shown again starts from an empty list.
    for (const Ref<EmailItem>& row : emailItems) {
        if (row) Destroy(row->node());
    }
    emailItems.clear();
    // The row it stood for was destroyed above; ShowMails sets it again if there are still
    // invitations.
    hasEmailInviteTeam = false;
    emailItem->SetActive(false);
    UIUtils::ShowLoadIndicator(5);
    const Ref<EmailController> self = this;
    APIHandler::SendPost(
        APIGetListEmail(),
        [self](const std::shared_ptr<APIResultBase>& result) {
            UIUtils::HideLoadIndicator();
            if (!self) return;
            // The cast gives null for a missing result as well as for one of another type, so the
            // next test covers both along with a refusal.
            const auto list = std::dynamic_pointer_cast<APIGetListEmailResult>(result);
            if (!list || !list->IsSucessRequest()) {
                self->NoEmailWithCheckNull();
                return ErrorTip(&self->node());
            }
            self->ShowMails(list->datas);
        },
        [self](int64_t, const std::string&) {
            UIUtils::HideLoadIndicator();
            if (!self) return;
            self->NoEmailWithCheckNull();
            ErrorTip(&self->node());
        });
}

// Merges the server's mails with the team invitations, which together become a single entry. With
// no mails and two invitations the list has one row.
void EmailController::ShowMails(std::vector<std::shared_ptr<EmailData>> mails) {
    const std::vector<std::shared_ptr<TeamData>> invitations = SocialHelper::GetInviteTeamMergeToEmail();
    // Stored before the invitation is added, so this list holds the server's mails only; the
    // parameter is a copy and can be extended freely.
    listCurrentEmailData = mails;
    if (!invitations.empty()) {
        if (auto invite = SocialHelper::CreateEmailDataFromInviteTeam(invitations)) {
            mails.push_back(std::move(invite));
            hasEmailInviteTeam = true;
        }
    }
    if (mails.empty()) return NoEmailWithCheckNull();
    emailDetailCtrl->HideNoEmail();
    InitScrollView(mails);
}

void EmailController::InitScrollView(const std::vector<std::shared_ptr<EmailData>>& mails) {
    for (const auto& mail : mails) {
        // Mails of this type are not shown to the player and get no row.
        if (mail && mail->email_type != EMAIL_TYPE::FORCESET_NO_CONFIRM) CreateEmailItem(mail);
    }
    // A list that was not empty may still have produced no rows, for example when its single mail
    // is of the type left out above.
    if (emailItems.empty()) return NoEmailWithCheckNull();
    // Selecting the first row is also what fills the panel, by way of OnSelect.
    emailItems.front()->Select();
    scrollEmail->SetVerticalPosition(1);
}

// Init has to come before UpdateUI, which returns at once without a mail. DeSelect then gives the
// row its resting look and a live button. The copy is switched on by hand because the template is
// hidden.
void EmailController::CreateEmailItem(const std::shared_ptr<EmailData>& mail) {
    const Ref<Node> copy = Instantiate(emailItem, scrollEmail->content);
    UIUtils::Reset(copy);
    copy->SetActive(true);
    const Ref<EmailItem> row = copy->GetComponent<EmailItem>();
    row->Init(mail, this);
    row->UpdateUI();
    row->DeSelect();
    emailItems.push_back(row);
}

void EmailController::OnSelect(Ref<EmailItem> item) {
    for (const Ref<EmailItem>& row : emailItems) {
        // Rows are compared by mail id as well as by object, so one that carries the same id as
        // the chosen mail is left as it is. Without data on either side the id cannot be compared,
        // and the row is reset.
        if (row && row != item && (!row->emailData || !item->emailData || row->emailData->id != item->emailData->id)) {
            row->DeSelect();
        }
    }
    emailDetailCtrl->Init(item->emailData, this);
}

// The event's team arguments are not used; whether the player is in a team is asked of
// SocialManager. Without an invitation entry there is nothing to remove.
void EmailController::NewTeamDataEvent(const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) {
    if (hasEmailInviteTeam && SocialManager::Instance()->IsJoinTeam()) RemoveEmailInviteJoinTeam();
}

void EmailController::RemoveEmailInviteJoinTeam() {
    if (emailItems.empty()) return;
    const auto found = std::find_if(emailItems.begin(), emailItems.end(), [](const Ref<EmailItem>& row) {
        // Finds the invitation by its id of -1, the same mark that keeps the panel from reporting
        // it as read.
        return row && row->emailData && row->emailData->id == -1;
    });
    if (found == emailItems.end()) return;
    Destroy((*found)->node());
    // Taken out of the vector before the next selection, because Select leads to OnSelect, which
    // walks through these rows.
    emailItems.erase(found);
    hasEmailInviteTeam = false;
    if (emailItems.empty()) return NoEmailWithCheckNull();
    // The panel may still show the removed invitation, so the first remaining row is selected
    // whichever mail was open.
    emailItems.front()->Select();
}

void EmailController::NoEmailWithCheckNull() {
    if (emailDetailCtrl) emailDetailCtrl->NoEmail();
}

// The three ways to close below all end here, so the inbox's mail check follows each of them. The
// call names the base class on purpose: a plain call would reach the override below, which calls
// this method again without end.
void EmailController::CloseAndCheck() {
    Base::OnClickBtnOutSide();
    if (const auto inbox = EmailManager::Instance()) inbox->CheckHasMail();
}

// Also called by the panel when a confirmed data replacement is about to be applied.
void EmailController::HideBack() {
    CloseAndCheck();
}

void EmailController::OnClickBtnClose() {
    CloseAndCheck();
}

void EmailController::OnClickBtnOutSide() {
    CloseAndCheck();
}
