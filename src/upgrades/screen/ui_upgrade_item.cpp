/*
 * Draws one upgrade card in the look that its state calls for and animates its badges, unlocking
 * and moves in the grid. Init stores the rows of the previous, current and next level together
 * with the state, and UpdateUI then picks a Draw method by that state; the Draw methods read the
 * stored rows, so Init must come first. Each of them goes through ShowOnly, which leaves one root
 * visible, and ends in ApplyLook, which sets the normal or the required colours. The item tag
 * decides badges and colours in the available and countdown looks, while the full and locked looks
 * show no badge.
 */
#include "upgrades/screen/ui_upgrade_item.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/events/notification_center.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/widgets/change_color_text_by_progress_bar.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/upgrade_effect_controller.h"
#include "upgrades/widgets/upgrade_progress_controller.h"

COMPONENT_FIELDS(UIUpgradeItem, cardRoot, btnItem, imgBg, imgItem, imgType, txtName, availableRoot, lockRoot, fullRoot,
                 deliveryRoot, propertiesRoot, confirmUpgradeRoot, starRoot, btnUpgrade, btnConfirm, btnCancel,
                 upgradeBtnMarker, costCoin, costGem, costCoins, costGems, stars, starsGrey, upgradeProperties,
                 upgradePropertiesFull, imgRequired, imgRecommend, groupRequired, groupRecommend, txtUnlockAt,
                 colorTexts, animUnlock, upgradeEffect, upgradeFullAnim, imgCoins, imgCoinsBig, txtDeliveryTime,
                 imgDeliveryFill, imgDeliveryBarBg, objDeliveryTime, Optional(objBlinkStar), speedUpGroup, btnSpeedUp,
                 txtSpeedUpPrice, txtSpeedUpLabel, btnSpeedUpFree, btnSpeedUpAds, txtSpeedUpAds, btnSpeedUpAdsGrey,
                 txtSpeedUpAdsGrey, imgSpeedUpAdsGrey, txtDeliverIn, sprBgNormal, sprBgRequired, sprIngredientNormal,
                 sprIngredientRequired, sprMachineNormal, sprMachineRequired, sprRowNormal, sprRowRequired, sprStarFull,
                 sprStarGreyNormal, sprStarGreyRequired, sprBarBgNormal, sprBarBgRequired, sprBarFillNormal,
                 sprBarFillRequired, sprAdsGreyNormal, sprAdsGreyRequired, sprLockBox);

namespace {

constexpr char kNormalText[] = "3E2C7A";
constexpr char kRequiredText[] = "a83a05";
// Half the length of a badge's pop; the fade takes two of these, so both last 0.5 s.
constexpr float kBadgeSeconds = 0.25f;

}  // namespace

// --- Wiring ---

void UIUpgradeItem::Awake() {
    // Every button first brings its card into view.
    const auto wire = [this](const Ref<Button>& button, void (UIUpgradeItem::*handler)()) {
        // A button that the template doesn't have is skipped.
        if (!button) return;
        button->onClick.Add(this, [this, handler] {
            // Scrolls only when part of the card is out of view; the handler is then called in the
            // same click.
            if (controller && !IsInsideScrollView()) controller->ScrollToItem(Ref<Node>(&node()));
            (this->*handler)();
        });
    };
    wire(btnUpgrade, &UIUpgradeItem::OnClickBtnUpgrade);
    wire(btnConfirm, &UIUpgradeItem::OnClickBtnUpgradeConfirm);
    wire(btnCancel, &UIUpgradeItem::OnClickBtnUpgradeCancel);
    wire(btnItem, &UIUpgradeItem::OnClickBtnItem);
    wire(btnSpeedUp, &UIUpgradeItem::OnClickBtnSpeedUp);
    // The free button shares the gem handler, which also covers a price of 0.
    wire(btnSpeedUpFree, &UIUpgradeItem::OnClickBtnSpeedUp);
    wire(btnSpeedUpAds, &UIUpgradeItem::OnClickBtnSpeedUpAds);
    wire(btnSpeedUpAdsGrey, &UIUpgradeItem::OnClickBtnSpeedUpAdsGrey);
    // An ad that loads while the card is open can change which ad button applies, so the card
    // listens until OnDestroy.
    NotificationCenter::DefaultCenter()->AddObserver(this, NotificationCenterEvent::ADS_LOAD,
                                                     Action([this] { UpdateBtnSpeedUpAds(); }));
}

