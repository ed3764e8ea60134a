/*
 * Drives the upgrade window from opening to closing. Showing it takes the arguments of this
 * opening, copies the restaurant's rows, fills the top bar, builds the cards and the pack strip,
 * and swaps the music. A one-second routine looks for finished deliveries until the window is
 * disabled. Closing runs in a fixed order: interstitial, music, the base window's close, the
 * caller's callback, analytics and the red-dot event. One static reference lets other code find
 * the open window, and the sound, analytics and card code all read the state that showing it
 * filled.
 */
#include "upgrades/screen/ui_upgrade.h"

#include "data/config/game_config_manager.h"
#include "data/rewards/reward_type.h"
#include "data/rules/game_utils.h"
#include "engine/core/fresh_start.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "level/results/ui_game_lose.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/store/table_iap.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/offers/ui_upgrade_iap.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade_hud.h"
#include "upgrades/screen/ui_upgrade_item.h"

COMPONENT_FIELDS(UIUpgrade, itemPerRowNormal, itemPosX, itemPosY, paddingTop, paddingBottom, itemWidth, itemHeight,
                 spaceBetweenColumn, spaceBetweenRow, objLockTouch, uiUpgradeIAP, upgradeHUD, itemTemplate, scrollView,
                 content, scrollBar, objTimerNoDelivery, lstTextTimeCout, rectCoin, rectGem, rectTitle, rectProgress);

namespace {

Ref<UIUpgrade> instance;
const FreshStart::Keep atLaunch{instance};

}  // namespace

UIUpgrade::UIUpgrade() {
    // The function is static and captures nothing, so it can outlive this window: it looks the
    // instance up at each call and gives no target once the window is gone. Rewards other than
    // NODELIVERY get none either.
    EffectManager::upgradeWindowTarget = [](REWARD_TYPE type) -> std::optional<Vec2> {
        const Ref<UIUpgrade> upgrades = UIUpgrade::Instance();
        if (type == REWARD_TYPE::NODELIVERY && upgrades) return upgrades->objTimerNoDelivery->Position();
        return std::nullopt;
    };
}

Ref<UIUpgrade> UIUpgrade::Instance() {
    return instance;
}

int UIUpgrade::mapId() const {
    return upgradeArgs.mapId;
}

void UIUpgrade::Awake() {
    Base::Awake();
    // The first window to awake keeps the reference; a second one does not take it over, and
    // OnDestroy clears it only for its owner.
    if (!instance) instance = this;
    if (itemTemplate) itemTemplate->SetActive(false);
    UnlockTouch();
}

void UIUpgrade::OnEnable() {
    Base::OnEnable();
    // Removing first keeps a single registration when the window is enabled again; otherwise one
    // claim would be handled twice.
    UpgradeManager::onDeliverClaim.RemoveAll(this);
    UpgradeManager::onDeliverClaim.Add(this, &UIUpgrade::OnDeliveryClaimEvent);
}

void UIUpgrade::OnDisable() {
    deliveryCheck_.Stop();
    timerNoDelivery.Stop();
    Base::OnDisable();
}

void UIUpgrade::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void UIUpgrade::SetPopupShowType(POPUP_SHOW_TYPE type) {
    // Stored before tracking, because TrackShow reports the stored type.
    popupShowType = type;
    TrackShow();
}

void UIUpgrade::OnShow() {
    Base::OnShow();
    // The arguments come first: mapId() reads them, and the top bar and the cards ask it for the
    // restaurant.
    upgradeArgs = Args<UpgradeArgs>();
    itemDatas = upgradeArgs.upgradeCfg && upgradeArgs.upgradeCfg->datas ? *upgradeArgs.upgradeCfg->datas
                                                                        : std::vector<UpgradeData>{};
    if (GameUtils::IsScreenIpad()) MoveTablet();
    upgradeHUD->mapId = mapId();
    upgradeHUD->UpdateUi();
    // The cards exist from the next frame on.
    deliveryCheck_ =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { CheckDeliveredItem(); }, NextFrame(), WaitRealSeconds(1));
    Layout::Rebuild(node());
    BuildCards(itemDatas);
    if (const Ref<UIGameLose> lose = UIGameLose::Instance()) lose->CheckShowUpgradeOffer();
    // Before the strip: it reads whether the countdown shows.
    CheckTimerNoDelivery();
    uiUpgradeIAP->Init(popupShowType);
    PlayBGSound();
}

