/*
 * Answers which kinds of reward a list holds, writes a reward's amount as text, and merges lists
 * by kind. The kind tests rest on the constant type lists below: the item methods look one type
 * up, and the `Has...` methods ask the item methods about each entry of `config`. Both merge
 * functions change the lists passed to them and return the first one by reference, so they share
 * no state and the result lives as long as the caller's list.
 */
#include "data/rewards/game_rewards.h"

#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"

namespace {

using enum REWARD_TYPE;

constexpr std::array kHearts{HEART, HEART_ONE, WORLD_TOUR_HEART, WORLD_TOUR_UNLIMIT_HEART};
// NO_ADS counts as a boost here although `CountedBoosterOf` maps it to no booster, so a true
// `IsBoost` does not promise a BOOST_TYPE.
constexpr std::array kBoosts{MONEY_MAKER, TELFON, FLASH_FRY, LOLLIPOP, HAPPY_HOUR, GROCERIES,
                             NMT,         NMC,    NSC,       COMBO,    HAPPY_HAND, NO_ADS};
// Membership does two jobs: it makes a kind a boost and makes `GetQuantityText` read its quantity
// as seconds. A new timed booster has to be added here and in `UnlimitedBoosterOf`.
constexpr std::array kUnlimitedBoosts{MONEY_MAKER_UNLIMIT, TELFON_UNLIMIT, FLASH_FRY_UNLIMIT, COMBO_UNLIMIT,
                                      HELPING_HAND_UNLIMIT};

// Gives the first match; both callers take a negative index as "not in the list".
int IndexOfType(const std::vector<GameRewardItem>& list, REWARD_TYPE type) {
    return FindIndex(list, [&](const GameRewardItem& item) { return item.type == type; });
}

}  // namespace

bool GameRewardItem::IsHeart() const {
    return Contains(kHearts, type);
}

bool GameRewardItem::IsBoost() const {
    return GameRewards::IsBoost(type);
}

std::string GameRewardItem::GetQuantityText() const {
    // Of the hearts only these two are lengths of time; HEART_ONE and WORLD_TOUR_HEART are plain
    // counts.
    const bool isTime = type == HEART || type == WORLD_TOUR_UNLIMIT_HEART || Contains(kUnlimitedBoosts, type);
    // Zero is written out here because `GetTimeString` leaves out parts that are zero and would
    // show only blanks. 3903 seconds give "1h 5m 3s".
    if (isTime) return quantity == 0 ? "0s" : GameUtils::GetTimeString(quantity);
    return UIUtils::GetPrefixTextItem(type) + std::to_string(quantity);
}

bool GameRewards::HasGem() const {
    return AnyOf(config, std::mem_fn(&GameRewardItem::IsGem));
}

bool GameRewards::HasCoin() const {
    // `IsCoin` also wants a quantity of at least 1, so a coin entry of 0 does not count, while a
    // gem entry of 0 does in `HasGem`.
    return AnyOf(config, std::mem_fn(&GameRewardItem::IsCoin));
}

bool GameRewards::HasHeart() const {
    return AnyOf(config, std::mem_fn(&GameRewardItem::IsHeart));
}

bool GameRewards::HasBoost() const {
    return AnyOf(config, std::mem_fn(&GameRewardItem::IsBoost));
}

bool GameRewards::IsBoost(REWARD_TYPE type) {
    return Contains(kBoosts, type) || Contains(kUnlimitedBoosts, type);
}

std::vector<GameRewardItem>& GameRewards::AdToListReward(std::vector<GameRewardItem>& list,
                                                         const GameRewardItem& item) {
    if (const int match = IndexOfType(list, item.type); match >= 0) {
        // Only the quantity is added; the entry in the list keeps its own icon, resId, key and
        // star.
        list[match].quantity += item.quantity;
    } else {
        list.push_back(item);
    }
    return list;
}

// The two lists must be different objects, since the loop over the first erases from the second.
// {GEM 5, KEY 1} and {GEM 3, STAR 2} end as {GEM 8, KEY 1, STAR 2} and {STAR 2}.
std::vector<GameRewardItem>& GameRewards::TotalGameReward(std::vector<GameRewardItem>& list1,
                                                          std::vector<GameRewardItem>& list2) {
    for (GameRewardItem& item : list1) {
        const int match = IndexOfType(list2, item.type);
        if (match < 0) continue;
        item.quantity += list2[match].quantity;
        // Without the erase, the insert below would append the merged item again and count it
        // twice.
        list2.erase(list2.begin() + match);
    }
    list1.insert(list1.end(), list2.begin(), list2.end());
    return list1;
}
