/*
 * Draws one item's card in the upgrade list and reports when it is chosen. Init stores three level
 * rows and settles the state, and UpdateUI turns that state into a locked, buyable, delivering or
 * full look. The buyable and delivering looks share ShowBuyable and differ in the rows they pass
 * and in the blinking star. Selecting the card hands its rows to the screen, which also supplies
 * the sprites, so the screen must be set before anything is drawn.
 */
#include "upgrades/screen/upgrade_item_controller.h"

#include "content/bundles/resource_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "upgrades/screen/upgrade_controller.h"
#include "upgrades/screen/upgrade_effect_controller.h"
#include "upgrades/screen/upgrade_tab_controller.h"

COMPONENT_FIELDS(UpgradeItemController, imgItem, imgFull, imgLock, imgCoin, imgCostBar, imgRecommend, txtCost, starRoot,
                 imgStars, costCoin, costGem, costCoins, costGems, btnUpgrade, animationUnlock, upgradeFullAnim);

namespace {

constexpr float kBlinkSeconds = 0.9f;
constexpr float kBlinkAlpha = 0.3f;

}  // namespace

void UpgradeItemController::Init(const UpgradeData& prev, const UpgradeData& current, const UpgradeData& next,
                                 Ref<UpgradeController> screen, UPGRADE_STATE cellState, bool recommend, int levelCount,
                                 std::vector<UpgradeData> itemRows) {
    prevData = prev;
    currentData = current;
    upgradeData = next;
    upgradeController = screen;
    recommendItem = recommend;
    indexMaxUpgrade = levelCount;
    allData = std::move(itemRows);
    node().SetName(current.name);
    state = cellState;
    // The screen's furthest playable level decides too.
    if (state == UPGRADE_STATE::AVAILABLE && screen->levelCanPlayInRes < current.unlockAt) state = UPGRADE_STATE::LOCK;
    // Init may run again on the same card; without the removal, one press would then select the
    // item twice.
    btnUpgrade->onClick.RemoveAll(this);
    btnUpgrade->onClick.Add(this, &UpgradeItemController::OnClickBtnItem);
}

int UpgradeItemController::PriceBarSize() const {
    const auto& config = upgradeController->upgradeArgs.upgradeCfg;
    // 123 is the width used when the screen has no upgrade config.
    return config ? config->priceBarSize : 123;
}

// --- Looks ---

void UpgradeItemController::UpdateUI(bool animate, Action callback) {
    // The callback runs once in every case. The animated unlock returns early and calls it after
    // the box has opened; the other states fall through to the call at the end.
    switch (state) {
        case UPGRADE_STATE::FULL:
            OnFullState();
            break;
        case UPGRADE_STATE::AVAILABLE:
            if (animate) {
                // The locked look goes on first, without its still box, because the opening
                // animation stands in that place.
                OnLockState(true);
                return OnPlayUnlockAnimation(Bind([this, callback] {
                    OnAvailableState();
                    callback();
                }));
            }
            OnAvailableState();
            break;
        case UPGRADE_STATE::NOT_CLAIM:
            // An item waiting to be claimed looks the same as one that can be bought.
            OnAvailableState();
            break;
        case UPGRADE_STATE::COUNT_DOWN:
            OnCountDownState();
            break;
        default:
            OnLockState(false);
            break;
    }
    callback();
}

void UpgradeItemController::ShowPicture(const UpgradeData& row) {
    imgItem->SetActive(true);
    imgItem->sprite = upgradeController->GetSprite(row.image);
    imgItem->preserveAspect = true;
    imgItem->node().SetAnchoredPosition({row.iconPosX, row.iconPosY});
    imgItem->SetNativeSize();
    // The row's own size comes last and replaces the native size set just before.
    imgItem->node().SetSizeDelta({row.iconWidth, row.iconHeight});
}

void UpgradeItemController::OnLockState(bool animate) {
    imgItem->sprite = upgradeController->spriteBoxLock;
    imgItem->SetNativeSize();
    imgItem->node().SetAnchoredPosition(lockBoxRect);
    imgItem->SetActive(!animate);
    I18nExtension::SetTextI18n(txtCost, "Upgrade/btn_locked");
    txtCost->SetActive(false);
    imgLock->SetActive(true);
    imgCoin->SetActive(false);
    imgRecommend->SetActive(false);
    imgFull->SetActive(false);
    imgCostBar->sprite = upgradeController->spriteBtnGreyout;
    // A locked card keeps just the coin box, shown without a price.
    for (const CostItem* box : {&costGem, &costCoins, &costGems}) box->Show(false);
    costCoin.Show(true);
    starRoot->SetActive(false);
    StopStarAnim();
}