void UIUpgradeItem::OnDestroy() {
    // The centre is shared and outlives the card, and the registered action holds a bare pointer
    // to it, so the observer has to go with the card.
    NotificationCenter::DefaultCenter()->RemoveObserver(this, NotificationCenterEvent::ADS_LOAD);
}

// Both corners of the card lie inside the scroll view's rectangle.
bool UIUpgradeItem::IsInsideScrollView() const {
    // Without a scroll view the card counts as visible, so no click asks for scrolling.
    if (!controller || !controller->GetScrollView()) return true;
    const Rect view = controller->GetScrollView()->Viewport().WorldRect();
    const Rect card = node().WorldRect();
    return view.Contains(card.min) && view.Contains(card.max);
}

// --- Filling ---

void UIUpgradeItem::Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                         int /*ignoredMax*/, const std::string& termPrefix, int maxLevel, UPGRADE_STATE state) {
    // The rows and the state are stored before anything is drawn, since RefreshTypeIcon and
    // InitStars read them from the fields. The tag and restId aren't parameters: they must be set
    // beforehand to count here.
    prevItemData = prev;
    currentItemData = current;
    upgradeData = next;
    indexMaxUpgrade = maxLevel;
    currentItemState = state;
    if (controller) imgItem->sprite = controller->LoadItemImg(current.image);
    I18nExtension::SetTextI18n(txtName, Format("Upgrade/{0}upgr_{1}_{2}", termPrefix, restId, current.id));
    RefreshTypeIcon();
    InitCost(next.costCoin, next.costGem);
    InitStars();
    UpdateProgress(current, next, upgradeProperties, state == UPGRADE_STATE::FULL);
    CheckUpdateBtnSpeedUpAds();
}

void UIUpgradeItem::RefreshTypeIcon() {
    const bool machine = currentItemData && currentItemData->tab == static_cast<int>(UpgradeTab::Machine);
    const bool required = IsRequiredOrChangeColorItem();
    imgType->sprite = machine ? (required ? sprMachineRequired : sprMachineNormal)
                              : (required ? sprIngredientRequired : sprIngredientNormal);
}

void UIUpgradeItem::InitCost(int coins, int gems) {
    // One of three layouts shows: 500 coins and 3 gems use the pair, 0 and 3 the single gem price,
    // 500 and 0 the single coin price. With 0 and 0 the coin price stays and reads as free.
    const bool both = coins >= 1 && gems >= 1;
    costCoins.Show(both, Strings::ToString(coins));
    costGems.Show(both, Strings::ToString(gems));
    costGem.Show(!both && coins < 1 && gems >= 1, Strings::ToString(gems));
    const bool coinsOnly = !both && gems < 1;
    costCoin.Show(coinsOnly, coins >= 1 ? Strings::ToString(coins) : I18nExtension::GetTextI18n("Upgrade/Free"));
}

void UIUpgradeItem::InitStars() {
    const Sprite grey = IsRequiredOrChangeColorItem() ? sprStarGreyRequired : sprStarGreyNormal;
    const bool locked = currentItemState == UPGRADE_STATE::LOCK;
    // During a delivery the current row is already the level on its way, so one star fewer is
    // earned. At level 3 that makes 2 full stars, and StartStarBlink then lights the third.
    const int reached = currentItemData->level - (currentItemState == UPGRADE_STATE::COUNT_DOWN ? 1 : 0);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        const bool shown = i < indexMaxUpgrade;
        stars[i]->SetActive(shown);
        // The grey list may be shorter than the list of stars, so it has its own bound.
        if (i < static_cast<int>(starsGrey.size())) {
            starsGrey[i]->SetActive(shown);
            starsGrey[i]->sprite = grey;
        }
        if (!shown) continue;
        stars[i]->color = Color::White();
        stars[i]->sprite = !locked && i < reached ? sprStarFull : grey;
    }
}

