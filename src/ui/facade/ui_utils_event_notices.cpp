/*
 * Tells the player which level, and if need be which restaurant, still stands before an event.
 * Both notices choose their wording by whether the restaurant is unlocked, and pass the level and
 * the names as parameters of the translated text.
 */
#include "data/config/level_configure.h"
#include "data/config/restaurant_catalogue.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/msg_box_texture_controller.h"
#include "ui/popups/popup_manager.h"

namespace {

bool IsUnlocked(int restId) {
    // Only state 1 counts as unlocked; every other value gives the wording for a locked
    // restaurant.
    return DataManager::GetDataRes(restId)->UnlockState() == 1;
}

}  // namespace

void UIUtils::ShowPopupUnLockToPlayEvent(int restId, int level) {
    ShowMsgBox({
        .title = "UIPopup/unlock_to_play_popup_title",
        .message =
            IsUnlocked(restId) ? "UIPopup/unlock_to_play_popup_content" : "UIPopup/unlock_to_play_popup_content1",
        .yesText = "UIPopup/unlock_to_play_popup_button",
        .msgI18n_params = {{"LEVEL", level}, {"REST_NAME", RestaurantCatalogue::GetNameRestI18(restId)}},
    });
}

void UIUtils::ShowMsgUnlockEvent(const LevelConfigure& unlock, const std::string& eventNameTerm,
                                 Callback<Ref<MsgBoxTextureController>> onLoaded) {
    MessageBoxData data{
        .title = "UIPopup/title_unlock_event",
        .message = "UIPopup/unlocklv_to_play_event",
        .yesText = "UIPopup/unlock_to_play_popup_button",
        .msgI18n_params = {{"LEVEL", unlock.NumLevel}, {"EVENT", I18nExtension::GetTextI18n(eventNameTerm)}},
    };
    // The text prepared above names just the level and the event. A locked restaurant needs the
    // other text, and that one also needs REST_NAME.
    if (!IsUnlocked(unlock.RestID)) {
        data.message = "UIPopup/unlock_to_play_event";
        data.msgI18n_params["REST_NAME"] = RestaurantCatalogue::GetNameRestI18(unlock.RestID);
    }
    // When no box opens, onLoaded is not called.
    if (const auto box = PopupManager::Open<MsgBoxTextureController>(UIConstants::UIMsgBoxTexture, data)) onLoaded(box);
}
