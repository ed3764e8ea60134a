/*
 * Runs the booster side of the pause window: recommendations, notes on locked boosters, plain
 * booster buttons and the saved toggle states. ShowRecomentBooster reads a row of the
 * recommendation table and sends its types through RecommendBoost to Recommend, which uses the
 * running count numberRecomend as the rank. ShowLockedNote sets currentIndex, and
 * CreateMsgIndicator compares it with lastIndex to choose between showing and hiding the one
 * bubble they share. PressBooster saves the toggles in statics before it closes the window for a
 * purchase, so the choice does not depend on this window staying alive.
 */
#include "data/config/booster_item_cfg.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/boosters/table_recommend_boost.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/pause/pause_controller.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/tips/msg_indicator_controller.h"

using namespace Gameplay;

namespace {

constexpr float kNoteSeconds = 4;
constexpr float kNoteY = 160;

// A type other than these three counts as not running, whatever the level is doing with it.
bool IsRunning(BOOST_TYPE type) {
    const GameplayManager& level = *GameplayManager::Instance();
    return (type == BOOST_TYPE::MONEY_MAKER && level.IsUsingBoost_MoneyMaker) ||
           (type == BOOST_TYPE::TEFLON && level.IsUsingBoost_Teflon) ||
           (type == BOOST_TYPE::FLASH_FRY && level.IsUsingBoost_FlashFry);
}

}  // namespace

void PauseController::SaveBoostButtons(bool useless) {
    // With `useless` the toggles are not read at all, so they may be null then. Otherwise all five
    // must be set.
    const auto state = [useless](Ref<UsingPrePlayBoost> toggle) { return useless ? 0 : toggle->isUseBoost ? 1 : 2; };
    savedBoostButton_Teflon = state(boostNoBurn);
    savedBoostButton_MoneyMaker = state(boostDoubCoin);
    savedBoostButton_FlashFry = state(boostTime);
    savedBoostButton_Combo = state(boostCombo);
    savedBoostButton_HappyHand = state(boostHappyHand);
}

void PauseController::HideRecomentBooster() {
    for (const Ref<Node>& mark : {recomentPan, recomentTime, recomentX2}) mark->SetActive(false);
}

void PauseController::ShowRecomentBooster(int isFinish) {
    const auto& table = GameConfigManager::Instance()->tableRecommendBoost;
    if (!table) return;
    // The old results go before the row is looked up, so an `isFinish` without a row ends with no
    // recommendations. A missing table returns earlier and leaves the old ones in place. Marks
    // already showing are not hidden here; HideRecomentBooster does that.
    numberRecomend = numberRecomendShow = 0;
    lstBoostControll.clear();
    const RecommendData* row = FindIf(table->config, [&](const RecommendData& data) { return data.type == isFinish; });
    if (!row) return;
    for (const BOOST_TYPE type : row->recommend) {
        // Refused types take no rank. With a row of MONEY_MAKER, TEFLON and FLASH_FRY while Teflon
        // is running, the first gets rank 0, the last gets rank 1, and the count ends at 2.
        if (RecommendBoost(type)) ++numberRecomend;
    }
}

bool PauseController::RecommendBoost(BOOST_TYPE type) {
    const int level = GameplayManager::CurrentLevel;
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return RecomentDoubleCoin(level);
        case BOOST_TYPE::TEFLON:
            return RecomentTeflon(level);
        case BOOST_TYPE::FLASH_FRY:
            return RecomentFlashFry(level);
        default:
            return false;
    }
}

// The level does not change the choice: a booster is offered wherever it is unlocked and not yet running.
bool PauseController::RecomentDoubleCoin(int /*level*/) {
    return Recommend(BOOST_TYPE::MONEY_MAKER, boostDoubCoin, recomentX2);
}

bool PauseController::RecomentTeflon(int /*level*/) {
    return Recommend(BOOST_TYPE::TEFLON, boostNoBurn, recomentPan);
}

bool PauseController::RecomentFlashFry(int /*level*/) {
    return Recommend(BOOST_TYPE::FLASH_FRY, boostTime, recomentTime);
}