void UIUpgradeItem::SetAllGreyStarsSprite(const Sprite& sprite) {
    for (const Ref<Image>& star : starsGrey) star->sprite = sprite;
}

// The values that the next level changes; at the top level, those that the item has at all.
void UIUpgradeItem::UpdateProgress(const UpgradeData& from, const UpgradeData& to,
                                   const std::vector<Ref<UpgradeProgressController>>& rows, bool full) {
    // Going from cook time 5 to 4 with capacity 2 unchanged and price 10 to 12 lists cook time and
    // price. In full mode the two rows aren't compared, and a value of 0 in the second one drops
    // out.
    std::vector<UPGRADE_PROPERTY> shown;
    if (full ? to.cookTime > 0 : from.cookTime != to.cookTime) shown.push_back(UPGRADE_PROPERTY::COOK_TIME);
    if (full ? to.capacity > 0 : from.capacity != to.capacity) shown.push_back(UPGRADE_PROPERTY::SLOT_COUNT);
    if (full ? to.foodPrice >= 1 : from.foodPrice != to.foodPrice) shown.push_back(UPGRADE_PROPERTY::FOOD_PRICE);
    for (const Ref<UpgradeProgressController>& row : rows) {
        // Rows are matched by their property and not by position, so their order in the template
        // is free.
        const bool listed = Contains(shown, row->upgradeProperty);
        row->SetActive(listed);
        if (listed) row->Init(from, to, row->upgradeProperty);
    }
}

// --- Drawing ---

void UIUpgradeItem::ShowOnly(const Ref<Node>& root) {
    for (const Ref<Node>& each : {availableRoot, lockRoot, fullRoot, deliveryRoot}) each->SetActive(each == root);
    // The next level's values belong to the available and delivery looks only.
    propertiesRoot->SetActive(root != fullRoot && root != lockRoot);
    // Every redraw also leaves the confirm step, so a card can't keep asking about a purchase
    // after its state has changed.
    confirmUpgradeRoot->SetActive(false);
    btnUpgrade->SetActive(true);
}

void UIUpgradeItem::ShowPicture(const UpgradeData& row) {
    imgItem->SetActive(true);
    if (controller) imgItem->sprite = controller->LoadItemImg(row.image);
    imgItem->preserveAspect = true;
    Node& picture = imgItem->node();
    picture.SetSizeDelta({row.iconWidth, row.iconHeight});
    picture.SetLocalPosition({row.iconPosX, row.iconPosY + 4});
    // Must stay last: it replaces the horizontal position by an anchored 0 and reads back the
    // height that the line above has just set.
    picture.SetAnchoredPosition({0, picture.AnchoredPosition().y});
}

void UIUpgradeItem::UpdateUI(bool animate, Action callback) {
    // Each look stops the delivery's timer and its blinking star.
    StopDeliveryTimer();
    switch (currentItemState) {
        case UPGRADE_STATE::FULL:
            DrawFull();
            break;
        case UPGRADE_STATE::AVAILABLE:
            // The unlock takes the callback along and calls it once the box has opened, hence the
            // return; the other looks are complete at once and reach the call at the end.
            if (animate) return PlayUnlock(callback);
            DrawAvailable();
            break;
        case UPGRADE_STATE::NOT_CLAIM:
            DrawAvailable();
            break;
        case UPGRADE_STATE::COUNT_DOWN:
            DrawCountDown();
            break;
        case UPGRADE_STATE::LOCK:
            DrawLock(false);
            break;
    }
    callback();
}

