#pragma once

#include "ui/popups/ui_pop_windows.h"

// Asks for an e-mail address, for a gift once the server has confirmed it.
class UIEmailGift : public UIPopWindows {
    COMPONENT(UIEmailGift, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init(Action next) { nextAction = std::move(next); }
    bool IsInvalidInputField();
    void EnableOkBtn();
    void DisableOkBtn();
    void OnClickBtnContinue();
    void OnClickBtnDontShow();
    void OnClickBtnClose() override;
    // A tap beside the window leaves it open: the player answers with a button.
    void OnClickBtnOutSide() override {}

    Ref<InputField> inputField;
    Ref<Text> txtReward;
    Ref<Button> btnDontShow;
    Ref<Node> dontShowCheck;
    Ref<Button> btnNoThank;
    Ref<Button> btnContinue;
    Ref<Button> btnContinueDis;
    Action nextAction;

protected:
    void Start() override;
};

// Replaces an address already given.
class UIEmailChange : public UIPopWindows {
    COMPONENT(UIEmailChange, UIPopWindows);

public:
    bool IsInvalidInputField();
    void EnableOkBtn();
    void DisableOkBtn();
    void OnClickBtnContinue();

    Ref<InputField> inputField;
    Ref<Button> btnContinue;
    Ref<Button> btnContinueDis;

protected:
    void Start() override;
};

// Says that the e-mail is on its way; it only informs.
class UIEmailGiftConfirm : public UIPopWindows {
    COMPONENT(UIEmailGiftConfirm, UIPopWindows);

public:
    Ref<Button> btnOk;

protected:
    void Start() override;
};

// Signs the player up for the newsletter, with a gift the first time.
class UIEmail : public UIPopWindows {
    COMPONENT(UIEmail, UIPopWindows);

public:
    static constexpr const char* JOIN_KEY = "jnews";

    void InitEmail();
    void ShowReward();
    void AddReward();
    void PushServer();
    void OnInputError();
    void OnValidInputField(const std::string& text);
    bool CheckTextFirstNameError();
    bool CheckTextEmailError();
    void OnJoinNewsletterClick();
    void OnClickBtnClose() override;

    // The newsletter's own address check, simpler than the gift's.
    static bool IsPlausibleAddress(std::string_view address);

    Ref<InputField> inputFieldFirstName;
    int inputFieldFirstNameLimit = 20;
    Ref<InputField> inputFieldEmail;
    Ref<Node> objReward;
    Ref<Text> txtRewardNumber;
    Ref<Button> btnJoinNewsletter;
    std::string strInputError;
    bool isClaimed = false;

protected:
    void Start() override;
};
