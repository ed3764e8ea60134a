/*
 * Runs the settings window: it hooks buttons and sliders to their handlers, fills in the player's
 * card and shows the account buttons that fit the current login. Start connects its handlers
 * without removing old ones, while InitBtnEvents clears its own first and so can run again. Login,
 * profile and support-message events come back through the same Refresh methods that draw the
 * window, so one method decides each group of controls. Closing the window by its button, by a tap
 * outside or after a login event ends in a request for an interstitial.
 */
#include "settings/ui_setting.h"

#include "content/bundles/asset_bundle_support.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "platform/device.h"
#include "server/api/api_handler.h"
#include "server/login/api_login_result.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/login_windows/ui_recoment_login.h"
#include "shop/ads/iron_source_controller.h"
#include "social/invites/api_referal_get.h"
#include "social/invites/invite_manager.h"
#include "social/teams/social_manager.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/ui_progress_bar.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UISetting, soundProgressBar, musicProgressBar, btnAbout, btnCopy, btnFAQ, btnHelp, btnReferal,
                 btnInvite, btnLanguage, btnLoginOptions, btnLoginFacebook, btnLogOutFacebook, btnLogOutApple,
                 btnProfile, redDotMsg, btnPolicy, btnSoundOn, btnSoundOff, btnMusicOn, btnMusicOff, btnSoundUp,
                 btnSoundDown, btnMusicUp, btnMusicDown, btnSupport, Optional(btnNext), Optional(btnBack),
                 Optional(btnRestore), sliderSound, sliderMusic, sliderSoundCus, Optional(btnSoundCusUp),
                 Optional(btnSoundCusDown), txtPlayerName, imgAvatar, txtUserId, txtVersion);

namespace {

// The default name of a player who never chose one, which the card leaves blank.
constexpr char kDefaultName[] = "Chef";

const TableGlobal& MapSettings() {
    return *GameConfigManager::Instance()->tableGlobal;
}

void PlayClick() {
    AudioManager::Instance()->PlaySoundBtn();
}

}  // namespace

void UISetting::Awake() {
    Base::Awake();
    // A second window destroys its own node and returns before the assignment, so the first one
    // stays the instance.
    if (instance && instance.Get() != this) return Destroy(node());
    instance = this;
}

void UISetting::Start() {
    btnReferal->onClick.Add(this, &UISetting::OnClickBtnReferal);
    btnFAQ->onClick.Add(this, &UISetting::OnClickBtnFAQ);
    btnLoginFacebook->onClick.Add(this, &UISetting::OnClickBtnLoginFacebook);
    btnLogOutFacebook->onClick.Add(this, &UISetting::OnClickBtnLogOut);
    btnLogOutApple->onClick.Add(this, &UISetting::OnClickBtnLogOut);
    btnLoginOptions->onClick.Add(this, &UISetting::OnClickBtnLoginOptions);
    btnInvite->onClick.Add(this, &UISetting::OnClickBtnInvite);
    btnHelp->onClick.Add(this, &UISetting::OnClickBtnHelp);
    btnPolicy->onClick.Add(this, &UISetting::OnClickBtnPolicy);
    btnCopy->onClick.Add(this, &UISetting::OnClickBtnCopy);
    // The referral button stays hidden until CheckReferalBtn hears from the server that no code
    // has been entered.
    btnReferal->SetActive(false);
    ShowPageButtons();
    RefreshRedDot();

    AIHelpServiceManager::onAiHelpNewMsg.Add(this, &UISetting::RefreshRedDot);
    EventManager::onAfterLoginEvent.Add(this, &UISetting::OnAfterLogin);
    EventManager::onClaimGiftBoxLogin.Add(this, &UISetting::CloseAndAskForAd);
    EventManager::onUserChangeProfile.Add(this, &UISetting::RefreshPlayerCard);
}

void UISetting::InitBtnEvents() {
    // Each control keeps one handler, however often the window shows.
    for (const Ref<Slider>& slider : {sliderSound, sliderMusic, sliderSoundCus}) slider->onValueChanged.RemoveAll(this);
    sliderSound->onValueChanged.Add(this, &UISetting::OnSliderSound);
    sliderMusic->onValueChanged.Add(this, &UISetting::OnSliderMusic);
    if (btnSoundCusDown) sliderSoundCus->onValueChanged.Add(this, &UISetting::OnSliderSoundCus);

    // The switches and steps play their click after the change.
    const auto wire = [this](const Ref<Button>& button, void (UISetting::*handler)()) {
        // A control that the template left out is null here and gets no handler.
        if (!button) return;
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, handler);
    };
    wire(btnSoundOn, &UISetting::OnClickBtnSoundOn);
    wire(btnSoundOff, &UISetting::OnClickBtnSoundOff);
    wire(btnMusicOn, &UISetting::OnClickBtnMusicOn);
    wire(btnMusicOff, &UISetting::OnClickBtnMusicOff);
    wire(btnSoundUp, &UISetting::OnClickBtnSoundUp);
    wire(btnSoundDown, &UISetting::OnClickBtnSoundDown);
    wire(btnMusicUp, &UISetting::OnClickBtnMusicUp);
    wire(btnMusicDown, &UISetting::OnClickBtnMusicDown);
    // The down button stands for the pair: without it neither step is wired, though
    // RefreshSoundCus still moves the slider to the stored volume.
    if (btnSoundCusDown) {
        wire(btnSoundCusUp, &UISetting::OnClickBtnSoundCusUp);
        wire(btnSoundCusDown, &UISetting::OnClickBtnSoundCusDown);
    }
    wire(btnSupport, &UISetting::OnClickBtnHelp);
    for (const Ref<Button>& button : {btnNext, btnBack, btnRestore}) WireButton(button, this, [] {});
    WireButton(btnLanguage, this, &UISetting::OnClickBtnLanguage);
    WireButton(btnProfile, this, &UISetting::OnClickBtnProfile);
    wire(btnAbout, &UISetting::OnClickBtnAbout);
    btnAbout->SetActive(true);
}