void UIUpgradeItem::DrawFull() {
    ShowPicture(*currentItemData);
    for (const CostItem* price : {&costCoin, &costGem, &costCoins, &costGems}) price->Show(false);
    ShowOnly(fullRoot);
    // The full look has its own set of rows, because ShowOnly hides the root of the usual ones.
    UpdateProgress(*currentItemData, *upgradeData, upgradePropertiesFull, true);
    SetRequired(false, false);
    SetRecommend(false, false);
    ApplyLook(false);
}

void UIUpgradeItem::DrawAvailable() {
    ShowPicture(*currentItemData);
    // The price is that of the next level, while the picture and the stars show the current one.
    InitCost(upgradeData->costCoin, upgradeData->costGem);
    InitStars();
    ShowOnly(availableRoot);
    ShowDelivery();
    UpdateTagUi();
}

void UIUpgradeItem::DrawCountDown() {
    // Here the rows stand one step further on: the current row is the level already bought, so the
    // picture still comes from the previous row and the price from the current one.
    ShowPicture(*prevItemData);
    InitCost(currentItemData->costCoin, currentItemData->costGem);
    InitStars();
    // Has to follow InitStars, which paints this same star grey.
    StartStarBlink();
    ShowOnly(deliveryRoot);
    StartDeliveryTimer();
    UpdateTagUi();
}

void UIUpgradeItem::DrawLock(bool hidePicture) {
    imgItem->sprite = sprLockBox;
    imgItem->preserveAspect = true;
    imgItem->node().SetSizeDelta({190, 190});
    imgItem->node().SetAnchoredPosition({-14, imgItem->node().AnchoredPosition().y});
    // The unlock animation brings its own box, so the still picture is hidden for it.
    imgItem->SetActive(!hidePicture);
    for (const CostItem* price : {&costGem, &costCoins, &costGems}) price->Show(false);
    // A locked card never wears the required colours, so its stars take the normal grey whatever
    // the tag says.
    const Sprite grey = sprStarGreyNormal;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        stars[i]->SetActive(i < indexMaxUpgrade);
        stars[i]->sprite = grey;
        if (i < static_cast<int>(starsGrey.size())) starsGrey[i]->SetActive(i < indexMaxUpgrade);
    }
    ShowOnly(lockRoot);
    // An unlock level of 0 or 1 reads as 1; from 2 on the number is shown as it is.
    const int level = upgradeData->unlockAt < 2 ? 1 : upgradeData->unlockAt;
    I18nExtension::SetTextI18n(txtUnlockAt, "Upgrade/Unlock_at", {{"LEVEL", level}});
    SetRequired(false, false);
    SetRecommend(false, false);
    ApplyLook(false);
}

// The box opens with its sound; the item then stands where the box stood.
void UIUpgradeItem::PlayUnlock(Action callback) {
    // Prepares the locked look without its picture, so that the animated box is the only one seen.
    DrawLock(true);
    const auto open = Bind([this, callback] {
        if (animUnlock) animUnlock->SetActive(false);
        DrawAvailable();
        callback();
    });
    // With no animation, or on a card that isn't active, nothing is played: the card opens at once
    // and the callback still runs.
    if (!animUnlock || !node().IsActiveInTree()) return open();
    animUnlock->SetActive(true);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Unbox);
    const Shared<TrackEntry> entry = animUnlock->Play("Open");
    // Clearing before adding leaves one listener, so a repeated unlock can't open the card twice
    // at the end of one animation.
    animUnlock->completed.RemoveAll(this);
    animUnlock->completed.Add(this, [this, open](TrackEntry&) {
        // The listener serves once and is removed before the card is redrawn, so a later animation
        // won't trigger it again.
        animUnlock->completed.RemoveAll(this);
        open();
    });
}

