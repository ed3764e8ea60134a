/*
 * Decides how the lose window points the player to upgrades: red dots, a hint on the upgrade
 * button, a reminder tutorial, gift and pack offers, and a bubble with a recommended item.
 * UpdateRedDotUpgrade has to run before the offer checks, because it fills redDotUpgradeCount,
 * which HasUpgradeOffer reads. The offer takes precedence over the reminder, since HasTutUpgrade
 * is true whenever an offer is due. Progress through the offers lives in UpgradeManager as a loop
 * count and a trigger count, so it outlasts this window.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/bundles/atlas_hub.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/results/ui_game_lose.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/offers/ui_reward_coin_gem.h"
#include "upgrades/offers/ui_upgrade_offer.h"
#include "upgrades/offers/upgrade_recommend_bubble.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/rules/upgrade_utils.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

namespace {

// Two gifts, then the pack.
constexpr int kOffersPerLoop = 3;
// From the second loop on, these replace the two sizes read from the global table.
constexpr int kLaterSmallPack = 80;
constexpr int kLaterLargePack = 120;

int Gems() {
    return DataManager::GetDataCurrency()->Gems();
}

bool IsFirstLoop() {
    return UpgradeManager::LoopCount() == 1;
}

// After the first loop the player is left to pay for the last recommended upgrade.
int MissingGems() {
    // With a total of 100, a last item of 30 and 50 gems in hand, 50 are missing in the first loop
    // and 20 later. Zero or less means the player has enough.
    return UpgradeManager::totalGemRecomendCurrent - (IsFirstLoop() ? 0 : UpgradeManager::gemRecomendLast) - Gems();
}

int MissingCoins(int restId) {
    return UpgradeManager::totalCoinRecomendCurrent - (IsFirstLoop() ? 0 : UpgradeManager::coinRecomendLast) -
           DataManager::GetRestaurantCoins(restId);
}

void ShowGift(int restId) {
    const auto gift = PopupManager::Open<UIRewardCoinGem>(UIConstants::UIRewardCoinGem);
    if (!gift) return;
    gift->numberCoin = MissingCoins(restId);
    gift->numberGem = MissingGems();
    gift->SetUI();
}

void ShowPack() {
    const auto pack = PopupManager::Open<UIUpgradeOffer>(UIConstants::UIUpgradeOffer);
    if (!pack) return;
    const TableGlobal& table = *GameConfigManager::Instance()->tableGlobal;
    const int small = IsFirstLoop() ? table.numberGemOffer1 : kLaterSmallPack;
    const int large = IsFirstLoop() ? table.numberGemOffer2 : kLaterLargePack;
    pack->numberGem = MissingGems();
    // The comparison is strict. In a later loop 60 missing gems give pack 1 with 80 gems, while
    // exactly 80 missing give pack 2 with 120.
    pack->numberPack = pack->numberGem < small ? 1 : 2;
    pack->rewardGem = pack->numberGem < small ? small : large;
    pack->SetUI();
}

// The trigger count starts at 1, not 0, so the next offer of the new loop is its first gift.
void StartLoop(int loop) {
    UpgradeManager::SetLoopCount(loop);
    UpgradeManager::SetTriggerCount(1);
}

}  // namespace

void UIGameLose::UpdateRedDotUpgrade() {
    objTutUpgrade->SetActive(false);
    const bool unlocked = UpgradeManager::IsUnlockUpgrade();
    // The count is refreshed only when upgrades are unlocked; the test below checks the unlock
    // again, so an older count cannot light the dots.
    if (unlocked) redDotUpgradeCount = UpgradeUtils::CanShowRedDotNewLogic(idRes, level, tier);
    const bool missing = unlocked && redDotUpgradeCount > 0;
    upgradeRedDotIpad->SetActive(missing && GameUtils::IsScreenIpad());
    upgradeRedDotMain->SetActive(missing && !GameUtils::IsScreenIpad());
    lightAnim->SetActive(missing);
    redDot->SetActive(missing);
    if (!missing) return;
    txtRedDotUpgrade->SetText(Strings::ToString(redDotUpgradeCount));
    if (HasTutUpgrade()) ShowTutUpgrade();
}

bool UIGameLose::HasTutUpgrade() const {
    if (HasUpgradeOffer()) return true;
    const PREVIOUS_GAMEPLAY_STATE reason = GameplayManager::PreviousGameplayState;
    // Burnt or trashed food rules out the plain hint, but not one that comes with an offer, which
    // has returned above.
    const bool wastedFood = reason == PREVIOUS_GAMEPLAY_STATE::BURNT || reason == PREVIOUS_GAMEPLAY_STATE::TRASHED;
    if (!UpgradeManager::IsUnlockUpgrade() || wastedFood) return false;
    const bool isEarlyRestaurant = idRes == 1 || idRes == 4 || idRes == 6;
    return Gems() >= UpgradeManager::totalGemRecomendCurrent && isEarlyRestaurant && LoseCount() <= 2;
}

void UIGameLose::ShowTutUpgrade() {
    objTutUpgrade->SetActive(true);
    if (objBubbleTutUpgrade) objBubbleTutUpgrade->SetActive(false);
    objBubbleTutUpgradeIpad->SetActive(false);
    btnTutUpgrade->SetActive(false);
    I18nExtension::SetTextI18n(txtTutUpgrdeIpad, "UIPopup/note_upgrade_tut", {{"NUM", redDotUpgradeCount}});
    // The button and its bubble stay hidden for 0.4 s after the hint appears, then show together.
    UIUtils::DelayCall(0.4f, Bind([this] {
                           btnTutUpgrade->SetActive(true);
                           objBubbleTutUpgradeIpad->SetActive(true);
                       }))
        .SetTarget(this);
}

void UIGameLose::CheckUpgradeReminder() {
    hasTutorial = false;
    TutorialMapView* const guide = TutorialMapView::Find();
    if (!guide) return;
    const int playedLevel = GameplayManager::CurrentLevel;
    const int playedTier = GameplayManager::CurrentClass;
    // The red dot count must be above zero as well as the tab having something to upgrade or a
    // delivery under way.
    const auto lacks = [&](UpgradeTab tab) {
        return UpgradeUtils::CanMakeUpgradeOrHasDeliveringItem(idRes, tab) &&
               UpgradeUtils::CanShowRedDotNewLogic(idRes, playedLevel, playedTier) > 0;
    };

    if (APILevelSupport::IsShowUpgradeMachineReminder(idRes, playedLevel, playedTier) && lacks(UpgradeTab::Machine)) {
        hasTutorial = !HasTutUpgrade() && guide->CheckHasTutorialUpgradeReminder();
        // A machine reminder that is due but has no tutorial ends the check here; the ingredient
        // reminder is not tried in its place.
        if (!hasTutorial) return;
        // Ends with this screen, so that it cannot end a tutorial shown after it.
        UIUtils::DelayCall(2, Bind([this] {
                               TutorialMapView::Get().HideTut();
                               hasTutorial = false;
                           }))
            .SetTarget(this);
    } else if (APILevelSupport::IsShowUpgradeIngredientReminder(idRes, playedLevel, playedTier) &&
               lacks(UpgradeTab::Ingredient) && !HasTutUpgrade()) {
        hasTutorial = guide->CheckHasTutByKeyTutAndNotFinish("upgr_reminder_ingr");
    }
    if (hasTutorial) guide->ActiveTutorial();
}

bool UIGameLose::HasUpgradeOffer() const {
    if (!UpgradeManager::IsUnlockUpgrade() || GameUtils::IsPurchasePlayer()) return false;
    if (DataManager::GetDataModel().common->HasKey("KeyTimeNoDelivery")) return false;
    if (idRes != APIItemMapSupport::GetLastRestUnlocked()) return false;
    // A query with a side effect: when the offers were completed at another restaurant, asking
    // here starts them over from loop 1. HasTutUpgrade calls this too, so drawing the hint can be
    // what restarts them.
    if (UpgradeManager::IsCompleteOffer() && idRes != UpgradeManager::IdResCompleteOffer()) StartLoop(1);

    const int losses = LoseCount();
    // Zero losses must be turned away here, because 0 would pass the remainder tests below.
    if (losses < 1 || MissingGems() <= 0) return false;
    // The first loop offers on losses 2, 4, 6 with at least one upgrade missing. Later loops wait
    // for losses 3, 6, 9 and need at least two missing.
    if (IsFirstLoop()) return losses % 2 == 0 && redDotUpgradeCount > 0;
    return UpgradeManager::TriggerCount() <= kOffersPerLoop && losses % 3 == 0 && redDotUpgradeCount > 1;
}

void UIGameLose::CheckShowUpgradeOffer() {
    if (!HasUpgradeOffer()) return;
    if (UpgradeManager::TriggerCount() < kOffersPerLoop) {
        ShowGift(idRes);
    } else {
        ShowPack();
    }
    // Triggers 1 and 2 show gifts and trigger 3 the pack, which moves the count to 4. After the
    // first loop that starts loop 2 at trigger 1. After the second the count stays at 4, which
    // keeps HasUpgradeOffer false until another restaurant resets it.
    UpgradeManager::SetTriggerCount(UpgradeManager::TriggerCount() + 1);
    if (UpgradeManager::TriggerCount() <= kOffersPerLoop) return;
    if (IsFirstLoop()) {
        StartLoop(2);
    } else {
        UpgradeManager::SetIdResCompleteOffer(idRes);
    }
}

void UIGameLose::ShowRecommendBubble() {
    if (!currentRecommendBubble) return;
    const bool wanted = GameConfigManager::Instance()->tableGlobal->enable_upgrade_recommend_bubble == 1;
    std::string prefix;
    // The search for a row is skipped when the bubble is switched off or upgrades are locked;
    // those cases and a search without result all end in the hidden bubble below.
    const UpgradeData* row = wanted && UpgradeManager::IsUnlockUpgrade()
                                 ? UpgradeUtils::FindRecommededUpgradeData(idRes, false, prefix)
                                 : nullptr;
    if (!row) {
        currentRecommendBubble->SetActive(false);
        return;
    }
    const auto pictures = LoadRestaurantManager::Instance()->UpgradeSprites_Load(idRes);
    // Without an atlas for the restaurant the bubble still shows, with an empty picture.
    currentRecommendBubble->Show(*row, pictures ? pictures->GetSprite(row->image) : Sprite(), prefix);
}
