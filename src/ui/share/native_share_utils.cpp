#include "ui/share/native_share_utils.h"

#include "engine/render/capture.h"
#include "platform/share_sheet.h"
#include "server/login/data_login_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(NativeShareUtils, CanvasShareObj);

namespace {

// Tried in order; the first one installed takes the share, and with none the player chooses.
constexpr std::initializer_list<const char*> kMessagingApps = {"app.velmora.messaging", "app.velmora.messaging.lite"};
constexpr std::initializer_list<const char*> kShortPostApps = {"app.velmora.shortpost", "app.velmora.shortpost.lite"};
constexpr std::initializer_list<const char*> kSocialApps = {"app.velmora.social", "app.velmora.social.lite"};

}  // namespace

void NativeShareUtils::ShareBtnPress() {
    if (isProcessing) return;
    if (CanvasShareObj) CanvasShareObj->SetActive(true);
    StartRoutine(ShareScreenshot());
}

Routine NativeShareUtils::ShareScreenshot() {
    isProcessing = true;
    co_await EndOfFrame();
    const std::string path = Files::DataPath(kScreenshotFile);
    Capture::SaveScreen(path, 2);
    co_await WaitRealSeconds(1);
    // The canvas only marks the picture, and a desktop share never pauses the app: both end with the routine, so a
    // second share can start.
    if (CanvasShareObj) CanvasShareObj->SetActive(false);
    const std::string text = I18nManager::GetTextI18n("referal_share", {{"CODE", DataLoginUtils::ReferralCode()}});
    Share(kTitle, text, path, {});
    isProcessing = false;
}

void NativeShareUtils::ShareTextMsg(const std::string& message) {
    Share(kTitle, message, {}, {});
}

void NativeShareUtils::ShareOnMessager(const std::string& message) {
    Share(kTitle, message, {}, kMessagingApps);
}

void NativeShareUtils::ShareOnTwitter(const std::string& message) {
    Share(kTitle, message, {}, kShortPostApps);
}

void NativeShareUtils::ShareOnFaceBook(const std::string& message) {
    Share(kTitle, message, {}, kSocialApps);
}

void NativeShareUtils::ShareTextMsgWithTexture(const std::string& title, const std::string& message,
                                               const std::string& filePath) {
    Share(title, message, filePath, {});
}

void NativeShareUtils::Share(const std::string& title, const std::string& message, const std::string& file,
                             std::initializer_list<const char*> targets) {
    platform::ShareContent content{.title = title, .text = message};
    if (!file.empty() && Files::Exists(file)) content.files.push_back(file);
    for (const char* app : targets) {
        if (platform::ShareSheet::Get().IsAppInstalled(app)) {
            content.targetApp = app;
            break;
        }
    }
    platform::ShareSheet::Get().Share(content, [](bool shared) {
        // The desktop sheet puts the text on the clipboard; say so where the player looks.
        if (shared) TipText::Create({}, TipDirection::Up, "Share/copied");
    });
}

void NativeShareUtils::OnApplicationPause(bool) {
    isProcessing = false;
}
