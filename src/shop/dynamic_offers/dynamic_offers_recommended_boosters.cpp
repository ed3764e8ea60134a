/*
 * Chooses a booster from the way a level was lost and offers it in a saved cycle of free, video
 * and paid popups. CheckAndShowPopup gets its candidate through IsMeetCondition and
 * PickBoostToOffer, then clears the level's losses and advances the cycle before it opens the
 * popup. Losses are kept in the restaurant's store as text, one entry per level and tier, such as
 * "12-2-[3]|13-1-[1]". The cycle's counters are in the common save and so are shared by all
 * restaurants.
 */
#include "shop/dynamic_offers/dynamic_offers_recommended_boosters.h"

#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/parsing.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "shop/dynamic_offers/ui_dynamic_offers_recommended_boost.h"
#include "upgrades/rules/upgrade_utils.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

namespace {

constexpr int kRestaurantStores = 50;

DataManagerBase& Common() {
    return *DataManager::GetDataModel().common;
}

DataRestaurant* CurrentRestaurantStore() {
    return DataManager::GetDataRestaurantManagerForRest(GameplayManager::CurrentRestaurant);
}

// "12-2" for level 12 at tier 2: the beginning of that level's entry.
std::string EntryPrefix() {
    return Format("{}-{}", GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
}

// Groups the ways of losing by the booster that answers them: BURNT leads to TEFLON,
// NOT_ENOUGH_COINS to MONEY_MAKER. A state without an answer gives nullopt, and so no offer.
std::optional<BOOST_TYPE> Counter(PREVIOUS_GAMEPLAY_STATE state) {
    switch (state) {
        case PREVIOUS_GAMEPLAY_STATE::BURNT:
        case PREVIOUS_GAMEPLAY_STATE::TRASHED:
        case PREVIOUS_GAMEPLAY_STATE::QUIT_GAMEPLAY:
            return BOOST_TYPE::TEFLON;
        case PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED:
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_LIKE:
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_DISH:
            return BOOST_TYPE::FLASH_FRY;
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS:
            return BOOST_TYPE::MONEY_MAKER;
        default:
            return std::nullopt;
    }
}

// One marker element instead of an empty list, so that CheckAndShowPopup can read front() without
// testing the size.
const std::vector<BOOST_TYPE> kNothing{BOOST_TYPE::BOOST_TYPE_COUNT};

}  // namespace

void DynamicOffersRecommendedBoosters::OnGameLose() {
    IncreaseLoseCountCurrentLevel();
}

std::vector<BOOST_TYPE> DynamicOffersRecommendedBoosters::PickBoostToOffer() {
    // A forced list skips the unlock and stock checks below.
    if (!editorForceBoosts.empty()) return editorForceBoosts;
    const std::optional<BOOST_TYPE> candidate = Counter(GameplayManager::PreviousGameplayState);
    // A booster is offered only when it is unlocked and the player has none left; owning one is
    // enough to stop the offer.
    if (!candidate || !Gameplay::APIManager::Instance()->IsUnlockedBoost(*candidate) ||
        DataManager::GetDataCurrency()->GetBooster(*candidate) >= 1) {
        return kNothing;
    }
    return {*candidate};
}

int DynamicOffersRecommendedBoosters::GetLoseCountCurrentLevel() {
    DataRestaurant* store = CurrentRestaurantStore();
    if (!store) return 0;
    const std::string stored = store->GetString(BoostOfferKey);
    if (stored.empty()) return 0;
    const std::string prefix = EntryPrefix();
    for (const std::string& entry : Strings::Split(stored, '|')) {
        if (!entry.starts_with(prefix)) continue;
        const size_t bracket = entry.find('[');
        if (bracket == std::string::npos) return 0;
        // Parsing starts at the bracket because the level and tier are numbers too: "12-2-[3]"
        // read from its beginning would give 12 instead of 3.
        const std::vector<int> numbers = Vostrel::Utilities::SplitPositiveIntNumbersInString(entry.substr(bracket));
        return numbers.empty() ? 0 : numbers.front();
    }
    return 0;
}

// Rewrites one entry and keeps the others. From "12-2-[3]", setting 1 for level 13 at tier 1
// appends and gives "12-2-[3]|13-1-[1]"; setting 0 for level 12 at tier 2 replaces in place and
// gives "12-2-[0]".
void DynamicOffersRecommendedBoosters::SetLoseCountCurrentLevel(int value) {
    DataRestaurant* store = CurrentRestaurantStore();
    if (!store) return Log::Error("GetDataRestaurantManagerForRest is null");
    const std::string entry = Format("{}-[{}]", EntryPrefix(), value);
    const std::string stored = store->GetString(BoostOfferKey);
    if (stored.empty()) return store->SetString(BoostOfferKey, entry);
    std::vector<std::string> entries = Strings::Split(stored, '|');
    const auto found =
        std::ranges::find_if(entries, [&](const std::string& each) { return each.starts_with(EntryPrefix()); });
    if (found == entries.end()) return store->SetString(BoostOfferKey, stored + "|" + entry);
    *found = entry;
    store->SetString(BoostOfferKey, Strings::Join(entries, "|"));
}

void DynamicOffersRecommendedBoosters::IncreaseLoseCountCurrentLevel() {
    SetLoseCountCurrentLevel(GetLoseCountCurrentLevel() + 1);
}

int DynamicOffersRecommendedBoosters::ShowedFreePopupCount() {
    return Common().GetInt(ShowedFreePopupCountKey);
}
void DynamicOffersRecommendedBoosters::SetShowedFreePopupCount(int value) {
    Common().SetInt(ShowedFreePopupCountKey, value);
}
int DynamicOffersRecommendedBoosters::LoopCount() {
    // Loops count from 1, so a key not yet written reads as the first loop.
    return Common().HasKey(LoopCountKey) ? Common().GetInt(LoopCountKey) : 1;
}
void DynamicOffersRecommendedBoosters::SetLoopCount(int value) {
    Common().SetInt(LoopCountKey, value);
}
int DynamicOffersRecommendedBoosters::TotalGotBoostCount() {
    return Common().GetInt(TotalGotBoostCountKey);
}
void DynamicOffersRecommendedBoosters::SetTotalGotBoostCount(int value) {
    Common().SetInt(TotalGotBoostCountKey, value);
}

std::vector<BOOST_TYPE> DynamicOffersRecommendedBoosters::IsMeetCondition() {
    std::vector<BOOST_TYPE> boosts = PickBoostToOffer();
    if (boosts.empty() || boosts.front() == BOOST_TYPE::BOOST_TYPE_COUNT) return kNothing;
    const int loop = LoopCount();
    const int losses = GetLoseCountCurrentLevel();
    // Later loops ask for more patience: the first has no minimum, the second needs 2 losses on
    // this level, and the third and later ones need 3.
    if ((loop == 2 && losses <= 1) || (loop >= 3 && losses <= 2)) return kNothing;
    // Forced boosters still had to pass the loss minimum above, but they skip the upgrade and gem
    // tests.
    if (!editorForceBoosts.empty()) {
        Log::Error("[SUCCESS] DynamicOffersRecommendedBoosters isForceShow");
        return editorForceBoosts;
    }
    const bool upgradeDue =
        UpgradeUtils::CanShowRedDotNewLogic(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                                            GameplayManager::CurrentClass) >= 1;
    // The offer gives way when an upgrade is due or the player can draw on gems: 9 gems still
    // allow it, 10 do not.
    if (upgradeDue || DataManager::GetDataCurrency()->Gems() >= MaxGems) return kNothing;
    return boosts;
}

bool DynamicOffersRecommendedBoosters::CheckAndShowPopup() {
    const std::vector<BOOST_TYPE> boosts = IsMeetCondition();
    if (boosts.front() == BOOST_TYPE::BOOST_TYPE_COUNT) return false;
    const int shownFree = ShowedFreePopupCount();
    const int loop = LoopCount();
    // The developer's switch applies only inside the editor, which a build never is.
    bool giftDue = shownFree <= 1 && loop <= LoopCanShowFreeOrAds;
    // From a fresh save the counter goes 0 for free, 1 for video and 2 for the paid pack, which
    // sets it back to 0 and moves the loop from 1 to 2. After three rounds the loop is 4, past
    // LoopCanShowFreeOrAds, and giftDue stays false.
    bool video = shownFree == 1;
    // Cleared once an offer is certain, so the next one must be earned by new losses: in the
    // second loop, two more on this level.
    SetLoseCountCurrentLevel(0);
    if (DeveloperSeam::IsSet(DeveloperSeam::Switch::ForceAdsBoosters)) {
        giftDue = video = true;
    }
    if (giftDue) {
        SetShowedFreePopupCount(shownFree + 1);
        UIDynamicOffersRecommendedBoost::ShowPopup(boosts, !video, video);
    } else {
        // The paid pack closes a round, so the loop advances here and not after the free or video
        // popup.
        SetLoopCount(loop + 1);
        SetShowedFreePopupCount(0);
        UIDynamicOffersRecommendedBoost::ShowPopup(boosts, false, false);
    }
    return true;
}

void DynamicOffersRecommendedBoosters::ResetData() {
    SetShowedFreePopupCount(0);
    SetLoopCount(1);
    // Loss entries are spread over the restaurants' stores, so ids 0 to 49 are tried in turn and
    // those without a store are skipped.
    for (int restId = 0; restId < kRestaurantStores; ++restId) {
        if (DataRestaurant* store = DataManager::GetDataRestaurantManagerForRest(restId)) store->Delete(BoostOfferKey);
    }
}
