/*
 * Opens the settings window as a player would and checks its volume controls, its buttons, its
 * texts and the link of its support mail. Most tests first put the stored state in place, then
 * open the window, because it shows what it finds on opening. Taps go through the buttons by name,
 * and results are read from the stored volumes, the sliders or the popup manager. Tests that open
 * the window more than once hide it in between and give it half a second to close.
 */
#include "settings/ui_setting.h"

#include "content/bundles/asset_bundle_support.h"
#include "engine/io/prefs.h"
#include "engine/render/camera.h"
#include "foundation/events/event_manager.h"
#include "harness/game_test.h"
#include "platform/device.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "ui/audio/audio_constant.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

class SettingsTest : public GameTest {
protected:
    // Settling before the return lets the window finish opening, so callers can tap and measure at
    // once.
    static Ref<UISetting> OpenSettings() {
        const Ref<UISetting> window = PopupManager::Open<UISetting>(UIConstants::UISetting);
        Settle();
        return window;
    }

    static bool Visible(std::string_view name) { return Find(name).IsActiveInTree(); }
};

TEST_F(SettingsTest, StepsAndSwitchesKeepTheVolumesWithinBounds) {
    struct Case {
        const char* button;
        float music, sound, expectedMusic, expectedSound;
    };
    // A step that would pass an end stops on it: 0.95 goes up to 1 and 0.05 down to 0. The On
    // buttons show that the sound is on, and a tap on one mutes it, so 0.4 becomes 0. Each case
    // also names the volume that must not move.
    for (const Case& step : {
             Case{"btnMusicUp", 0.95f, 0.5f, 1, 0.5f},
             Case{"btnMusicDown", 0.05f, 0.5f, 0, 0.5f},
             Case{"btnMusicUp", 1, 0.5f, 1, 0.5f},
             Case{"btnSoundDown", 0.5f, 0.05f, 0.5f, 0},
             Case{"btnMusicOn", 0.4f, 0.5f, 0, 0.5f},
             Case{"btnSoundOn", 0.5f, 0.3f, 0.5f, 0},
         }) {
        AudioConstant::SetVolumeMusic(step.music);
        AudioConstant::SetVolumeSound(step.sound);
        const Ref<UISetting> window = OpenSettings();
        Tap(step.button);
        EXPECT_FLOAT_EQ(AudioConstant::GetVolumeMusic(), step.expectedMusic) << step.button;
        EXPECT_FLOAT_EQ(AudioConstant::GetVolumeSound(), step.expectedSound) << step.button;
        // The music slider has to agree in the sound cases too, where it keeps its place.
        EXPECT_FLOAT_EQ(window->sliderMusic->Value(), step.expectedMusic) << step.button;
        window->OnHide();
        RunFor(0.5f);
    }
}

TEST_F(SettingsTest, TheOffSwitchRestoresTheUsualVolumeAndShowsOn) {
    // A volume of 0 is what makes the window show the Off buttons, so both are set before it
    // opens.
    AudioConstant::SetVolumeSound(0);
    AudioConstant::SetVolumeMusic(0);
    OpenSettings();
    EXPECT_TRUE(Visible("btnSoundOff"));
    EXPECT_FALSE(Visible("btnSoundOn"));
    Tap("btnSoundOff");
    Tap("btnMusicOff");
    // The volumes come back to fixed values, one for each kind, since nothing louder than 0 was
    // set here to return to.
    EXPECT_FLOAT_EQ(AudioConstant::GetVolumeSound(), 0.65f);
    EXPECT_FLOAT_EQ(AudioConstant::GetVolumeMusic(), 0.8f);
    EXPECT_TRUE(Visible("btnSoundOn"));
    EXPECT_TRUE(Visible("btnMusicOn"));
}

// The volumes live in the save, which a restart reads back from disk.
TEST_F(SettingsTest, VolumesHoldAfterARestart) {
    const Ref<UISetting> window = OpenSettings();
    Tap("btnMusicDown");
    Tap("btnMusicDown");
    window->sliderSoundCus->SetValue(0.25f);
    Tap("btnSoundOn");
    // The frames give the changes time to reach the save before it is closed.
    RunFrames(2);

    // Reopening the prefs stands for the restart. The process and the window live on, so the old
    // window is hidden further down and a new one has to show the volumes again.
    Prefs::Close();
    Prefs::Open();
    EXPECT_FLOAT_EQ(AudioConstant::GetVolumeMusic(), 0.6f);
    EXPECT_FLOAT_EQ(AudioConstant::GetVolumeSound(), 0);
    EXPECT_FLOAT_EQ(AudioConstant::GetVolumeSoundCus(), 0.25f);
    window->OnHide();
    RunFor(0.5f);
    const Ref<UISetting> again = OpenSettings();
    EXPECT_FLOAT_EQ(again->sliderMusic->Value(), 0.6f);
    EXPECT_FLOAT_EQ(again->sliderSoundCus->Value(), 0.25f);
    EXPECT_TRUE(Visible("btnSoundOff"));
}

