/*
 * Shows a lost tour level, with its goal, its conditions and booster advice, and leads on to a
 * retry or back out. Enabling the window copies the tour's level, tier and restaurant, binds the
 * buttons and fills the view from the current gameplay row; filling it also reports the loss to
 * analytics. A retry first asks whichever lives system is in use. If a life or a spell is there,
 * Retry hands the chosen boosters to the gameplay manager, closes the window and starts the level
 * again; if not, the matching lives popup opens.
 */
#include "world_tour/results/ui_game_lose_world_tour.h"

#include "content/bundles/resource_manager.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/boosters/booster_notes.h"
#include "level/boosters/info_boost_controll.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "shop/hearts/ui_buy_heart.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/msg_indicator_controller.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

// The parts marked Optional can be absent from a layout, so the code tests them for null before
// use.
COMPONENT_FIELDS(UIGameLoseWorldTour, txtLevel, txtGoal, imgTypeLevel, btnRetry, btnCancel, btnInforBoost,
                 Optional(boostNoBurn), Optional(boostDoubCoin), Optional(boostTime), Optional(boostCombo),
                 Optional(boostHappyHand), recomentPan, recomentX2, recomentTime, bubbleRecoment, txtRecoment,
                 imgBoostRecoment, Optional(character), gridLayoutGroup, iconBurn, iconCusLeave, iconTrash,
                 iconDoneBurn, iconDoneCus, iconDoneTrash, iconDoneGoal, iconDone, iconError);

namespace {

constexpr float kRootY = -31;

// The popup has to match the lives system that refused the retry. The older one is also told how
// it was opened and filled with data, but only if opening gave a window.
void OfferLives() {
    if (WorldTourManager::IsUseNewLiveSystem()) {
        PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
    } else if (const auto offer = PopupManager::Open<UIBuyHeart>(UIConstants::UIBuyHeart)) {
        offer->SetPopupShowType(POPUP_SHOW_TYPE::CLICK_OPEN);
        offer->InitData();
    }
}

void SetCommonSprite(Ref<Image> image, const std::string& name) {
    ResourceManager::LoadSpriteFromCommonAtlas(name, [image](Sprite sprite) {
        // The sprite may arrive after the screen has gone, so the image is tested again here. A
        // sprite that fails to load leaves the present picture in place.
        if (image && sprite) image->sprite = sprite;
    });
}

}  // namespace

void UIGameLoseWorldTour::OnEnable() {
    instance = this;
    level = WorldTourManager::worldTourLvl;
    tier = WorldTourManager::currentTier;
    idRes = WorldTourManager::currentRest;
    // Has to come before InitUIData, which switches on the ribbon of the recommended booster;
    // later, it would hide that ribbon again.
    HideRecomentBooster();
    // OnEnable runs each time the window is enabled. Without the removal, the handlers would pile
    // up and one tap would run them several times.
    btnRetry->onClick.RemoveAll(this);
    btnRetry->onClick.Add(this, &UIGameLoseWorldTour::OnClickButtonReplay);
    btnCancel->onClick.RemoveAll(this);
    btnCancel->onClick.Add(this, &UIGameLoseWorldTour::OnClickCancel);
    btnInforBoost->onClick.RemoveAll(this);
    btnInforBoost->onClick.Add(this, &UIGameLoseWorldTour::OnClickButtonInforBoost);
    InitUIData();
    if (GameUtils::IsScreenIpad()) {
        if (character) character->SetActive(false);
        root->SetAnchoredPosition({0, root->AnchoredPosition().y});
    }
    // The tablet branch centres x and keeps y; this then sets y for every screen and keeps x.
    root->SetAnchoredPosition({root->AnchoredPosition().x, kRootY});
    Base::OnEnable();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Game_Lose);
    AudioManager::Instance()->ResetMusicGamePlay();
}

void UIGameLoseWorldTour::OnDestroy() {
    BoosterNotes::DestroyAll(list_msg);
    // A newer window may have registered itself by now, and its entry must not be wiped by the old
    // one's end.
    if (instance.Get() == this) instance = nullptr;
    Base::OnDestroy();
}

void UIGameLoseWorldTour::InitUIData() {
    I18nExtension::SetTextI18n(txtLevel, "Event/world_tour_level_format",
                               {{"LEVEL", WorldTourManager::worldTourLvl}, {"TIER", WorldTourManager::currentTier}});
    FillContent();
}

// Gives the player's result in the unit of the level's goal, so that it can be set against
// winScore. Levels that are not about coins, dishes or likes count the customers served.
int UIGameLoseWorldTour::Score(int isFinish) const {
    if (GameUtils::IsLevelCoin(isFinish)) return GameplayManager::Coin;
    if (GameUtils::IsLevelDish(isFinish)) return GameplayManager::ServedFoodNumber;
    if (GameUtils::IsLevelLike(isFinish)) return GameplayManager::LikeNumber;
    return GameplayManager::ServedCusNumber;
}