void UpgradeItemController::OnAvailableState() {
    ShowBuyable(currentData, upgradeData);
    StopStarAnim();
}

void UpgradeItemController::OnCountDownState() {
    // While level 3 is on its way, prevData is level 2: the picture stays at 2 and the cost boxes
    // show what 3 cost. ShowBuyable also draws the stars, which must happen before the blinking
    // starts so that the coming star begins empty.
    ShowBuyable(prevData, currentData);
    OnPlayStarAnim();
}

// The price bar names the next rank's coins, whichever rank the picture and the cost buttons show.
void UpgradeItemController::ShowBuyable(const UpgradeData& picture, const UpgradeData& cost) {
    ShowPicture(picture);
    txtCost->SetText(Strings::ToString(upgradeData.costCoin));
    txtCost->SetActive(true);
    imgLock->SetActive(false);
    imgCoin->SetActive(true);
    imgFull->SetActive(false);
    imgCostBar->sprite = upgradeController->spriteBtnGreen;
    InitCost(cost.costCoin, cost.costGem);
    starRoot->SetActive(true);
    InitStars();
}

void UpgradeItemController::OnFullState() {
    ShowPicture(currentData);
    imgFull->SetActive(true);
    // Only the width follows the config; the height stays as laid out.
    imgFull->node().SetSizeDelta({static_cast<float>(PriceBarSize()), imgFull->node().SizeDelta().y});
    I18nExtension::SetTextI18n(txtCost, "Upgrade/Full");
    txtCost->SetActive(false);
    imgCoin->SetActive(false);
    imgLock->SetActive(false);
    imgCostBar->sprite = upgradeController->spriteBtnFull;
    for (const CostItem* box : {&costCoin, &costGem, &costCoins, &costGems}) box->Show(false);
    starRoot->SetActive(true);
    InitStarsMax();
    StopStarAnim();
}

// The box of a newly reached item opens, and the item stands where it stood.
void UpgradeItemController::OnPlayUnlockAnimation(Action callback) {
    animationUnlock->SetActive(true);
    const auto end = [this, callback] {
        animationUnlock->SetActive(false);
        callback();
    };
    // Inside a hidden parent the animation could not play to its end, and the callback would never
    // come, so the card moves on at once.
    if (!animationUnlock->IsActiveInTree()) return end();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Unbox);
    animationUnlock->Play("Open");
    // Drops a listener left by an earlier run, so that its callback does not fire with this one.
    animationUnlock->completed.RemoveAll(this);
    animationUnlock->completed.Add(this, [this, end](TrackEntry&) {
        animationUnlock->completed.RemoveAll(this);
        end();
    });
}

void UpgradeItemController::InitCost(int coins, int gems) {
    // Picks the boxes by which prices are at least 1. 500 coins and 20 gems fill the paired boxes
    // costCoins and costGems; 500 and 0 use costCoin alone; 0 and 20 use costGem alone; 0 and 0
    // show costCoin with the word for free.
    const bool both = coins >= 1 && gems >= 1;
    const std::string free = I18nExtension::GetTextI18n("Upgrade/Free");
    costCoins.Show(both, Strings::ToString(coins));
    costGems.Show(both, Strings::ToString(gems));
    costGem.Show(!both && coins < 1 && gems >= 1, Strings::ToString(gems));
    costCoin.Show(!both && gems < 1, coins >= 1 ? Strings::ToString(coins) : free);
    for (const CostItem* box : {&costCoin, &costGem, &costCoins, &costGems}) {
        if (box->imgBG)
            box->imgBG->node().SetSizeDelta({static_cast<float>(PriceBarSize()), box->imgBG->node().SizeDelta().y});
    }
}

void UpgradeItemController::InitStars() {
    // During a delivery currentData is already the level on its way, so its star does not count
    // yet: level 3 in delivery gives 2 full stars. Stars past the item's number of levels are
    // hidden.
    const int reached = currentData.level - (state == UPGRADE_STATE::COUNT_DOWN ? 1 : 0);
    for (int i = 0; i < static_cast<int>(imgStars.size()); ++i) {
        imgStars[i]->SetActive(i < indexMaxUpgrade);
        imgStars[i]->color = Color::White();
        imgStars[i]->sprite = i < reached ? upgradeController->spriteStarFull : upgradeController->spriteStarEmpty;
    }
}

