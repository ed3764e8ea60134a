/*
 * Works through a queue of arrived upgrades, one box each. Init stores the rows and InitItem sets
 * up a closed box and at once starts its opening; when the animation ends, Reveal swaps the box
 * for the item and the OK button. OK takes the next row through TakeNext, or closes the dialog and
 * lets the upgrade screen or the map carry on. currentData is the row in hand, and it has to be
 * set before OnClickBtnOpen, which stores the claim from it.
 */
#include "upgrades/deliveries/upgrade_deliver_controller.h"

#include "data/save/data_manager.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/events/event_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_view.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade.h"

namespace {

constexpr const char* kOpen = "Open";

DataManagerBase& Tutorials() {
    return *DataManager::GetDataModel().tutorial;
}

}  // namespace

COMPONENT_FIELDS(UpgradeDeliverController, btnOpen, btnOk, imgItem, txtMsg, skeleton, lightSkeleton, tut1, tut2);

void UpgradeDeliverController::InitBtnEvents() {
    // The box plays its own sound, and OK is heard through the next box opening or the dialog closing.
    btnOk->onClick.RemoveAll(this);
    btnOk->onClick.Add(this, &UpgradeDeliverController::OnClickBtnOk);
    btnOpen->onClick.RemoveAll(this);
    btnOpen->onClick.Add(this, &UpgradeDeliverController::OnClickBtnOpen);
}

void UpgradeDeliverController::OnDisable() {
    // The flag is static and outlives this object, so it is cleared here and in OnDestroy; left
    // set, it would report a dialog that is gone.
    isShowing = false;
    Base::OnDisable();
}

void UpgradeDeliverController::OnDestroy() {
    isShowing = false;
    Base::OnDestroy();
}

void UpgradeDeliverController::Init(int restId, const std::vector<UpgradeData>& items,
                                    std::shared_ptr<Vostrel::AtlasHub> pictures) {
    mapId = restId;
    atlas = std::move(pictures);
    listDeliveredData = items;
    // With no rows given, TakeNext asks UpgradeManager; if that has none either, no box is set up.
    if (const auto first = TakeNext()) InitItem(*first);
}

std::optional<UpgradeData> UpgradeDeliverController::TakeNext() {
    // A delivery that arrived while the dialog showed is handed over too; those collected meanwhile are not listed.
    if (listDeliveredData.empty()) listDeliveredData = UpgradeManager::GetListUnClaimItems(mapId);
    if (listDeliveredData.empty()) return std::nullopt;
    // Copied before the erase, which destroys the element that front() refers to.
    UpgradeData next = listDeliveredData.front();
    listDeliveredData.erase(listDeliveredData.begin());
    return next;
}

void UpgradeDeliverController::InitItem(const UpgradeData& row) {
    currentData = row;
    // Undoes what Reveal switched, since the same nodes serve one box after another.
    imgItem->SetActive(false);
    lightSkeleton->SetActive(false);
    btnOk->SetActive(false);
    skeleton->SetActive(true);
    btnOpen->SetActive(true);
    ResetAnim();
    btnOpen->SetInteractable(true);

    const std::string name =
        I18nExtension::GetTextI18n("Upgrade/" + row.name_prefix + Format("upgr_{0}_{1}", mapId, row.id));
    I18nExtension::SetTextI18n(txtMsg, "Upgrade/upgr_claim_msg", {{"NAME", name}});
    imgItem->sprite = atlas ? atlas->GetSprite(row.image) : Sprite();
    // The box opens without a tap. This comes last because it claims currentData and plays the
    // animation that ResetAnim left frozen.
    OnClickBtnOpen();
}

void UpgradeDeliverController::ResetAnim() {
    skeleton->Play(kOpen);
    skeleton->freeze = true;
}

void UpgradeDeliverController::PlayAnim(Action onEnd) {
    skeleton->freeze = false;
    // The handler belongs to the track that this Play returns, and it holds its own copy of onEnd,
    // which outlives the call.
    skeleton->Play(kOpen)->completed.Add(this, [onEnd](TrackEntry&) {
        if (onEnd) onEnd();
    });
}

void UpgradeDeliverController::OnClickBtnOpen() {
    btnOpen->SetInteractable(false);
    PlayAnim(Bind(&UpgradeDeliverController::Reveal));
    // Stored before the box has opened, so that leaving now loses nothing.
    UpgradeManager::SetClaimedItem(mapId, currentData);
    AudioManager::Instance()->PlaySoundBtn();
    CheckShowTutDelivery2();
}

void UpgradeDeliverController::Reveal() {
    btnOpen->SetInteractable(true);
    btnOpen->SetActive(false);
    ShowLightAnim();
    imgItem->SetActive(true);
    btnOk->SetActive(true);
    skeleton->SetActive(false);
}

void UpgradeDeliverController::ShowLightAnim() {
    lightSkeleton->SetActive(true);
}

void UpgradeDeliverController::OnClickBtnOk() {
    const Action before = onHideCallBack;
    // Each OK wraps the callback already there: after three boxes, hiding runs the original once
    // and then OnHideRaise three times. `before` has to be a copy, as reading the member inside
    // the lambda would make it call itself. The wrapping precedes OnClickBtnClose so that the last
    // box is counted too.
    onHideCallBack = [before, raise = Bind(&UpgradeDeliverController::OnHideRaise)] {
        if (before) before();
        raise();
    };
    if (currentData) UpgradeManager::RaiseOnDeliverClaim(*currentData);

    const int claimed = currentData ? currentData->id : -1;
    if (const auto next = TakeNext()) {
        InitItem(*next);
    } else {
        OnClickBtnClose();
        AfterLastClaim(claimed);
    }
    HideAllTut();
}

void UpgradeDeliverController::OnHideRaise() {
    EventManager::RaiseOnUpgradeItemEvent();
}

// Without the upgrade screen the map goes on checking deliveries; with it, the screen animates the
// item claimed last and refreshes its progress.
void UpgradeDeliverController::AfterLastClaim(int itemId) {
    const Ref<UIUpgrade> screen = UIUpgrade::Instance();
    if (!screen) {
        if (const Ref<MapView> map = MapView::Instance()) map->DoCheckDeliveringItemLoop();
        return;
    }
    screen->PlayAnimFadeInOut(itemId);
    screen->OnUpdateUpgradeProgress();
    screen->UpdateRecommend(true);
}

void UpgradeDeliverController::CheckShowTutDelivery1() {
    // The saved key makes the hint show once. tut1 goes with "delivery2" and tut2 with
    // "delivery3"; renaming a key would show its hint again to players who have seen it.
    if (Tutorials().GetInt("delivery2") != 0) return;
    tut1->SetActive(true);
    tut2->SetActive(false);
    Tutorials().SetInt("delivery2", 1);
}

void UpgradeDeliverController::CheckShowTutDelivery2() {
    if (Tutorials().GetInt("delivery3") != 0) return;
    tut2->SetActive(true);
    tut1->SetActive(false);
    Tutorials().SetInt("delivery3", 1);
}

void UpgradeDeliverController::HideAllTut() {
    tut1->SetActive(false);
    tut2->SetActive(false);
}