namespace {

// Moves a rect sideways only, keeping its y; an empty reference is passed over.
void SetAnchoredX(const Ref<Node>& rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

// A tablet's layout draws in: the counters and the title, the grid and the pack strip.
void UIUpgrade::MoveTablet() {
    SetAnchoredX(rectCoin, -138);
    SetAnchoredX(rectGem, 144);
    SetAnchoredX(rectTitle, 48);
    SetAnchoredX(rectProgress, -86);
    content->SetLocalPosition({5, 0});
    SetAnchoredX(&uiUpgradeIAP->node(), 617);
    uiUpgradeIAP->node().SetLocalScale(0.95f);
    content->SetLocalScale(0.95f);
    scrollBar->SetLocalScale({0.95f, 1});
    if (btnClose) btnClose->node().SetAnchoredPosition({-30, -40});
}

// Without an atlas in the arguments the result is an empty sprite.
Sprite UIUpgrade::LoadItemImg(const std::string& spriteName) const {
    return upgradeArgs.atlasHub ? upgradeArgs.atlasHub->GetSprite(spriteName) : Sprite();
}

void UIUpgrade::LockTouch() {
    if (objLockTouch) objLockTouch->SetActive(true);
}

void UIUpgrade::UnlockTouch() {
    if (objLockTouch) objLockTouch->SetActive(false);
}

// --- Music ---

namespace {

// The music that the upgrade music stands in for: the map's, or the lose screen's when it opened from there.
std::optional<TypeAudio> MusicUnder() {
    if (GameUtils::InSceneMap()) return TypeAudio::Music_Map;
    if (PopupManager::Instance()->IsActivePopup(UIConstants::UIGameLose)) return TypeAudio::Game_Lose;
    return std::nullopt;
}

}  // namespace

void UIUpgrade::PlayBGSound() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Upgrade_BGM);
    if (const auto under = MusicUnder()) AudioManager::Instance()->PauseMusicSingle(*under);
}

// MusicUnder is asked afresh, so the map scene or the lose screen must still be as it was at
// opening for the paused track to resume.
void UIUpgrade::StopBGSound() {
    AudioManager::Instance()->StopMusicSingle(TypeAudio::Upgrade_BGM);
    if (const auto under = MusicUnder()) AudioManager::Instance()->UnPauseSingleAudio(*under);
}

// --- Closing ---

void UIUpgrade::OnClickBtnClose() {
    if (closing_) return;
    // Nothing sets this back to false, since a closed window is not shown again: the next opening
    // builds a new one.
    closing_ = true;
    IronSourceController::Instance()->ShowInterstitial("Upgrade");
    StopBGSound();
    Base::OnClickBtnClose();
    AfterClose();
    TrackClose();
    EventManager::RaiseOnUpdateRedDot();
}

// A tap outside closes as the button does, then runs the close's follow-ups once more.
void UIUpgrade::OnClickBtnOutSide() {
    // Checked here as well: OnClickBtnClose would return on a second tap, but the follow-ups below
    // it would still run.
    if (closing_) return;
    OnClickBtnClose();
    AfterClose();
    EventManager::RaiseOnUpdateRedDot();
}

void UIUpgrade::AfterClose() {
    // The callback is copied before the call, so it may replace closeCallBack without destroying
    // the function that is running.
    if (const Action callback = closeCallBack) callback();
    if (const Ref<MapHudView> map = MapHudView::Instance()) map->CheckDeliveringTime();
}

// --- Analytics ---

void UIUpgrade::TrackShow() const {
    const auto& packs = GameConfigManager::Instance()->tableIAP->datas;
    GameAnalyticManager::TrackEventIAP("IAP_POPUP_SHOW", {{"show_type", EnumName(popupShowType)},
                                                          {"show_name", "UPGRADE"},
                                                          {"show_product", packs.empty() ? "" : packs[0].productId}});
}

void UIUpgrade::TrackClose() const {
    GameAnalyticManager::TrackEventIAP("IAP_POPUP_CLOSE", {{"show_type", EnumName(popupShowType)},
                                                           {"show_name", "UPGRADE"},
                                                           {"show_product", productId},
                                                           {"close_type", "CLICK_CLOSE"},
                                                           {"is_bought", isBuy ? "1" : "0"}});
}
