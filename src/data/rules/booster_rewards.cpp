/*
 * Translates kinds of reward into the booster they act on, with one switch for rewards that add to
 * a count and one for rewards that run for a time. No kind is answered by both, so a caller can
 * try one after the other and treat two empty answers as "not a booster".
 */
#include "data/rules/booster_rewards.h"

std::optional<BOOST_TYPE> CountedBoosterOf(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::MONEY_MAKER:
            return BOOST_TYPE::MONEY_MAKER;
        case REWARD_TYPE::TELFON:
            return BOOST_TYPE::TEFLON;
        case REWARD_TYPE::FLASH_FRY:
            return BOOST_TYPE::FLASH_FRY;
        case REWARD_TYPE::LOLLIPOP:
            return BOOST_TYPE::LOLLIPOP;
        case REWARD_TYPE::HAPPY_HOUR:
            return BOOST_TYPE::HAPPY_HOUR;
        case REWARD_TYPE::GROCERIES:
            return BOOST_TYPE::GROCERIES;
        case REWARD_TYPE::NMT:
            return BOOST_TYPE::NMT;
        case REWARD_TYPE::NMC:
            return BOOST_TYPE::NMC;
        case REWARD_TYPE::COMBO:
            return BOOST_TYPE::COMBO;
        case REWARD_TYPE::HAPPY_HAND:
            return BOOST_TYPE::HAPPY_HAND;
        case REWARD_TYPE::NSC:
            return BOOST_TYPE::NSC;
        // Timed kinds land here too, so a length in seconds is never taken for a number of
        // boosters.
        default:
            return std::nullopt;
    }
}

std::optional<BOOST_TYPE> UnlimitedBoosterOf(REWARD_TYPE type) {
    switch (type) {
        case REWARD_TYPE::MONEY_MAKER_UNLIMIT:
            return BOOST_TYPE::MONEY_MAKER;
        case REWARD_TYPE::TELFON_UNLIMIT:
            return BOOST_TYPE::TEFLON;
        case REWARD_TYPE::FLASH_FRY_UNLIMIT:
            return BOOST_TYPE::FLASH_FRY;
        case REWARD_TYPE::COMBO_UNLIMIT:
            return BOOST_TYPE::COMBO;
        // The names differ, but this is the timed form of the booster that HAPPY_HAND counts up.
        case REWARD_TYPE::HELPING_HAND_UNLIMIT:
            return BOOST_TYPE::HAPPY_HAND;
        default:
            return std::nullopt;
    }
}
