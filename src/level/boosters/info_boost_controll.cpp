/*
 * Builds the window that explains the boosters and reports its opening to analytics. Start runs
 * Init, which sorts the table's entries, fills a copy of the template for each that is not marked
 * as coming soon, and resets the scroll position.
 */
#include "level/boosters/info_boost_controll.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "level/boosters/booster_notes.h"
#include "level/boosters/infor_boost_item.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(InfoBoostControll, scrollRect, itemTemplate);

void InfoBoostControll::Open(std::string_view location) {
    PopupManager::Open(UIConstants::UIInfoBoost);
    GameAnalyticManager::TrackEvent("SHOW_INFO_BOOST", {{"location", location}});
}

void InfoBoostControll::Init() {
    // A copy, so that sorting leaves the shared table alone, whose order gives the shop tab its
    // indices and delays.
    std::vector<BoosterItemCfg> rows = GameConfigManager::Instance()->tableBooster->datas;
    SortBy(rows, [](const BoosterItemCfg& row) { return row.show_order_infor; });
    for (const BoosterItemCfg& row : rows) {
        // Rows with hide set are still listed here, unlike in the shop tab.
        if (row.is_comming_soon == 1) continue;
        const Ref<InforBoostItem> item = Instantiate(itemTemplate, scrollRect->content);
        item->SetActive(true);
        UIUtils::Reset(item->node());
        item->Init(I18nExtension::GetTextI18n(row.name),
                   I18nExtension::GetTextI18n(row.content_info, BoosterNotes::DescriptionParams(row)));
        ResourceManager::LoadSpriteFromCommonAtlas(row.img, [item](Sprite icon) { item->SetIcon(icon); });
    }
    Layout::Rebuild(*scrollRect->content);
    scrollRect->SetVerticalPosition(1);
}
