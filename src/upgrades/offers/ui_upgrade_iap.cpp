/*
 * Fills a strip with the first pack for sale, a team invitation if the player qualifies, and the
 * third pack, which starts hidden when there is an invitation. Init rebuilds the cards on each
 * call; afterwards OnTeamData, ShowNoDelivery and HideNoDelivery only switch them on and off. The
 * members for the invitation and the third pack may be null, so they are tested before use.
 */
#include "upgrades/offers/ui_upgrade_iap.h"

#include "data/config/game_config_manager.h"
#include "foundation/events/event_manager.h"
#include "shop/store/table_iap.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/facade/store_type.h"
#include "ui/facade/ui_utils.h"
#include "upgrades/offers/ui_upgrade_iap_item.h"
#include "upgrades/screen/ui_upgrade.h"

namespace {

constexpr int kFirstPack = 0;
constexpr int kSecondPack = 2;  // The third.

bool CanInviteToATeam() {
    // A player who has ever been in a team is not invited again. A missing SocialManager counts as
    // not being in one now.
    const Ref<SocialManager> social = SocialManager::Instance();
    return SocialManager::IsUnlockSocial() && !SocialManager::IsJoinAnyTeamEver() && !(social && social->IsJoinTeam());
}

bool NoDeliveryShows() {
    const Ref<UIUpgrade> screen = UIUpgrade::Instance();
    return screen && screen->objTimerNoDelivery && screen->objTimerNoDelivery->IsActiveInTree();
}

int ScreenRestaurant() {
    const Ref<UIUpgrade> screen = UIUpgrade::Instance();
    return screen ? screen->mapId() : -1;
}

}  // namespace

COMPONENT_FIELDS(UIUpgradeIAP, iapItemRoot, iapItemTemplate, joinTeamTemplate, btnMoreOffer);

void UIUpgradeIAP::Awake() {
    Base::Awake();
    // Both handlers are added here and not in Init, which runs at each showing and would add them
    // again.
    btnMoreOffer->onClick.Add(this, [] {
        UIUtils::OpenStoreTab(ScreenRestaurant(), STORE_TYPE::BUNDLE, {}, false, POPUP_SHOW_TYPE::AUTO_POP);
    });
    EventManager::onTeamDataEvent.Add(
        this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>& now) { OnTeamData(now); });
}

void UIUpgradeIAP::Clear() {
    for (const Ref<Node>& old :
         {Ref<Node>(joinTeamItem), iapItemComponent ? Ref<Node>(&iapItemComponent->node()) : nullptr,
          iapItemComponent2 ? Ref<Node>(&iapItemComponent2->node()) : nullptr}) {
        if (old) DestroyNow(old);
    }
    // Init assigns the invitation only when there is one, so the old reference has to go here.
    // Both pack references are assigned by Init in any case, null included.
    joinTeamItem = nullptr;
    initJoinTeamItem = false;
}

void UIUpgradeIAP::Init(POPUP_SHOW_TYPE showType) {
    popupShowType = showType;
    Clear();
    // The first and the third pack for sale; the free gem and the offer wall share the table but sell nothing.
    const std::vector<IAPItemCfg> packs =
        Filter(GameConfigManager::Instance()->tableIAP->datas, [](const IAPItemCfg& pack) {
            return !pack.productId.empty() && !pack.IsForceFreeGem() && !pack.IsForceOfferWall();
        });
    const auto card = [&](int index) -> Ref<UIUpgradeIAPItem> {
        // The index counts the filtered packs, not the table's rows: with two packs for sale,
        // card(2) is null and the strip has no third pack.
        if (!IsIndexIn(packs, index)) return nullptr;
        const Ref<Node> made = Templates::Instantiate(iapItemTemplate, iapItemRoot);
        const Ref<UIUpgradeIAPItem> item = made->GetComponent<UIUpgradeIAPItem>();
        item->Init(packs[index]);
        item->popupShowType = popupShowType;
        return item;
    };
    iapItemComponent = card(kFirstPack);
    // The invitation takes the second place.
    if (CanInviteToATeam()) {
        joinTeamItem = Templates::Instantiate(joinTeamTemplate, iapItemRoot);
        initJoinTeamItem = true;
    }
    iapItemComponent2 = card(kSecondPack);
    if (iapItemComponent2) iapItemComponent2->SetActive(!joinTeamItem);
    // The cards are new, so a rebuild during the delivery-free period has to hide the later ones
    // again.
    if (NoDeliveryShows()) ShowNoDelivery();
}

void UIUpgradeIAP::OnTeamData(const std::shared_ptr<TeamData>& now) {
    const Ref<SocialManager> social = SocialManager::Instance();
    // Either source is enough: the manager's own state, or a join_status of 1 in the new data,
    // which may be null.
    const bool joined = (social && social->IsJoinTeam()) || (now && static_cast<int>(now->join_status) == 1);
    if (!SocialManager::IsUnlockSocial() || !joined) return;
    if (joinTeamItem) joinTeamItem->SetActive(false);
    if (iapItemComponent2) iapItemComponent2->SetActive(true);
}

void UIUpgradeIAP::ShowNoDelivery() {
    if (iapItemComponent2) iapItemComponent2->SetActive(false);
    if (joinTeamItem) joinTeamItem->SetActive(false);
}

void UIUpgradeIAP::HideNoDelivery() {
    if (iapItemComponent2) iapItemComponent2->SetActive(!joinTeamItem);
    if (joinTeamItem) joinTeamItem->SetActive(true);
}