void UIGameLoseWorldTour::FillContent() {
    const Gameplay::GameplayDataRow* row = Gameplay::GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    // Without a current row the screen is still filled, with a goal of 0.
    const int isFinish = row ? row->isFinish : 0;
    const int winScore = row ? row->winScore : 0;
    ShowRecomentBooster(isFinish);
    if (GameUtils::IsLevelCoin(isFinish)) {
        // The coin picture depends on the restaurant: an idRes of 3 loads "coin3".
        SetCommonSprite(imgTypeLevel, Format("coin{}", idRes));
    } else if (GameUtils::IsLevelDish(isFinish)) {
        SetCommonSprite(imgTypeLevel, "dish");
    } else if (GameUtils::IsLevelLike(isFinish)) {
        SetCommonSprite(imgTypeLevel, "like");
    } else {
        SetCommonSprite(imgTypeLevel, GameUtils::IsLevelCustomer(isFinish) ? "customer_goal_icon" : "rushhour");
    }
    CheckShowRecomentBoost(isFinish);
    ShowCondition(isFinish);
    txtGoal->SetText(std::to_string(winScore));
    GameAnalyticManager::SetLastLevelLoseWorldTour(idRes, tier, level);
    TrackLose(isFinish, winScore, Score(isFinish));
    // Comes after TrackLose, so the loss is reported before the session is reset.
    GameAnalyticManager::ResetSessionGameplay();
}

void UIGameLoseWorldTour::ShowRecomentBooster(int isFinish) {
    const auto types = BoostRecommendLogic::Recommended(isFinish);
    if (!types) return;
    for (const BOOST_TYPE type : *types) {
        // Stops at the first booster that can be recommended, so one call lights one ribbon at
        // most. The order of the list is therefore its priority.
        if (RecommendBoost(type)) return;
    }
}

bool UIGameLoseWorldTour::RecommendBoost(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::MONEY_MAKER:
            return RecomentDoubleCoin();
        case BOOST_TYPE::TEFLON:
            return RecomentTeflon();
        case BOOST_TYPE::FLASH_FRY:
            return RecomentFlashFry();
        default:
            // A type without a ribbon here counts as not recommended, and the loop goes on to the
            // next in the list.
            return false;
    }
}

namespace {

bool Recommend(BOOST_TYPE type, Ref<UsingPrePlayBoost> toggle, Ref<Node> ribbon) {
    // Nothing is recommended if the toggle is absent, the booster is still locked, or the player
    // already has it without limit. The null test has to stand first, as the last test calls the
    // toggle.
    if (!toggle || !GameUtils::IsBoostUnlocked(type) || toggle->HasUnlimit()) return false;
    toggle->UpdateHandAnim(BoostRecommendLogic::NeedShowHandAnim(GameplayManager::CurrentRestaurant));
    toggle->HightLight();
    ribbon->SetActive(true);
    return true;
}

}  // namespace

bool UIGameLoseWorldTour::RecomentDoubleCoin() {
    return Recommend(BOOST_TYPE::MONEY_MAKER, boostDoubCoin, recomentX2);
}

bool UIGameLoseWorldTour::RecomentTeflon() {
    return Recommend(BOOST_TYPE::TEFLON, boostNoBurn, recomentPan);
}

bool UIGameLoseWorldTour::RecomentFlashFry() {
    return Recommend(BOOST_TYPE::FLASH_FRY, boostTime, recomentTime);
}

void UIGameLoseWorldTour::HideRecomentBooster() {
    for (const Ref<Node>& ribbon : {recomentPan, recomentX2, recomentTime}) ribbon->SetActive(false);
}

void UIGameLoseWorldTour::CheckShowRecomentBoost(int isFinish) {
    // Hidden first, so that each early return below leaves no bubble from an earlier showing.
    bubbleRecoment->SetActive(false);
    if (GameUtils::IsScreenIpad()) return;
    std::string term;
    std::string sprite;
    if (GameUtils::IsLevelTimer(isFinish)) {
        // A timer level with this booster locked gets no advice at all; it does not fall back to
        // the lollipop.
        if (GameUtils::IsBoostUnlocked(BOOST_TYPE::HAPPY_HOUR)) {
            term = "GamePlay/LOSE_RECOMMENT_HAPPY_HOUR";
            sprite = "happy_hour_booster";
        }
    } else if (GameUtils::IsBoostUnlocked(BOOST_TYPE::LOLLIPOP)) {
        term = "GamePlay/LOSE_RECOMMENT_LOLLIPOP";
        sprite = "lollipop_booster";
    }
    if (term.empty()) return;
    I18nExtension::SetTextI18n(txtRecoment, term);
    bubbleRecoment->SetActive(true);
    SetCommonSprite(imgBoostRecoment, sprite);
}

