/*
 * Chooses which booster toggles are pointed out to the player. Recommend marks one toggle with a
 * highlight, a ribbon and a number, first for the types that the table gives for this goal. If a
 * tutorial is then due, it is started, and ReCheckRecomentBoost wipes those marks and leaves at
 * most the booster being taught. ToggleAndRibbon ties a type to its two nodes for all of these
 * steps.
 */
#include "level/goal/level_goal_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/play/gameplay_manager.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/tutorial_model.h"

// A type without a ribbon, the happy hand among them, gives an empty pair. Callers that take an
// arbitrary type must test the toggle before they touch the ribbon.
std::pair<Ref<UsingPrePlayBoost>, Ref<Node>> LevelGoalController::ToggleAndRibbon(BOOST_TYPE type) const {
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return {boostDoubCoin, recomentX2};
        case BOOST_TYPE::TEFLON:
            return {boostNoBurn, recomentPan};
        case BOOST_TYPE::FLASH_FRY:
            return {boostTime, recomentTime};
        case BOOST_TYPE::COMBO:
            return {boostCombo, recommendCombo};
        default:
            return {};
    }
}

void LevelGoalController::HideRecommendation() {
    for (const BOOST_TYPE type : {BOOST_TYPE::MONEY_MAKER, BOOST_TYPE::TEFLON, BOOST_TYPE::FLASH_FRY}) {
        // The ribbon is there even when the window lacks the toggle, so only the toggle is tested.
        const auto [toggle, ribbon] = ToggleAndRibbon(type);
        ribbon->SetActive(false);
        if (toggle) toggle->DisableHightLight();
    }
}

void LevelGoalController::RecommendFromTable() {
    const auto types = BoostRecommendLogic::Recommended(currentIsFinish);
    if (!types) return;
    numberRecomend = 0;
    numberRecomendShow = 0;
    lstBoostControll.clear();
    for (const BOOST_TYPE type : *types) {
        // Only its tutorial recommends the combo.
        if (type == BOOST_TYPE::COMBO || !Recommend(type)) continue;
        // Only a toggle that was really marked takes a number, so the ribbons have no gaps. Of
        // three types with the second still locked, the first gets 0 and the third gets 1.
        ++numberRecomend;
        ++numberRecomendShow;
    }
}

// Returns false before it changes anything, so a refused type leaves no half-made mark.
bool LevelGoalController::Recommend(BOOST_TYPE type) {
    const auto [toggle, ribbon] = ToggleAndRibbon(type);
    if (!toggle || !GameUtils::IsBoostUnlocked(type)) return false;
    // A booster that is running without limit needs no recommendation. The combo is exempt, since
    // its tutorial must be able to point at it regardless.
    if (type != BOOST_TYPE::COMBO && toggle->HasUnlimit()) return false;

    toggle->UpdateHandAnim(BoostRecommendLogic::NeedShowHandAnim(restaurant));
    toggle->HightLight();
    ribbon->SetActive(true);
    toggle->isRecommend = true;
    toggle->indexRecomend = numberRecomend;
    // `at` throws when the number has no sprite, so the list needs a background for each number
    // that can be given out.
    toggle->imgRecomend->sprite = lstSprRecomend.at(numberRecomend);
    toggle->levelGoalController = this;
    // A tutorial may mark a toggle that the table has already put in the list.
    if (!Contains(lstBoostControll, toggle)) lstBoostControll.push_back(toggle);
    return true;
}

void LevelGoalController::ReCheckRecomentBoost() {
    static const std::map<std::string, BOOST_TYPE> kTaught = {{"double_coin", BOOST_TYPE::MONEY_MAKER},
                                                              {"no_burn2", BOOST_TYPE::TEFLON},
                                                              {"flash_fry", BOOST_TYPE::FLASH_FRY},
                                                              {"combo", BOOST_TYPE::COMBO}};
    const auto tutorial = TutorialMapView::Get().CurrentTutorial();
    if (!tutorial) return;
    // Comes before the key is looked up, so a tutorial about something else clears the
    // recommendations too.
    HideRecommendation();
    const auto taught = kTaught.find(tutorial->key_tut);
    if (taught == kTaught.end()) return;
    Recommend(taught->second);
    // Recommend used the number that the table's round left behind. After two picks that is 2, and
    // the taught booster, now alone, gets the first background instead.
    if (const auto toggle = ToggleAndRibbon(taught->second).first) toggle->imgRecomend->sprite = lstSprRecomend.at(0);
}

void LevelGoalController::CheckBoosterTutorials() {
    TutorialMapView& guide = TutorialMapView::Get();
    // A tutorial that is already under way at some location is not replaced.
    if (guide.CurrentTutorial() && guide.CurrentTutorial()->location != LocationTutorial::None) return;
    // The level's own tutorial has priority, then the happy hand, then the combo. The first one
    // due ends the search, and the method leaves only if all three fail.
    if (guide.CheckHasTutorialByLevel(LocationTutorial::SelectLevel, levelId, tier)) {
        Layout::Rebuild(*rectButton);
    } else if (!IsTutorialDue(BOOST_TYPE::HAPPY_HAND, "happy_hand", GameUtils::IsLevelLike(currentIsFinish),
                              [&] { return guide.CheckHasTutorialHappyHand(); }) &&
               !IsTutorialDue(BOOST_TYPE::COMBO, "combo", GameUtils::IsLevelCoin(currentIsFinish),
                              [&] { return guide.CheckHasTutorialCombo(); })) {
        return;
    }
    guide.ActiveTutorial();
    ReCheckRecomentBoost();
}

// A player who is past the booster's unlock level is taught it only on a level whose goal it helps with.
bool LevelGoalController::IsTutorialDue(BOOST_TYPE type, const char* key, bool goalSuits,
                                        const std::function<bool()>& selectTutorial) {
    // A saved 1 means that this tutorial is done.
    if (DataManager::GetDataModel().tutorial->GetInt(key, 0) == 1) return false;
    const BoosterItemCfg* row = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(type);
    if (!row) return false;
    // With `unlockLvl` 10, a count of 10 for the unlocking restaurant qualifies on any goal, while
    // 11 needs a goal that suits the booster.
    const bool qualifies = goalSuits || DataManager::GetRestaurantLevels(row->unlockRes) <= row->unlockLvl;
    if (selectTutorial() && qualifies) return true;
    // selectTutorial may have made its tutorial the current one. It is withdrawn on refusal, or
    // the next check would find it and ActiveTutorial could start it.
    TutorialMapView::Get().CurrentTutorial() = nullptr;
    return false;
}

void LevelGoalController::PlayClaimEffectBoostOffer(BOOST_TYPE boostType, Action claimBoostOfferCb) {
    if (boostType == BOOST_TYPE::BOOST_TYPE_COUNT) return;
    // The combo is left out on purpose and ends in the log like a missing or hidden toggle. In
    // those cases `claimBoostOfferCb` does not run.
    const Ref<UsingPrePlayBoost> toggle = boostType == BOOST_TYPE::COMBO ? nullptr : ToggleAndRibbon(boostType).first;
    if (!toggle || !toggle->IsActiveSelf()) {
        return Log::Error("DynamicOffersRecommendedBoosters OnPressed_Claim UsingPrePlayBoosttt");
    }
    // The claim runs before the quantity is refreshed, so the new number includes it. The toggle
    // is tested again because it may have gone by the time the effect ends.
    toggle->PlayEffectClaimBoostOffer([toggle, claimBoostOfferCb] {
        claimBoostOfferCb();
        if (toggle) toggle->UpdateQuantity();
    });
}