void UpgradeItemController::InitStarsMax() {
    for (int i = 0; i < static_cast<int>(imgStars.size()); ++i) {
        imgStars[i]->SetActive(i < indexMaxUpgrade);
        imgStars[i]->color = Color::White();
        imgStars[i]->sprite = upgradeController->spriteStarFull;
    }
}

// The star of the level on its way fades in and out, full and empty by turns.
void UpgradeItemController::OnPlayStarAnim() {
    // A refresh during the same delivery must not lay a second endless sequence over the first.
    if (playingStarAnim) return;
    const int index = currentData.level - 1;
    // Level 0, or a level beyond the stars on the card, has no star to blink.
    if (index < 0 || index >= static_cast<int>(imgStars.size())) return;
    const Ref<Image> star = imgStars[index];
    star->color = Color::White();
    playingStarAnim = true;
    const Sprite full = upgradeController->spriteStarFull;
    const Sprite empty = upgradeController->spriteStarEmpty;
    // The empty star fades to 0.3 in 0.9 seconds, turns full and fades back in, then turns empty
    // again, so one round takes 1.8 seconds. The swaps test the star because it may be gone by
    // then.
    sequence = Tween::Sequence()
                   .Append(Tween::Fade(star, kBlinkAlpha, kBlinkSeconds))
                   .AppendCallback([star, full] {
                       if (star) star->sprite = full;
                   })
                   .Append(Tween::Fade(star, 1, kBlinkSeconds))
                   .AppendCallback([star, empty] {
                       if (star) star->sprite = empty;
                   })
                   .SetLoops(-1)
                   .SetTarget(this);
}

void UpgradeItemController::StopStarAnim() {
    sequence.Kill();
    playingStarAnim = false;
    // Killing the sequence can leave a star half faded, so every star is made opaque again.
    for (const Ref<Image>& star : imgStars) star->SetAlpha(1);
}

// --- Choosing ---

void UpgradeItemController::OnClickBtnItem() {
    OnSelectItem(true, true);
}

void UpgradeItemController::OnSelectItem(bool animate, bool sound) {
    // The screen gets the rows and this card first, then the tab, if there is one, notes the
    // chosen id.
    upgradeController->OnSelectItem(prevData, currentData, upgradeData, this);
    if (tabController) tabController->OnSelectItem(currentData.id);
    if (animate) OnPlaySelectAnimation();
    if (sound) AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Upgrade_Item_Click);
}

void UpgradeItemController::OnPlaySelectAnimation() {
    // Quick presses restart the dip instead of stacking it, and each run that finishes ends at
    // scale 1.
    select_.Kill();
    Node& picture = imgItem->node();
    select_ = Tween::Sequence()
                  .Append(Tween::Scale(picture, 0.92f, 0.25f).SetEase(Ease::OutBack))
                  .Append(Tween::Scale(picture, 1, 0.25f))
                  .SetRealTime()
                  .SetTarget(this);
}

void UpgradeItemController::SetRecommend(bool shown) {
    imgRecommend->SetActive(shown);
}

void UpgradeItemController::UpdateCoinsIcon() {
    // Map 3 asks the atlas for "coin3". The icons change once the atlas is delivered, and stay as
    // they are if it has no such sprite. The gem boxes are not touched.
    const std::string name = Format("coin{0}", upgradeController->upgradeArgs.mapId);
    ResourceManager::LoadCommonAtlas(Bind([this, name](Atlas atlas) {
        const Sprite coin = atlas.GetSprite(name);
        if (!coin) return;
        for (const CostItem* box : {&costCoin, &costCoins}) {
            if (box->imgIcon) box->imgIcon->sprite = coin;
        }
    }));
}

void UpgradeItemController::PlayFullAnim() {
    // The sparkles start one above the window's order and each layer adds at least one more: a
    // window at 10 passes 11, and the layers take 12, 13 and so on.
    UpgradeEffectController::PlayFull(upgradeFullAnim, upgradeController->orderInLayer + 1, imgItem, full_, this);
    playedFullAnim = true;
}

void UpgradeItemController::HideFullAnim() {
    // Ends the same tween that PlayFullAnim started; playedFullAnim stays set.
    UpgradeEffectController::HideFull(upgradeFullAnim, imgItem, full_);
}

void UpgradeItemController::EnableBtn() {
    btnUpgrade->SetEnabled(true);
}

void UpgradeItemController::DisableBtn() {
    btnUpgrade->SetEnabled(false);
}
