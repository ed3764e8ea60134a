/*
 * Registers two shop windows that show a time running out. The starter pack gets its saved time
 * before it opens and its config data after, while the missed offer is given a fixed text. Both
 * are filled only if Open returns a window.
 */
#include "data/config/game_config_manager.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "foundation/time/date_time_utils.h"
#include "shop/special_offers/special_offer_miss_out.h"
#include "shop/starter_packs/starter_pack_v2_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/starter_packs/table_starter_pack_v2.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

const drive::Sample kStarterPackV2(UIConstants::UIStarterPackV2, [] {
    // A pack that has just started, so that the window counts its time down.
    const StarterPackV2Data& data = GameConfigManager::Instance()->tableStarterPackV2->data;
    // The saved time is now plus count_down seconds, so a count_down of 3600 stores a moment one
    // hour ahead. It is written before Open, to be in the save when the window starts.
    DataManager::GetDataModel().common->SetString(
        StarterPackV2Manager::KEY_TIME,
        DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(data.count_down)));
    if (const auto window = PopupManager::Open<StarterPackV2Controller>(UIConstants::UIStarterPackV2)) {
        window->Init(GameConfigManager::Instance()->tableStarterPackV2->data, POPUP_SHOW_TYPE::CLICK_OPEN);
    }
});

const drive::Sample kSpecialOfferMissOut(UIConstants::UISpecialOfferMissOut, [] {
    if (const auto window = PopupManager::Open<SpecialOfferMissOut>(UIConstants::UISpecialOfferMissOut)) {
        // Empty callbacks can be called and do nothing.
        window->InitData([] {}, [] {});
        window->UpdateCountDownText("23h:59");
    }
});

}  // namespace
