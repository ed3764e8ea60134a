/*
 * Finds the sprite names and title terms of rewards. One constant table holds the fixed names and
 * `LookOf` reads it; coins have no row, since their icon depends on the restaurant and is built by
 * `CoinIcon`. The variants for small, glowing and alternative icons fall back on or extend
 * `GetGameRewardItemSpriteName`, so a change there reaches them too.
 */
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/values/played_level.h"

namespace {

using enum REWARD_TYPE;

constexpr const char* kCoinGroup = "coin_group";

// A null small icon or title means "use the fallback", while the icon is never null and can go
// straight into a string.
struct RewardLook {
    REWARD_TYPE type;
    const char* icon = "";
    const char* smallIcon = nullptr;
    const char* titleTerm = nullptr;
};

constexpr RewardLook kLooks[] = {
    {GEM, "Gem", "Gem_s"},
    {MONEY_MAKER, "money_maker_booster", "money_maker_booster_s", "Booster/TITLE_MONEY_MAKER"},
    {TELFON, "teflon_booster", "teflon_booster_s", "Booster/TITLE_TEFLON"},
    {FLASH_FRY, "flash_fry_booster", "flash_fry_booster_s", "Booster/TITLE_FLASH_FRY"},
    {LOLLIPOP, "lollipop_booster", "lollipop_booster_s", "Booster/TITLE_LOLLIPOP"},
    {HAPPY_HOUR, "happy_hour_booster", "happy_hour_booster_s", "Booster/TITLE_HAPPY_HOUR"},
    {GROCERIES, "groceries_booster", "groceries_booster_s", "Booster/TITLE_GROCERIES"},
    {HEART, "unlimit-heart", "unlimit-heart_s"},
    {HEART_ONE, "img_heart"},
    {KEY, "key"},
    {NMT, "iconTime", "iconTime_s", "Booster/TITLE_NEEDMORETIME"},
    {NMC, "iconCus", "iconCus_s", "Booster/TITLE_NEEDMORECUS"},
    {WORLD_TOUR_UNLIMIT_HEART, "unlimit-heart-wt"},
    {COMBO, "combo_booster", nullptr, "Booster/TITLE_COMBO"},
    {HAPPY_HAND, "happy_hand_booster", nullptr, "Booster/TITLE_HAPPY_HAND"},
    {MONEY_MAKER_UNLIMIT, "money_maker_unlimit"},
    {TELFON_UNLIMIT, "teflon_unlimit"},
    {FLASH_FRY_UNLIMIT, "flash_fry_unlimit"},
    {NSC, "iconSecond", nullptr, "Booster/TITLE_NEEDSECONDCHANCE"},
    {STAR, "star"},
    {COMBO_UNLIMIT, "combo_unlimit"},
    {HELPING_HAND_UNLIMIT, "happy_hand_unlimit"},
    {NO_ADS, "no_ads"},
    {NODELIVERY, "nodelivery"},
};

// A kind without a row gets an empty icon and null names, so callers need no check for a missing
// row.
RewardLook LookOf(REWARD_TYPE type) {
    const RewardLook* look = std::ranges::find(kLooks, type, &RewardLook::type);
    return look != std::end(kLooks) ? *look : RewardLook{type};
}

std::string CoinIcon(int resId) {
    // The played restaurant is read at the time of the call, so the same item can give another
    // name after a change of restaurant.
    if (resId == GameUtils::kPlayedRestaurant) return Format("coin{}", PlayedLevel::restaurant);
    // -1 becomes the newest restaurant's id; any other value is used as it is, so 3 gives "coin3".
    return Format("coin{}", resId == GameUtils::kNewestRestaurant ? DataManager::GetNewestResId() : resId);
}

}  // namespace

std::string GameUtils::GetGameRewardItemSpriteName(const GameRewardItem& item, bool boxEventItem) {
    if (item.type != COIN) return LookOf(item.type).icon;
    // An event box shows a group of coins, whatever the restaurant.
    return boxEventItem ? kCoinGroup : CoinIcon(item.resId);
}

std::string GameUtils::GetGameRewardItemSpriteName2(const GameRewardItem& item) {
    return item.type == LOLLIPOP ? "iconLollipop" : GetGameRewardItemSpriteName(item);
}

std::string GameUtils::GetSmallItemName(const GameRewardItem& item) {
    const char* small = LookOf(item.type).smallIcon;
    // HEART_ONE has no small icon and gives "img_heart"; a coin also comes this way and gets its
    // restaurant's icon.
    return small ? small : GetGameRewardItemSpriteName(item);
}

std::string GameUtils::GetGameRewardItemSpriteNameGlow(const GameRewardItem& item) {
    // Passing true makes every coin glow as "coin_group_glow". NO_ADS, like a kind without an
    // icon, gives just "_glow".
    return (item.type == NO_ADS ? "" : GetGameRewardItemSpriteName(item, true)) + "_glow";
}

std::string GameUtils::GetBoostImg(BOOST_TYPE type) {
    // The booster's numeric value is the position in this list, so the order must follow
    // BOOST_TYPE. Value 2 gives "flash_fry_booster"; values beyond the six give an empty name.
    constexpr std::array kWithImage = {MONEY_MAKER, TELFON, FLASH_FRY, LOLLIPOP, HAPPY_HOUR, GROCERIES};
    const int index = static_cast<int>(type);
    return IsIndexIn(kWithImage, index) ? LookOf(kWithImage[index]).icon : "";
}

std::string GameUtils::GetBoostLocalKey(REWARD_TYPE type) {
    const char* term = LookOf(type).titleTerm;
    // Without a term the enum's own name is returned, as for the unlimited kinds, so the result is
    // not a translation term in that case.
    return term ? term : EnumName(type);
}
