// Deep links: the hub records the action that a link asks for, and the screens consume it.

#include "app/boot/game_manager.h"
#include "app/map/map_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr const char* kNoLink = "[none]";

// Returns the action whose name equals the whole key, case included; an unlisted key gives NONE.
DEEP_LINK_ACTION ActionOfKey(std::string_view key) {
    static const std::pair<std::string_view, DEEP_LINK_ACTION> kKeys[] = {
        {"evt_ct", DEEP_LINK_ACTION::EVENT_CT},           {"evt_wqt", DEEP_LINK_ACTION::EVENT_WQT},
        {"evt_wt", DEEP_LINK_ACTION::EVENT_WORLD_TOUR},   {"evt_team_quest", DEEP_LINK_ACTION::EVENT_TEAM_QUEST},
        {"evt_top_secret", DEEP_LINK_ACTION::EVENT_BOOK}, {"gift_code", DEEP_LINK_ACTION::GIFT_CODE},
    };
    for (const auto& [name, action] : kKeys) {
        if (name == key) return action;
    }
    return DEEP_LINK_ACTION::NONE;
}

// "...?gift_code=CODE&email=ADDRESS": the code runs to the first "&", and the address is what follows the last "=".
void HandOverGiftCode(const std::string& url) {
    const std::vector<std::string> pieces = Strings::Split(url, '=');
    if (pieces.size() >= 3) {
        // For "game?gift_code=AB12&email=ADDRESS" the pieces are "game?gift_code", "AB12&email"
        // and "ADDRESS", so the code becomes "AB12". Without an "&" the find gives npos and the
        // whole piece is the code.
        const std::string code = pieces[1].substr(0, pieces[1].find('&'));
        EmailGiftCodeManager::SetData(pieces[2], code);
    }
    // This runs even when the link had too few pieces to set any data.
    const Ref<MapController> map = MapController::Instance();
    if (PopupManager::Instance()->IsNoActivePopup() && map) map->CanAutoPopLists();
}

}  // namespace

void GameManager::OnDeepLinkActivated(const std::string& url) {
    // Kept for the catch block: an exception, also one from the gift code hand-over, puts back the
    // action that was waiting.
    const DEEP_LINK_ACTION before = deepLinkAction;
    try {
        deeplinkURL = url;
        // The early returns leave an action recorded by an earlier link in place.
        if (url.empty() || url == kNoLink) return;
        const std::vector<std::string> parts = Strings::Split(url, '?');
        if (parts.size() < 2) return;
        const std::string key = Strings::Split(parts[1], '=').front();
        // A key that is not listed stores NONE, and so replaces an action that no screen has
        // consumed yet.
        deepLinkAction = ActionOfKey(key);
        if (deepLinkAction == DEEP_LINK_ACTION::GIFT_CODE) HandOverGiftCode(url);
    } catch (const std::exception& error) {
        deepLinkAction = before;
        Log::Warning(Format("The deep link {} cannot be read: {}", url, error.what()));
    }
}

void GameManager::ResetDeepLinkData() {
    deepLinkAction = DEEP_LINK_ACTION::NONE;
    deeplinkURL.clear();
}
