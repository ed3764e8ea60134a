#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"

namespace {

using enum REWARD_TYPE;

constexpr const char* kCoinGroup = "coin_group";

struct RewardLook {
    REWARD_TYPE type;
    const char* icon = "";
    bool hasSmallIcon = false;
    const char* titleTerm = nullptr;
};

constexpr RewardLook kLooks[] = {
    {GEM, "Gem", true},
    {MONEY_MAKER, "money_maker_booster", true, "Booster/TITLE_MONEY_MAKER"},
    {TELFON, "teflon_booster", true, "Booster/TITLE_TEFLON"},
    {FLASH_FRY, "flash_fry_booster", true, "Booster/TITLE_FLASH_FRY"},
    {LOLLIPOP, "lollipop_booster", true, "Booster/TITLE_LOLLIPOP"},
    {HAPPY_HOUR, "happy_hour_booster", true, "Booster/TITLE_HAPPY_HOUR"},
    {GROCERIES, "groceries_booster", true, "Booster/TITLE_GROCERIES"},
    {HEART, "unlimit-heart", true},
    {HEART_ONE, "img_heart"},
    {KEY, "key"},
    {NMT, "iconTime", true, "Booster/TITLE_NEEDMORETIME"},
    {NMC, "iconCus", true, "Booster/TITLE_NEEDMORECUS"},
    {WORLD_TOUR_UNLIMIT_HEART, "unlimit-heart-wt"},
    {COMBO, "combo_booster", false, "Booster/TITLE_COMBO"},
    {HAPPY_HAND, "happy_hand_booster", false, "Booster/TITLE_HAPPY_HAND"},
    {MONEY_MAKER_UNLIMIT, "money_maker_unlimit"},
    {TELFON_UNLIMIT, "teflon_unlimit"},
    {FLASH_FRY_UNLIMIT, "flash_fry_unlimit"},
    {NSC, "iconSecond", false, "Booster/TITLE_NEEDSECONDCHANCE"},
    {STAR, "star"},
    {COMBO_UNLIMIT, "combo_unlimit"},
    {HELPING_HAND_UNLIMIT, "happy_hand_unlimit"},
    {NO_ADS, "no_ads"},
    {NODELIVERY, "nodelivery"},
};

RewardLook LookOf(REWARD_TYPE type) {
    const RewardLook* look = std::ranges::find(kLooks, type, &RewardLook::type);
    return look != std::end(kLooks) ? *look : RewardLook{type};
}

std::string CoinIcon(int resId) {
    if (resId == GameUtils::kPlayedRestaurant) return Format("coin{}", Gameplay::GameplayManager::CurrentRestaurant);
    return Format("coin{}", resId == GameUtils::kNewestRestaurant ? DataManager::GetNewestResId() : resId);
}

}  // namespace

std::string GameUtils::GetGameRewardItemSpriteName(const GameRewardItem& item, bool boxEventItem) {
    if (item.type != COIN) return LookOf(item.type).icon;
    return boxEventItem ? kCoinGroup : CoinIcon(item.resId);
}

std::string GameUtils::GetGameRewardItemSpriteName2(const GameRewardItem& item) {
    return item.type == LOLLIPOP ? "iconLollipop" : GetGameRewardItemSpriteName(item);
}

std::string GameUtils::GetSmallItemName(const GameRewardItem& item) {
    return GetGameRewardItemSpriteName(item) + (LookOf(item.type).hasSmallIcon ? "_s" : "");
}

std::string GameUtils::GetGameRewardItemSpriteNameGlow(const GameRewardItem& item) {
    return (item.type == NO_ADS ? "" : GetGameRewardItemSpriteName(item, true)) + "_glow";
}

std::string GameUtils::GetBoostImg(BOOST_TYPE type) {
    constexpr std::array kWithImage = {MONEY_MAKER, TELFON, FLASH_FRY, LOLLIPOP, HAPPY_HOUR, GROCERIES};
    const int index = static_cast<int>(type);
    return IsIndexIn(kWithImage, index) ? LookOf(kWithImage[index]).icon : "";
}

std::string GameUtils::GetBoostLocalKey(REWARD_TYPE type) {
    const char* term = LookOf(type).titleTerm;
    return term ? term : EnumName(type);
}