// Redraws from the stored volumes and the login type without writing anything back, unlike the
// slider calls in OnShow.
void UISetting::UpdateUI() {
    RefreshMusicSwitch();
    RefreshSoundSwitch();
    RefreshSoundCus();
    RefreshLoginButtons();
}

void UISetting::OnShow() {
    Base::OnShow();
    RefreshPlayerCard();
    const std::string build = std::to_string(AssetBundleSupport::Build_Version);
    // App version 1.4.0 with build 27 gives "L_1.4.0(27)".
    const std::string version = Format("{0}_{1}({2})", "L", platform::Device::Get().Info().appVersion, build);
    txtVersion->SetText(version);
    // These handlers store whatever the sliders hold, so the sliders must already stand at the
    // stored volumes by now. The music call also passes its level on to AudioManager.
    OnSliderMusic(sliderMusic->Value());
    OnSliderSound(sliderSound->Value());
}

void UISetting::OnClickBtnClose() {
    Base::OnClickBtnClose();
    IronSourceController::Instance()->ShowInterstitial("Setting");
}

void UISetting::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    IronSourceController::Instance()->ShowInterstitial("Setting");
}

// Going through OnClickBtnClose gives the gift box event the same close and advert request as the
// button.
void UISetting::CloseAndAskForAd() {
    OnClickBtnClose();
}

void UISetting::ShowPageButtons() {
    btnLanguage->SetActive(true);
    btnInvite->SetActive(InviteManager::IsEnable());
}

void UISetting::RefreshRedDot() {
    redDotMsg->SetActive(AIHelpServiceManager::hasNewMessage);
}

void UISetting::RefreshPlayerCard() {
    const std::string name = DataLoginUtils::SyncFullName();
    // Only an exact match is left blank: "Chef" shows as empty, "Chef 2" in full.
    txtPlayerName->SetText(name == kDefaultName ? "" : name);
    txtUserId->SetText("UserId : " + DataLoginUtils::GetUserIdSetting());
    DataSocial& social = *DataManager::GetDataModel().social;
    // The picture may arrive after the window is gone, so the callback holds the image reference
    // instead of this and tests it before use.
    SocialManager::GetMemberAvatar(DataLoginUtils::SyncUserId(), social.avatarId(), social.avatarUrl(),
                                   [image = imgAvatar](Sprite picture) {
                                       if (image) image->sprite = picture;
                                   });
}

void UISetting::RefreshLoginButtons() {
    const int login = DataLoginUtils::SyncLoginType();
    // Login types are compared by their order: a value below kFacebook still offers a login, one
    // at or above it does not. At most one of the two login buttons shows, and
    // IsMultipleLoginOption chooses which.
    const bool canLogIn = !DataLoginUtils::IsDisableLogIn() && login < LoginType::kFacebook;
    btnLoginOptions->SetActive(canLogIn && DataLoginUtils::IsMultipleLoginOption());
    btnLoginFacebook->SetActive(canLogIn && !DataLoginUtils::IsMultipleLoginOption());
    const bool canLogOut = !DataLoginUtils::IsDisableLogOut();
    btnLogOutFacebook->SetActive(canLogOut && login == LoginType::kFacebook);
    btnLogOutApple->SetActive(canLogOut && login == LoginType::kApple);
}

void UISetting::OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    // A login outside the cloud leaves the window as it is, and so does a result of another type,
    // for which the cast gives null.
    if (!loginCloud) return;
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    if (!login) return;
    // Only a successful request with firstLoginCloud other than 0 keeps the window open and
    // redraws it. A failed request, or a successful one with 0, closes it, which also asks for the
    // advert.
    if (login->IsSucessRequest() && login->firstLoginCloud != 0) {
        RefreshPlayerCard();
        return RefreshLoginButtons();
    }
    OnClickBtnClose();
}

