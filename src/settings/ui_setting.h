#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

struct APIResultBase;
class UIProgressBar;

// The player's control panel on the map: the three volumes, the player's card, the account and the pages around it.
// A page whose feature this build lacks keeps its button hidden.
class UISetting : public UIPopWindows {
    COMPONENT(UISetting, UIPopWindows);

    // The open window, or none.
    static Ref<UISetting> Instance() { return instance; }

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void InitBtnEvents() override;
    void UpdateUI() override;

    // After a referral code has been claimed.
    void HideBtnReferalClaim();
    // Online only: shows the referral button while the player has not entered a code yet.
    void CheckReferalBtn();

    // --- The volumes (ui_setting_volumes.cpp) ---

    void OnClickBtnSoundOn();
    void OnClickBtnSoundOff();
    void OnClickBtnMusicOn();
    void OnClickBtnMusicOff();
    void OnClickBtnSoundUp() { StepSound(kVolumeStep); }
    void OnClickBtnSoundDown() { StepSound(-kVolumeStep); }
    void OnClickBtnSoundCusUp() { StepSoundCus(kVolumeStep); }
    void OnClickBtnSoundCusDown() { StepSoundCus(-kVolumeStep); }
    void OnClickBtnMusicUp() { StepMusic(kVolumeStep); }
    void OnClickBtnMusicDown() { StepMusic(-kVolumeStep); }
    void OnSliderMusic(float value);
    void OnSliderSound(float value);
    void OnSliderSoundCus(float value);

    // --- The account and the pages ---

    void OnClickBtnLoginFacebook();
    void OnClickBtnLoginOptions();
    void OnClickBtnLogOut();
    void OnClickBtnHelp();
    void OnClickBtnFAQ();
    void OnClickBtnCopy();
    void OnClickBtnInvite();
    void OnClickBtnReferal();
    void OnClickBtnLanguage();
    void OnClickBtnProfile();
    void OnClickBtnAbout();
    void OnClickBtnPolicy();
    // Writes to support by mail. No button leads to it while the support desk is there.
    void OnClickButtonSupport();
    static void OnContactSupport();
    // The mail link, without the system's part.
    static std::string SupportMailLink();

    static constexpr float kVolumeStep = 0.1f;
    static constexpr float kUsualMusicVolume = 0.8f;
    static constexpr float kUsualSoundVolume = 0.65f;

    Ref<UIProgressBar> soundProgressBar, musicProgressBar;
    Ref<Button> btnAbout, btnCopy, btnFAQ, btnHelp, btnReferal, btnInvite, btnLanguage, btnLoginOptions,
        btnLoginFacebook, btnLogOutFacebook, btnLogOutApple, btnProfile;
    Ref<Node> redDotMsg;
    Ref<Button> btnPolicy, btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff, btnSoundUp, btnSoundDown, btnMusicUp,
        btnMusicDown, btnSupport;
    // Only a click sound. A template may leave them out.
    Ref<Button> btnNext, btnBack, btnRestore;
    Ref<Slider> sliderSound, sliderMusic, sliderSoundCus;
    // A template without the customers' steps gets no customers' slider handler either.
    Ref<Button> btnSoundCusUp, btnSoundCusDown;
    Ref<Text> txtPlayerName;
    Ref<Image> imgAvatar;
    Ref<Text> txtUserId, txtVersion;

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshSoundSwitch();
    void RefreshMusicSwitch();
    void RefreshSoundCus();
    void StepSound(float step);
    void StepSoundCus(float step);
    void StepMusic(float step);
    void RefreshLoginButtons();
    void RefreshPlayerCard();
    void RefreshRedDot();
    void ShowPageButtons();
    void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud);
    void CloseAndAskForAd();

    static inline Ref<UISetting> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