void UIGameLoseWorldTour::ShowCondition(int isFinish) {
    iconDoneGoal->node().SetActive(false);
    // A condition is shown only if the level has it, whether or not it was the cause of the loss.
    iconBurn->SetActive(GameUtils::IsLevelNoBurnt(isFinish));
    iconCusLeave->SetActive(GameUtils::IsLevelNoCustomerLeave(isFinish));
    iconTrash->SetActive(GameUtils::IsLevelNoTrash(isFinish));
    const PREVIOUS_GAMEPLAY_STATE cause = GameplayManager::PreviousGameplayState;
    // Only the condition that ended the level gets the error mark. After a loss for another
    // reason, such as a missed goal, all three carry the done mark.
    iconDoneBurn->sprite = cause == PREVIOUS_GAMEPLAY_STATE::BURNT ? iconError : iconDone;
    iconDoneCus->sprite = cause == PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED ? iconError : iconDone;
    iconDoneTrash->sprite = cause == PREVIOUS_GAMEPLAY_STATE::TRASHED ? iconError : iconDone;
    // Counted after the icons are switched, because the gap depends on how many are visible: 4
    // give 60, 3 give 100, and 2 or fewer give 120.
    const int active = UIUtils::ChildCountActive(gridLayoutGroup->node());
    gridLayoutGroup->gap = active > 3 ? 60.f : (active == 3 ? 100.f : 120.f);
}

void UIGameLoseWorldTour::TrackLose(int isFinish, int winScore, int point) const {
    Json parameters = WorldTourManager::LevelResultHead(idRes, tier);
    // The score reached, in the same unit as target_value, which is the goal.
    parameters["point"] = point;
    parameters["target_type"] = isFinish;
    parameters["target_value"] = winScore;
    parameters["lose_by"] = EnumName(GameplayManager::PreviousGameplayState);
    WorldTourManager::AddLevelResultTail(parameters);
    GameAnalyticManager::TrackEvent("WorldTour_LevelLose", std::move(parameters));
}

void UIGameLoseWorldTour::OnClickButtonReplay() {
    const Action retry = Bind(&UIGameLoseWorldTour::Retry);
    if (WorldTourManager::IsUseNewLiveSystem()) {
        // The check takes no life; it only chooses between starting the retry and offering more
        // lives.
        WorldTourHeartController::IsHasHeartOrInfinityHeart(retry, OfferLives);
    } else {
        HeartController::IsHasHeartOrInfinityHeart(retry, OfferLives);
    }
}

void UIGameLoseWorldTour::Retry() {
    Gameplay::RestaurantUpgradeManager::Instance()->CheckAndUpgrade(idRes);
    GameplayManager& play = *GameplayManager::Instance();
    // Passes one toggle's choice on to the coming level. An absent toggle is skipped, and the mark
    // for unlimited use is only ever set here, never cleared.
    const auto handOver = [&play](Ref<UsingPrePlayBoost> toggle, bool* unlimitedMark) {
        if (!toggle) return;
        if (toggle->isUseBoost) play.SetBoostFromMap(toggle->_boostType);
        if (unlimitedMark && toggle->isUseBoostUnlimit) *unlimitedMark = true;
    };
    handOver(boostNoBurn, &play.IsLimitTimeBoost_Teflon);
    handOver(boostDoubCoin, &play.IsLimitTimeBoost_MoneyMaker);
    handOver(boostTime, &play.IsLimitTimeBoost_FlashFry);
    // These two boosters have no such mark to pass on, hence the null pointer.
    handOver(boostCombo, nullptr);
    handOver(boostHappyHand, nullptr);
    // The toggles belong to this window, so their choices are handed over before it closes.
    Base::OnClickBtnClose();
    // The tour's own row again: without it the retry would play the restaurant's level of that number.
    UIUtils::DelayCall(0.1f, [row = WorldTourManager::currentGamePlayDataRow] {
        // The row was captured at the tap, and the call uses nothing of this window, which may be
        // gone when the delay ends.
        Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Retry(row);
    });
}

void UIGameLoseWorldTour::OnClickCancel() {
    Gameplay::UIManager::Instance()->OnLevelCompletedPressed_Cancel();
    Base::OnClickBtnClose();
}

void UIGameLoseWorldTour::OnClickButtonInforBoost() {
    InfoBoostControll::Open("LEVEL_GOAL_WORLD_TOUR");
}

void UIGameLoseWorldTour::OnClickButtonBooster() {
    // Opens the store for the tour's restaurant that was copied on enabling, not for the gameplay
    // manager's current one.
    UIUtils::OpenStoreTab(idRes, STORE_TYPE::BOOSTER, {}, false, POPUP_SHOW_TYPE::AUTO_POP);
}