void UISetting::HideBtnReferalClaim() {
    btnReferal->SetActive(false);
}

void UISetting::CheckReferalBtn() {
    if (!GameUtils::HasInternet()) return;
    // The answer may come after the window has been destroyed, so both callbacks test this
    // reference before they touch the button.
    const Ref<UISetting> self = this;
    APIHandler::SendPost(
        APIReferalGet(),
        [self](const std::shared_ptr<APIResultBase>& result) {
            if (!self) return;
            const auto referral = std::dynamic_pointer_cast<APIReferalGetResult>(result);
            // The null test must come first, as the rest reads through the pointer. A result of
            // another type, a failed request or a user_ref_id other than 0 hides the button.
            self->btnReferal->SetActive(referral && referral->IsSucessRequest() && referral->user_ref_id == 0);
        },
        [self](int, const std::string&) {
            if (self) self->btnReferal->SetActive(false);
        });
}

void UISetting::OnClickBtnLoginFacebook() {
    PlayClick();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (const auto login = PopupManager::Open<UIRecomentLogin>(UIConstants::UIRecomentLogin)) {
        login->SetHideWhenClickBtn();
    }
}

void UISetting::OnClickBtnLoginOptions() {
    PopupManager::Open(UIConstants::UILoginOptions);
}

void UISetting::OnClickBtnLogOut() {
    PlayClick();
    const Action logOut = [] {
        // The connection is tested when the player says yes, not when the box opens, because it
        // can drop in between.
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        APIServerManager::Instance()->DoLogOut();
    };
    UIUtils::ShowMsgBox({.title = "title_fb_logout",
                         .message = "logout_confirm_msg",
                         .yesText = "btn_yes",
                         .noText = "btn_no",
                         .chooseYes = logOut},
                        "logout_confirm");
}

void UISetting::OnClickBtnHelp() {
    PlayClick();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The flag is read before Reset is called: a waiting message leads to the conversation, and
    // without one the player gets the FAQs. Both btnHelp and btnSupport come here.
    if (!AIHelpServiceManager::hasNewMessage) return AIHelpServiceManager::ShowFAQsWithConfig();
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}

void UISetting::OnClickBtnFAQ() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    AIHelpServiceManager::ShowFAQsWithConfig();
}

void UISetting::OnClickBtnCopy() {
    platform::Device::Get().SetClipboard(DataLoginUtils::GetUserIdSetting());
    TipText::Create(btnCopy->node(), TipDirection::Up, "UISetting/copy_text", {.marginPosY = 60});
}

void UISetting::OnClickBtnInvite() {
    PlayClick();
    // With no short link at hand the invite page is not opened, and an error tip shows at the
    // button instead.
    if (InviteManager::GetMyShortLink().empty()) {
        return TipText::Create(btnInvite->node(), TipDirection::Up, "unexpected_error_msg");
    }
    PopupManager::Open(UIConstants::UIInviteFriend);
}

void UISetting::OnClickBtnReferal() {
    PopupManager::Open(UIConstants::UIReferal);
}

void UISetting::OnClickBtnLanguage() {
    PopupManager::Open(UIConstants::UILanguage);
}

void UISetting::OnClickBtnProfile() {
    PopupManager::Open(UIConstants::UIUserProfile);
}

void UISetting::OnClickBtnAbout() {
    PopupManager::Open(UIConstants::UIDeleteAbout);
}

void UISetting::OnClickBtnPolicy() {
    PlayClick();
    platform::Device::Get().OpenUrl(MapSettings().link_policy);
}

void UISetting::OnClickButtonSupport() {
    PlayClick();
    OnContactSupport();
}

void UISetting::OnContactSupport() {
    platform::Device::Get().OpenUrl(SupportMailLink());
}

// The body's ten placeholders are filled strictly in order, so a new value needs its place both in
// the text and in the argument list.
std::string UISetting::SupportMailLink() {
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    const std::string subject = "Feedback " + device.productName;
    // The desk is told the system the game really runs on, not the phone's.
    const std::string body = Format(
        "\n \n please tell us what we can improve in the game? \n \n Sent from {} : {}-{}-{}-{}-{}"
        "- Version : {}({}) idDevice: {} UserId: {}",
        device.platformName, device.type, device.name, device.model, device.operatingSystem,
        AnalyticManager::GetUserType(), device.appVersion, AssetBundleSupport::Build_Version,
        DataLoginUtils::GetDeviceID(), DataLoginUtils::SyncUserId());
    // Some mail programs read "+" as a blank, so blanks are always written as "%20".
    const auto escape = [](std::string_view text) { return Strings::Replace(Strings::UrlEscape(text), "+", "%20"); };
    // Subject and body are escaped separately, because a raw "&" in a device name would end the
    // field early, while escaping the whole link would spoil its own separators. "Feedback Phone"
    // becomes "Feedback%20Phone".
    return Format("mailto:{}?subject={}&body={}", MapSettings().link_email, escape(subject), escape(body));
}
