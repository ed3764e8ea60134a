/*
 * Shares a text with the player's invitation link and a picture that is rendered to a file on the
 * first tap. An existing file is used as it is, so a changed picture shows up only after the old
 * file is gone.
 */
#include "events/happiness/happiness_share_controller.h"

#include "engine/io/files.h"
#include "social/invites/invite_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/share/native_share_utils.h"

COMPONENT_FIELDS(HappinessShareController, btnShare, spriteShare);

std::string HappinessShareController::SharePath() {
    return Files::DataPath(kShareFile);
}

Picture HappinessShareController::DeCompress(Node& picture) {
    return Capture::OfNode(picture);
}

void HappinessShareController::Start() {
    Base::Start();
    btnShare->onClick.Add(this, [this] { OnClickBtnShare(); });
}

void HappinessShareController::OnClickBtnShare() {
    const std::string path = SharePath();
    if (!Files::Exists(path)) {
        try {
            // The picture is drawn once, and the later shares reuse its file.
            Files::Write(path, Capture::EncodePng(DeCompress(*spriteShare)));
        } catch (const std::exception& problem) {
            Log::Warning(Format("The share picture could not be made: {}", problem.what()));
        }
    }
    // The file is looked for again because writing it may have failed; the share then still goes
    // ahead, with an empty path.
    NativeShareUtils::Instance()->ShareTextMsgWithTexture(
        I18nExtension::GetTextI18n("happiness_share_title"),
        I18nExtension::GetTextI18n("happiness_share_message", {{"LINK", InviteManager::GetMyShortLink()}}),
        Files::Exists(path) ? path : std::string());
}
