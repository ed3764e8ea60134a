/*
 * Leads the player through three pages that present features and the gates that open them. Start
 * fills the texts and wires the buttons: the first leads to page 2, the second to page 3, and the
 * third finishes. Finishing stores that the preview was seen, closes the window and refreshes the
 * guild quest button.
 */
#include "app/what_new/ui_preview.h"

#include "app/what_new/preview_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "progression/rules/api_item_map_support.h"
#include "social/guild_quest/guild_quest_button_controller.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIPreview, popup1, popup2, popup3, btnOk1, btnOk2, btnOk3, txtSocialContent, txtWqtContent2,
                 txtWqtContent3, txtHappinessContent);

namespace {

// A page's text names the level and the restaurant of the feature's gate.
void ShowGate(Ref<Text> text, const std::string& term, const std::optional<LevelConfigure>& gate) {
    // A feature without a gate still gets its text, with both placeholders filled by empty
    // strings.
    if (!gate) return I18nExtension::SetTextI18n(text, term, {{"LEVEL", ""}, {"REST_NAME", ""}}, true);
    I18nExtension::SetTextI18n(
        text, term, {{"LEVEL", gate->NumLevel}, {"REST_NAME", APIItemMapSupport::GetNameRestI18(gate->RestID)}}, true);
}

}  // namespace

void UIPreview::Start() {
    Base::Start();
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    ShowGate(txtSocialContent, "UIPopup/preview_social_content", global.socialCfg);
    ShowGate(txtWqtContent2, "UIPopup/preview_wqt_content2", global.unlockEvent);
    ShowGate(txtWqtContent3, "UIPopup/preview_wqt_content3", global.unlockEventCT);
    ShowGate(txtHappinessContent, "UIPopup/preview_happiness_content", global.dailyHappinessCfg);
    WireButton(btnOk1, this, [this] { ShowPreviewSTT(2); });
    WireButton(btnOk2, this, [this] { ShowPreviewSTT(3); });
    // Finishing is heard as the window closing.
    btnOk3->onClick.Add(this, [this] { Finish(); });
}

void UIPreview::ShowPreviewSTT(int page) {
    // A number outside 1 to 3 keeps the current page; going on would hide all three.
    if (page < 1 || page > 3) return;
    popup1->SetActive(page == 1);
    popup2->SetActive(page == 2);
    popup3->SetActive(page == 3);
}

void UIPreview::Finish() {
    // Only the third page's button leads here, so a window closed earlier does not store the
    // preview as seen.
    PreviewManager::SetKeyShowPreview();
    OnClickBtnClose();
    // The button is refreshed last, when the flag is already stored, and only if it exists.
    if (const Ref<GuildQuestButtonController> teamQuest = GuildQuestButtonController::Instance()) {
        teamQuest->UpdateButton();
    }
}
