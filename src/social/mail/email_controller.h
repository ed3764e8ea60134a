/*
 * Lays out the inbox as three components: the window, the rows and a pane for the selected mail. A
 * row and the pane each get their mail and the window through Init, and have a shared_ptr to the
 * EmailData and a Ref back to the window, so that all three can work on the same mail object and
 * on what it has parsed. The window takes the chosen row in OnSelect.
 */
#pragma once

#include "social/mail/email_data.h"
#include "ui/popups/ui_pop_windows.h"

// The row and the pane name the window in a Ref before its class is defined below, so it has to be
// declared here.
class EmailController;
class EmailDetailController;
class RewardItem;
struct TeamData;

// One row of the inbox.
class EmailItem : public Component {
    COMPONENT(EmailItem, Component);

public:
    void Init(const std::shared_ptr<EmailData>& mail, Ref<EmailController> window);
    void UpdateUI();
    void Select();
    void DeSelect();
    // Goes through Select, so that a tap and a selection made in code take the same path.
    void OnClickBtnChoose() { Select(); }
    Sprite GetEmailSprite(EMAIL_TYPE type) const;

    std::shared_ptr<EmailData> emailData;
    Ref<EmailController> controller;

    Ref<Button> btnChoose;
    Ref<Text> txtSender, txtMsg, txtTime;
    Ref<Image> imgEmail, imgSlot, imgBG, imgRead;
    Sprite emailNormal, emailImportant, emailGift, emailForset;
    Sprite slotSelect, slotDeselect, spriteCheck, spriteNote, spriteBGSelect, spriteBGDis;
    Color txtMsgColor_Select, txtMsgColor_UnSelect, txtTimeColor_Select, txtTimeColor_UnSelect;

protected:
    void Awake() override;

private:
    void PlaceReadMark(float y);
};

// The selected mail: its text, its rewards and what can be done with it.
class EmailDetailController : public Component {
    COMPONENT(EmailDetailController, Component);

public:
    void Init(const std::shared_ptr<EmailData>& mail, Ref<EmailController> window);
    void NoEmail();
    void HideNoEmail();
    void EmailNormalDetail();
    void EmailInviteDetail();
    void EmailGiftDetail();
    void NeedCheckCountDown();
    // Takes the pointer form that EmailData::ParseRewards returns, where null means that no
    // rewards were read. A list from there belongs to the mail's own cache and lasts no longer
    // than the mail.
    void InitGiftScroll(const std::vector<GameRewardItem>* rewards);
    void SetActiveBtnClaim(bool active);
    void SetExpiredBtnClaim(bool active);
    void SetActiveBtnConfirm();
    void StopCountDown();
    void OnClickBtnClaim();
    void OnClickBtnConfirm();
    void OnClickViewEmailBtn();

    Ref<ScrollView> scrollMsgNormal, scrollMsgImportant;
    Ref<Text> txtMsgNormal, txtMsgImportant, txtNoMsg;
    Ref<Node> giftObject;
    Ref<ScrollView> scrollItems;
    Ref<Node> rewardItem;
    Ref<Button> btnClaim, btnClaimDis, btnConfirm, btnViewInvite;
    Ref<Text> txtClaim, txtClaimDis;
    Ref<Node> expriedObj;
    Ref<Text> txtExpiredTime;
    float speedRouteFly = 1.2f;
    Vec2 offsetCreateGift;

    std::shared_ptr<EmailData> datas;
    Ref<EmailController> controller;
    std::vector<int> emailItemsRead;
    std::vector<int> emailItemsClaim;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CreateRewardItem(const GameRewardItem& item, REWARD_TYPE iconType, const std::string& text);
    void ShowClaimState();
    void ApplyConfirmedForceSet(const std::shared_ptr<EmailData>& mail);
    void ShowError(Ref<Button> anchor);

    RoutineHandle countDown_;
    // A claim on its way blocks another, so that one mail posts one claim.
    bool claiming_ = false;
};

// The inbox window: the mails on one side and the one selected on the other.
class EmailController : public UIPopWindows {
    COMPONENT(EmailController, UIPopWindows);

public:
    using UIPopWindows::Init;
    // An Init declared here hides the base class's overloads of the same name; the using
    // declaration above keeps them callable on this window.
    void Init();
    void InitScrollView(const std::vector<std::shared_ptr<EmailData>>& mails);
    void CreateEmailItem(const std::shared_ptr<EmailData>& mail);
    void OnSelect(Ref<EmailItem> item);
    void NewTeamDataEvent(const std::shared_ptr<TeamData>& before, const std::shared_ptr<TeamData>& after);
    void RemoveEmailInviteJoinTeam();
    void NoEmailWithCheckNull();
    void HideBack();

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<EmailDetailController> emailDetailCtrl;
    Ref<ScrollView> scrollEmail;
    Ref<Node> emailItem;
    std::vector<Ref<EmailItem>> emailItems;
    std::vector<std::shared_ptr<EmailData>> listCurrentEmailData;
    bool hasEmailInviteTeam = false;

protected:
    void Start() override;

private:
    // Taken by value, so the list can be reordered or thinned out here without touching the
    // caller's vector; the mails themselves are still shared.
    void ShowMails(std::vector<std::shared_ptr<EmailData>> mails);
    void CloseAndCheck();
};