bool PauseController::Recommend(BOOST_TYPE type, Ref<UsingPrePlayBoost> toggle, Ref<Node> mark) {
    // All refusals come before the first change, so a refused toggle keeps its look and its place.
    if (!GameUtils::IsBoostUnlocked(type) || IsRunning(type) || toggle->HasUnlimit()) return false;
    toggle->UpdateHandAnim(BoostRecommendLogic::NeedShowHandAnim(GameplayManager::CurrentRestaurant));
    toggle->HightLight();
    mark->SetActive(true);
    toggle->isRecommend = true;
    toggle->indexRecomend = numberRecomend;
    // The caller raises numberRecomend after this returns, so here it is still this booster's own
    // rank, from 0. The list needs a sprite for each rank that can be reached, since `at` throws
    // past its end.
    toggle->imgRecomend->sprite = lstSprRecomend.at(numberRecomend);
    toggle->pauseController = this;
    // A type that the row names twice enters the list once.
    if (std::ranges::find(lstBoostControll, toggle) == lstBoostControll.end()) lstBoostControll.push_back(toggle);
    return true;
}

void PauseController::ShowLockedNote(BOOST_TYPE type, int index, float posX) {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    currentIndex = index;
    const std::optional<BoosterItemCfg> booster = GameUtils::GetBoosterItemCfg(type);
    if (!booster) return;
    const std::string restaurant = type == BOOST_TYPE::FLASH_FRY
                                       ? APIItemMapSupport::GetNameRestI18(booster->unlockRes)
                                       : APIItemMapSupport::GetRestaurantName(booster->unlockRes);
    CreateMsgIndicator("Booster/UnlockAt", {{"LEVEL", booster->unlockLvl}, {"RES_NAME", restaurant}}, posX);
}

void PauseController::CreateMsgIndicator(const std::string& msg, const I18nParams& dic_multi, float posX) {
    // A second press on the same locked button closes its note. Teflon's index is 2: the first
    // press shows the note and sets lastIndex to 2, and the next one finds them equal and hides it
    // if it is still up. The button indices start at 1 while lastIndex starts at 0, so the first
    // press of all cannot match.
    if (currentIndex == lastIndex && msgIndicatorCtrl && msgIndicatorCtrl->IsActiveSelf()) {
        return msgIndicatorCtrl->OnHide();
    }
    lastIndex = currentIndex;
    const auto show = [posX](Ref<MsgIndicatorController> bubble) {
        bubble->OnShow(kNoteSeconds);
        bubble->SetRectTransform(posX, kNoteY);
    };
    // An existing bubble is reused for the other buttons, with new text and a new place.
    if (msgIndicatorCtrl) {
        msgIndicatorCtrl->InitMulti(msg, dic_multi);
        return show(msgIndicatorCtrl);
    }
    // The new bubble is handed over through this callback, which also lists it so that
    // HideAllMsgBox can dispose of it.
    const auto keepAndShow = Bind([this, show](Ref<MsgIndicatorController> bubble) {
        msgIndicatorCtrl = bubble;
        list_msg.push_back(bubble);
        show(bubble);
    });
    MsgIndicatorController::CreateWithMulti(msg, dic_multi, {}, {}, keepAndShow, node());
}

void PauseController::HideAllMsgBox() {
    // The member list is emptied before the first Dispose, so a call that comes back here during
    // the loop finds nothing to dispose of twice.
    for (const Ref<MsgIndicatorController>& bubble : std::exchange(list_msg, {})) {
        if (bubble) bubble->Dispose();
    }
}

void PauseController::PressBooster(BOOST_TYPE type) {
    APIManager& api = *APIManager::Instance();
    const bool tapSound = type != BOOST_TYPE::FLASH_FRY;
    if (tapSound) api.PlaySound(TypeAudio::Sound_Tap_Boost);
    // A booster in stock leads to no purchase: the press is only reported to analytics here.
    if (!IsRunning(type) && api.GetBoost(type) > 0) {
        if (tapSound) api.PlaySound(TypeAudio::Sound_Tap_Boost);
        return GameAnalyticManager::SetUseBoostInLocation();
    }
    api.PlaySound(TypeAudio::Sound_Click_Button);
    if (IsRunning(type)) return;

    SaveBoostButtons(false);
    // The purchase popup opens from the closing callback. That captures the type by value and not
    // this window, so it needs nothing from the controller by then.
    Close([type] {
        GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::BUY_BOOSTER_IN_PAUSE, false,
                                                   MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT, type);
    });
}