TEST_F(SettingsTest, ASecondCopyRemovesItselfAndTheFirstStays) {
    const Ref<UISetting> first = OpenSettings();
    // The suffix gives the second copy a popup name of its own, under which the last check looks
    // for it.
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UISetting, {}, {}, {}, {}, "_again");
    RunFrames(2);
    // The second copy must not have taken over the shared instance before it went, so the pointers
    // are compared.
    EXPECT_EQ(UISetting::Instance().Get(), first.Get());
    EXPECT_FALSE(PopupManager::Instance()->GetActiveUIPopup(std::string(UIConstants::UISetting) + "_again"));
}

TEST_F(SettingsTest, TheCardLeavesTheDefaultNameBlank) {
    // This is the default name, which the card shows as an empty text.
    DataLoginUtils::SetSyncFullName("Chef");
    OpenSettings();
    EXPECT_EQ(TextOf("txtPlayerName"), "");
    EXPECT_EQ(TextOf("txtUserId"), "UserId : " + DataLoginUtils::GetUserIdSetting());
    // With app version 1.5.0 and build 12 this would read L_1.5.0(12).
    const std::string version = std::string("L_") + platform::Device::Get().Info().appVersion + "(" +
                                std::to_string(AssetBundleSupport::Build_Version) + ")";
    EXPECT_EQ(TextOf("txtVersion"), version);
}

TEST_F(SettingsTest, ANewPlayerSeesLoginAndThePagesButNoLogout) {
    // The login type decides which account buttons appear, so it is set before the window opens.
    DataLoginUtils::SetSyncLoginType(LoginType::kNever);
    OpenSettings();
    for (const char* shown : {"btnLanguage", "btnSupport", "btnLoginFacebook", "btnInvite", "btnProfile", "btnAbout",
                              "btnHelp", "btnFAQ"}) {
        EXPECT_TRUE(Visible(shown)) << shown;
    }
    // The referral button waits for the server to say that no code was entered yet.
    for (const char* hidden : {"btnLogOutFacebook", "btnLogOutApple", "btnLoginOptions", "btnReferal"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }
}

// The two rows of page buttons stand inside the window's frame, in both languages.
TEST_F(SettingsTest, ThePageButtonsStandInsideTheFrame) {
    for (const char* language : {"English", "French"}) {
        // The language changes while the window is closed, so that it opens with its texts already
        // in that language.
        I18nManager::ChangeLanguage(language);
        const Ref<UISetting> window = OpenSettings();
        const Rect frame = Camera::ScreenRect(Find("UISetting/root/frame"));
        for (const char* name : {"btnLanguage", "btnProfile", "btnInvite", "btnPolicy", "btnAbout", "btnHelp", "btnFAQ",
                                 "btnSupport", "btnLoginFacebook"}) {
            const Rect button = Camera::ScreenRect(Find(name));
            // Both rectangles are in screen coordinates with upright sides, so a button whose two
            // opposite corners lie in the frame lies in it whole.
            EXPECT_TRUE(frame.Contains(button.min) && frame.Contains(button.max)) << language << ": " << name;
        }
        window->OnHide();
        RunFor(0.5f);
    }
}

TEST_F(SettingsTest, ALoggedInPlayerCanLogOut) {
    DataLoginUtils::SetSyncLoginType(LoginType::kFacebook);
    OpenSettings();
    EXPECT_FALSE(Visible("btnLoginFacebook"));
    Tap("btnLogOutFacebook");
    Settle();
    // The tap does not log out at once but asks first; the message box is found under its own name
    // with this suffix.
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(std::string(UIConstants::UIMsgBox) + "logout_confirm"));
}

TEST_F(SettingsTest, ACloudLoginThatIsNotTheFirstClosesTheWindow) {
    OpenSettings();
    auto login = std::make_shared<APILoginResult>();
    login->status = "0";
    login->firstLoginCloud = 1;
    // The event is raised by hand, so no server is needed. With firstLoginCloud at 1 the window
    // stays, and with 0 it closes.
    EventManager::onAfterLoginEvent.Raise(login, true);
    RunFor(0.5f);
    EXPECT_TRUE(UISetting::Instance());

    login->firstLoginCloud = 0;
    EventManager::onAfterLoginEvent.Raise(login, true);
    RunFor(1);
    // The window may be destroyed or merely inactive; both count as closed, and the first half
    // guards the call on the second.
    EXPECT_FALSE(UISetting::Instance() && UISetting::Instance()->IsActiveSelf());
}

TEST_F(SettingsTest, TheSupportMailCarriesTheDeviceAndThePlayer) {
    const std::string link = UISetting::SupportMailLink();
    // A result of 0 from rfind with start 0 means that the link begins with this text.
    EXPECT_EQ(link.rfind("mailto:support@velmora.example?subject=Feedback%20", 0), 0u) << link;
    EXPECT_NE(link.find("&body=%0A%20%0A%20please%20tell%20us"), std::string::npos) << link;
    EXPECT_NE(link.find("%20idDevice%3A%20"), std::string::npos) << link;
    // The mail names the system it was sent from, as the support desk is told.
    const std::string from = "Sent%20from%20" + platform::Device::Get().Info().platformName + "%20%3A%20";
    EXPECT_NE(link.find(from), std::string::npos) << link;
    EXPECT_EQ(link.find("Android"), std::string::npos) << link;
    // In a mailto link a plus is a plain plus, so blanks have to go as %20.
    EXPECT_EQ(link.find('+'), std::string::npos);
}

}  // namespace