// The level on its way: its star shows full over its grey one, and the delivery's timer makes it blink.
void UIUpgradeItem::StartStarBlink() {
    // Levels count from 1 and stars from 0, so level 3 blinks the star at index 2. A level of 0,
    // or one beyond the last star, blinks nothing.
    const int index = currentItemData->level - 1;
    if (index < 0 || index >= static_cast<int>(stars.size())) return;
    const Ref<Image> star = stars[index];
    star->sprite = sprStarFull;
    star->color = Color::White();
    if (index < static_cast<int>(starsGrey.size())) starsGrey[index]->SetActive(true);
    objBlinkStar = Ref<Node>(&star->node());
}

// --- Badges and looks ---

void UIUpgradeItem::UpdateTagUi() {
    // A card has one tag, so at most one of the two badges shows. REQUIRED_CHANGE_COLOR_ONLY gives
    // the required colours without a badge.
    SetRequired(itemTag == ITEM_TAG::REQUIRED, false);
    SetRecommend(itemTag == ITEM_TAG::RECOMMENDED, false);
    ApplyLook(IsRequiredOrChangeColorItem());
}

void UIUpgradeItem::ApplyLook(bool required) {
    imgBg->sprite = required ? sprBgRequired : sprBgNormal;
    RefreshTypeIcon();
    if (!required) RefreshTypeIcon();
    const Color text = UIUtils::HexToColor(required ? kRequiredText : kNormalText);
    for (const Ref<Text>& label : colorTexts) label->color = text;
    // Both sets of rows are recoloured, whichever is visible, so switching to the full look finds
    // its rows ready.
    for (const auto& rows : {upgradeProperties, upgradePropertiesFull}) {
        for (const Ref<UpgradeProgressController>& row : rows) {
            required ? row->ShowUiRequired(sprRowRequired) : row->ShowUiNormal(sprRowNormal);
        }
    }
    if (imgDeliveryBarBg) imgDeliveryBarBg->sprite = required ? sprBarBgRequired : sprBarBgNormal;
    // The time left changes its edge as the bar passes its middle.
    if (const auto timer = txtDeliveryTime ? txtDeliveryTime->GetComponent<ChangeColorTextByProgressBar>() : nullptr) {
        timer->colorDefault = UIUtils::HexToColor(required ? "9f2e05" : "7139F5");
        timer->colorAfter = UIUtils::HexToColor(required ? "9f2e05" : "155FA6");
        timer->flag = false;
    }
    if (imgDeliveryFill) imgDeliveryFill->sprite = required ? sprBarFillRequired : sprBarFillNormal;
    if (imgSpeedUpAdsGrey) imgSpeedUpAdsGrey->sprite = required ? sprAdsGreyRequired : sprAdsGreyNormal;
    for (const Ref<Image>& star : starsGrey) star->sprite = required ? sprStarGreyRequired : sprStarGreyNormal;
}

namespace {

// Shows a badge that is hidden by popping and fading it in; hides one by fading it out.
void AnimateBadge(Ref<Image> badge, Ref<CanvasGroup> group, Tween& tween, bool show, bool animate, Action callback,
                  Ref<Object> owner) {
    // A badge already showing is left as it is, even mid-fade.
    if (animate && show && badge->IsActiveSelf()) return;
    // A fade-out left running would hide the badge at its end, even if it had been shown again in
    // the meantime.
    tween.Kill();
    if (!animate) {
        // Full opacity is restored even when hiding, so no half-faded value from a stopped tween
        // remains.
        group->alpha = 1;
        badge->SetActive(show);
        return callback();
    }
    if (show) {
        badge->SetActive(true);
        group->alpha = 0;
        badge->node().SetLocalScale(1);
        const Tween pop = Tween::Sequence()
                              .Append(Tween::Scale(badge->node(), 1.05f, kBadgeSeconds).SetEase(Ease::InOutBack))
                              .Append(Tween::Scale(badge->node(), 1, kBadgeSeconds).SetEase(Ease::InOutBack));
        pop.SetRealTime().SetTarget(badge);
        // The callback hangs on the fade alone; the pop is a separate sequence that the stored
        // handle doesn't stop.
        tween = Tween::FadeGroup(group, 1, 2 * kBadgeSeconds).SetRealTime().SetTarget(owner).OnComplete(callback);
        return;
    }
    group->alpha = 1;
    // The badge stays active until it has faded completely, and only then is the callback run.
    tween = Tween::FadeGroup(group, 0, 2 * kBadgeSeconds).SetRealTime().SetTarget(owner).OnComplete([badge, callback] {
        if (badge) badge->SetActive(false);
        callback();
    });
}

}  // namespace

