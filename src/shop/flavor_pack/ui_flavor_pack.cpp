/*
 * Fills the timed-offer window with the flavor pack's product, price, rewards and countdown. The
 * overrides feed UITimedOffer: Sale builds the offer from the config table, while SecondsLeft and
 * OnBought go to FlavorPackManager, which keeps the saved state. ShowContent draws the sale it is
 * given, without reading the table itself.
 */
#include "shop/flavor_pack/ui_flavor_pack.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "shop/flavor_pack/flavor_pack_manager.h"
#include "shop/flavor_pack/table_flavor_pack.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

// Returns the first match, so a second reward of the same type is not shown in the cells. The
// pointer refers into the vector and must not outlive it.
const GameRewardItem* OfType(const std::vector<GameRewardItem>& rewards, REWARD_TYPE type) {
    const auto found = std::ranges::find(rewards, type, &GameRewardItem::type);
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

COMPONENT_FIELDS(UIFlavorPack, txtGem, txtHeart, rewardItems);

TimedOfferSale UIFlavorPack::Sale() const {
    const FlavorPackData& pack = GameConfigManager::Instance()->tableFlavorPack->data;
    return {.pack = PurchasePack::Beginner_Pack,
            .productId = pack.product_id,
            .productIdOriginal = pack.product_id_orginal,
            .productCode = "FLAVOR_PACK",
            .changeType = "BUY_FLAVOR",
            .showName = "FLARVOR_PACK",
            .discount = pack.discount,
            .price = pack.price,
            .rewards = pack.rewards,
            .boxMessage = true};
}

double UIFlavorPack::SecondsLeft() const {
    return FlavorPackManager::GetTimeRemaining();
}

void UIFlavorPack::OnBought() {
    FlavorPackManager::OnBuy();
}

void UIFlavorPack::ShowContent(const TimedOfferSale& sale) {
    // The table lists the hearts first and the gems second; a shorter list leaves the missing text empty.
    const std::vector<GameRewardItem>& rewards = sale.rewards;
    txtHeart->SetText(rewards.size() > 0 ? Strings::Trim(GameUtils::GetTimeString(rewards[0].quantity)) : "");
    txtGem->SetText(rewards.size() > 1 ? Strings::ToString(rewards[1].quantity) : "");
    for (const Ref<RewardItem>& cell : rewardItems) {
        const GameRewardItem* reward = OfType(sale.rewards, cell->type);
        cell->SetActive(reward != nullptr);
        if (!reward) continue;
        // The sprite callback may run later, so it holds its own copy of the reward and checks the
        // cell before use.
        const GameRewardItem item = *reward;
        ResourceManager::LoadCommonAtlas(Bind([cell, item](Atlas atlas) {
            if (cell) cell->SetImage(atlas.GetSprite(GameUtils::GetGameRewardItemSpriteName(item)), 1);
        }));
        cell->SetText(UIUtils::GetPrefixTextItem(item.type) + Strings::ToString(item.quantity));
    }
    I18nExtension::SetTextI18n(txtSale, "IAP/flavor_sale", {{"SALE", sale.discount}});
}

void UIFlavorPack::ShowTopBar() {
    UITopbarManager::Instance()->ShowTopBarFull(false, -1, false);
}

void UIFlavorPack::OnHidden() {
    // A first pop-up starts the countdown and a purchase ends the offer, so the map button may
    // have to appear or go.
    if (const Ref<MapHudView> map = MapHudView::Instance()) map->UpdateFlavorPackButton();
}
