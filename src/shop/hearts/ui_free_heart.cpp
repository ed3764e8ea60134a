/*
 * Offers a life without payment: a rewarded video, a way to the player's team, or a way to connect
 * an account. Start wires the buttons and picks those that fit the player, and FixedUpdate
 * repaints the video button as adverts come and go. A finished video returns through
 * OnVideoFinished, which starts RewardVideo to open the gift box and count the daily quest. The
 * video button is locked from an accepted tap until the video ends or is refused.
 */
#include "shop/hearts/ui_free_heart.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/login/data_login_utils.h"
#include "server/network/internet_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/tips/tip_text.h"

namespace {

// It belongs to no window, so that a video is paid for even when its window has closed meanwhile.
Routine RewardVideo(Ref<UIFreeHeart> window) {
    // The box is made only after the video's callback has returned, and the window may be gone by
    // then.
    co_await EndOfFrame();
    const auto box = UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.5f),
        .gameReward = {{{.type = REWARD_TYPE::HEART_ONE, .quantity = 1}}},
        .onClaimCb =
            [window] {
                // The window is tested at the claim, since it may close while the box is up. If
                // CheckMaxHeart is false it stays open, so another video can follow.
                if (window && HeartController::CheckMaxHeart()) window->OnClickBtnClose();
            },
        .analyticDatas = {{"change_type", "WATCH_AD_MAP"}, {"location", "MAP"}},
    });
    if (box) box->SetActiveMsgText("", "reward_ads_msg");
    // Outside the test of the box, so the quest advances even when no box was made.
    DailyQuestManager::TrackWatchAd();
}

}  // namespace

COMPONENT_FIELDS(UIFreeHeart, btnWatchAds, btnAskHeart, btnConnect, txtAskHeart, txtContent, btnWatchImg,
                 btnWatchIconImg, watchAdsSprite_Active, watchAdsSprite_Inactive, watchAdsIconSprite_Active,
                 watchAdsIconSprite_Inactive, watchAdsTextOutline_Active, watchAdsTextOutline_Inactive);

void UIFreeHeart::Start() {
    Base::Start();
    btnWatchAds->onClick.Add(this, &UIFreeHeart::OnClickButtonWatch);
    btnAskHeart->onClick.Add(this, &UIFreeHeart::OnClickBtnSocial);
    btnConnect->onClick.Add(this, &UIFreeHeart::OnClickBtnConnect);
    SetData();
    // Gathered once: a text put under the button later would not be recoloured by FixedUpdate.
    outlinesText = btnWatchAds->node().GetComponentsInChildren<Text>(true);
}

// Ask and connect are exact opposites, so one of them is always shown. A player who never joined a
// team gets only the ask button, worded as joining one. Anyone else gets the video, plus ask on
// Facebook or connect on another login.
void UIFreeHeart::SetData() {
    const bool onFacebook = DataLoginUtils::SyncLoginType() == LoginType::kFacebook;
    const bool teamsOpen = SocialManager::IsUnlockSocial();
    // Testing teamsOpen first means the team state is read only once teams are unlocked; while
    // they are locked this is false.
    const bool neverJoined =
        teamsOpen && !SocialManager::Instance()->IsJoinTeam() && !SocialManager::IsJoinAnyTeamEver();
    // Without teams the hint stands for every player, and the ask button leads to the notice of their unlock.
    txtContent->SetActive(onFacebook || !teamsOpen);
    btnWatchAds->SetActive(!neverJoined);
    btnAskHeart->SetActive(neverJoined || onFacebook);
    btnConnect->SetActive(!neverJoined && !onFacebook);
    I18nExtension::SetTextI18n(txtAskHeart, neverJoined ? "UIBuyHeart/join_a_team" : "UIBuyHeart/ask_for_heart");
}

// Polled, because availability can change while the window is open. Only the look changes: the
// button still takes taps, and a refused video ends in the no-ads notice.
void UIFreeHeart::FixedUpdate() {
    if (!btnWatchAds->IsActiveSelf()) return;
    const bool available = IronSourceController::Instance()->IsRewardVideoAvailable(adPlace);
    btnWatchImg->sprite = available ? watchAdsSprite_Active : watchAdsSprite_Inactive;
    btnWatchIconImg->sprite = available ? watchAdsIconSprite_Active : watchAdsIconSprite_Inactive;
    for (const Ref<Text>& label : outlinesText) {
        label->SetEdgeColor(available ? watchAdsTextOutline_Active : watchAdsTextOutline_Inactive);
    }
}

void UIFreeHeart::OnClickButtonWatch() {
    // The video's life is offered only while it fits.
    if (!HeartController::HasRoomFor(1)) {
        return TipText::Create(&btnWatchAds->node(), TipDirection::Up, "Social/your_heart_is_full",
                               {.marginPosY = 60, .timeFly = 3, .destroyOtherBeforeCreateNew = true});
    }
    if (!InternetManager::HasInternet()) {
        UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
        return;
    }
    // Locked before the call: if the refusal came during the call, locking afterwards would leave
    // the button dead.
    btnWatchAds->SetInteractable(false);
    IronSourceController::Instance()->ShowRewardedVideo2(
        adPlace, Bind(&UIFreeHeart::OnVideoFinished), Bind([this](bool canShow) {
            // A granted video keeps the lock until OnVideoFinished lifts it.
            if (canShow) return;
            EnableWatchButton();
            UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
        }));
}

void UIFreeHeart::OnVideoFinished(bool watchedToTheEnd) {
    // An aborted video unlocks the button too, so the player can try again without a reward.
    EnableWatchButton();
    if (watchedToTheEnd) Routines::Start(nullptr, RewardVideo(this));
}

void UIFreeHeart::EnableWatchButton() {
    if (btnWatchAds) btnWatchAds->SetInteractable(true);
}

// The first check that fails decides the notice: connection, then unlock, then fetched team data.
void UIFreeHeart::OnClickBtnSocial() {
    const Ref<SocialManager> teams = SocialManager::Instance();
    if (!GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice();
    } else if (!GameUtils::IsFeatureUnlocked(GameConfigManager::Instance()->tableGlobal->socialCfg)) {
        PopupManager::Open(UIConstants::UISocialUnlock);
    } else if (!teams->fetchDataSucess) {
        UIUtils::UnexpectErrorNotice();
    } else {
        // The ask button also reaches Facebook players who have left their team; they land on the
        // join tab.
        PopupManager::Open(UIConstants::UISocial,
                           SocialTabData{.tab = teams->IsJoinTeam() ? SOCIAL_TAB::CHAT : SOCIAL_TAB::JOIN_TEAM});
        SocialHelper::ResetChatNewMessage();
    }
}

void UIFreeHeart::OnClickBtnConnect() {
    PopupManager::Open(UIConstants::UIRecomentLogin);
}