void UIUpgradeItem::SetRequired(bool show, bool animate, Action callback) {
    // Each badge has its own tween handle, so fading one doesn't interrupt the other.
    AnimateBadge(imgRequired, groupRequired, requiredTween_, show, animate, callback, Ref<Object>(this));
}

void UIUpgradeItem::SetRecommend(bool show, bool animate, Action callback) {
    AnimateBadge(imgRecommend, groupRecommend, recommendTween_, show, animate, callback, Ref<Object>(this));
}

void UIUpgradeItem::SetIconCoins() {
    const std::string big = Format("coin{0}", restId);
    // On an iPad screen restaurant 3 uses "coin3_s" for the small icons and "coin3" for the big
    // ones; elsewhere both use "coin3".
    const std::string small = GameUtils::IsScreenIpad() ? Format("coin{0}_s", restId) : big;
    ResourceManager::LoadCommonAtlas(Bind([this, big, small](Atlas atlas) {
        const Sprite bigSprite = atlas.GetSprite(big);
        const Sprite smallSprite = atlas.GetSprite(small);
        // A sprite that the atlas lacks leaves the icon as it was.
        for (const Ref<Image>& coin : imgCoinsBig) coin->sprite = bigSprite ? bigSprite : coin->sprite;
        for (const Ref<Image>& coin : imgCoins) coin->sprite = smallSprite ? smallSprite : coin->sprite;
    }));
}

// --- The grid's motion ---

void UIUpgradeItem::PlayAnimZoom(Action callback) {
    // Zoom, fade and move keep separate handles: a new call replaces only the motion of its own
    // kind, and the three can overlap.
    zoom_.Kill();
    zoom_ = Tween::Sequence()
                .Append(Tween::Scale(node(), 1.1f, 0.25f).SetEase(Ease::Linear))
                .Append(Tween::Scale(node(), 1, 0.25f).SetEase(Ease::Linear))
                .SetRealTime()
                .SetTarget(this)
                .OnComplete(callback);
}

void UIUpgradeItem::PlayAnimFade(bool visible, Action callback) {
    fade_.Kill();
    // The group is created by the first fade and reused by later ones.
    const Ref<CanvasGroup> group = node().GetOrAddComponent<CanvasGroup>();
    fade_ = Tween::FadeGroup(group, visible ? 1.0f : 0.0f, 0.5f).SetRealTime().SetTarget(this).OnComplete(callback);
}

void UIUpgradeItem::PlayMoveCardAnim(Action callback) {
    move_.Kill();
    // The grid must set newPosition_x and newPosition_y before this call. Unlike the zoom and the
    // fade, the move isn't set to real time.
    move_ = Tween::MoveAnchored(node(), {newPosition_x, newPosition_y}, 1).SetTarget(this).OnComplete(callback);
}

void UIUpgradeItem::PlayFullAnim() {
    // Drawn one layer above the screen, or on layer 1 when the card has no controller.
    UpgradeEffectController::PlayFull(upgradeFullAnim, controller ? controller->orderInLayer + 1 : 1, imgItem, full_,
                                      this);
    // Stays set after HideFullAnim, so it records that the animation has been played, not that it
    // is visible.
    playedFullAnim = true;
}

void UIUpgradeItem::HideFullAnim() {
    UpgradeEffectController::HideFull(upgradeFullAnim, imgItem, full_);
}
