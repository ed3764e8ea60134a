/*
 * Carries a lost level from the reason banner to the offer, and from there to a purchase or a
 * defeat. ShowLoseReasonBanner slides the banner in, EndBanner slides it out, and HideReason puts
 * the panel in its place and runs the two hide callbacks. The deal button has GameplayManager
 * settle the payment and then closes the popup, while the close button may lead to one last appeal
 * before the loss is reported. Subclasses choose the booster, the texts and the tutorial keys.
 */
#include "level/continuations/warning_popup_base_controller.h"

#include "content/bundles/resource_manager.h"
#include "events/golden_box/golden_box_controller.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/pause/dont_give_up_controller.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/ui_fly_fx.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/guide/tutorial_model.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Gameplay::APIManager;
using Gameplay::GameplayManager;
using Gameplay::MODE_GAMEPLAY;

COMPONENT_FIELDS(WarningPopupBaseController, panelRoot, warningPopupGemText, warningPopupGameplayStatusText, statusIcon,
                 warningPopupReasonText, imgIcon, iconAdd, iconNumber, txtNumBoost, warningPopupDealButton,
                 warningPopupDealText, Optional(txtContinue), gemGo, use1BoostBtnPart, groupReason,
                 imagesOfTextFatherGo, Optional(uiFlyFx));

namespace {

// Used with both signs: the banner enters from 700 and leaves towards -700.
constexpr float kBannerOffScreenY = 700;
constexpr float kBannerMoveSeconds = 0.4f;
constexpr float kBannerSeconds = 2;
// Added to the move time, so the offer comes 0.4 + 0.5 = 0.9 seconds after the banner starts to
// leave.
constexpr float kPauseAfterBanner = 0.5f;

// Makes one last appeal if anything is at stake, and otherwise loses the level.
void GiveUp(KitchenRival::EVENT_TYPE joinedRace, bool delayTimeShowLose) {
    const auto stakes = DontGiveUpController::DontGiveUpData::ForCurrentLevel(joinedRace);
    if (stakes.CanAutoPopup()) {
        // If the appeal popup cannot be had, control falls through to the loss below, so closing
        // still leads to a result.
        if (const auto appeal = WarningPopupBaseController::ShowDontGiveUpPopup()) return appeal->SetupUi(stakes);
    }
    GameplayManager::Instance()->OnWarningPopupButtonPressed_Close(delayTimeShowLose);
}

}  // namespace

void WarningPopupBaseController::UpdateUI() {
    Base::UpdateUI();
    // Setups adds a handler to btnClose without clearing it, so the old listeners go first.
    // Otherwise each refresh would add one more close call per tap.
    RemoveBtnListeners();
    Setups();
}

void WarningPopupBaseController::Setups() {
    statusIcon->sprite = GameplayManager::UI()->ProcessBarSprite();
    btnClose->onClick.Add(this, [this] { OnWarningPopupButtonPressed_Close(true); });
    warningPopupDealButton->onClick.Clear();
    warningPopupDealButton->onClick.Add(this, [this] { OnWarningPopupButtonPressed_Deal(false); });
    UpdateGems();
    warningPopupGameplayStatusText->SetText(GameplayManager::UI()->ProcessBarText());
    GameplayManager::UI()->EndTextCounting();
}

void WarningPopupBaseController::OnFadeBlurShow() {
    if (btnOutSide) btnOutSide->GetComponent<Image>()->SetAlpha(0);
}

Vec2 WarningPopupBaseController::ButtonWolrdPosition() const {
    return warningPopupDealButton->node().Position();
}

void WarningPopupBaseController::UpdateGems() {
    warningPopupGemText->SetText(std::to_string(APIManager::Instance()->Gems()));
}

// A held booster wins over the price. With 2 held and a price of 30, the button shows the count 2
// and the word for continuing, and 30 appears nowhere. With none held, a price of 0 goes to
// ShowFreeDeal and any other price is written as a number.
void WarningPopupBaseController::ShowDeal(BOOST_TYPE kind) {
    const int held = APIManager::Instance()->GetBoost(kind);
    const int price = GameplayManager::Instance()->ContinuationPrice(kind);
    use1BoostBtnPart->SetActive(held > 0);
    iconNumber->SetActive(held > 0);
    iconAdd->SetActive(held < 1);
    txtNumBoost->SetText(std::to_string(held));
    if (held > 0) return ShowDealWord("GamePlay/btn_continue");
    if (price == 0) return ShowFreeDeal();
    warningPopupDealText->SetText(std::to_string(price));
    // The second chance leaves its second label as it was.
    if (!txtContinue || kind == BOOST_TYPE::NSC) return;
    txtContinue->SetText(std::to_string(price));
    txtContinue->SetActive(false);
}

void WarningPopupBaseController::ShowDealWord(const std::string& term) {
    APIManager::Instance()->SetLocalText(warningPopupDealText, term);
    gemGo->SetActive(false);
    Utilities::SetPos_X(warningPopupDealText->node(), 0, true);
}

void WarningPopupBaseController::ShowFreeDeal() {
    ShowDealWord("Free");
    // The second label is an optional field, so a popup without one is finished here.
    if (!txtContinue) return;
    APIManager::Instance()->SetLocalText(txtContinue, "Free");
    txtContinue->SetActive(true);
}

void WarningPopupBaseController::SetupUiForTutorial() {
    // ShowFreeDeal changes only the wording and the gem, so the add icon and the count have to be
    // turned off separately.
    ShowFreeDeal();
    iconAdd->SetActive(false);
    iconNumber->SetActive(false);
}

void WarningPopupBaseController::OnWarningPopupButtonPressed_Close(bool delayTimeShowLose) {
    using KitchenRival::EVENT_TYPE;
    // The golden box has the first say. If its check returns true, the method stops here and the
    // popup has neither closed nor lost the level.
    if (const auto goldenBox = GoldenBoxController::Instance(); goldenBox && goldenBox->CheckShowWarning()) return;
    // Both callbacks end in GiveUp, but by different ways: without a race it is handed to Close,
    // and with one it goes to OnCloseImmediately together with that race. COUNT stands for no
    // joined race. The flag is captured by value, so a callback can still run after this method
    // has returned.
    const Action withoutRace = Bind([=, this] { Close([=] { GiveUp(EVENT_TYPE::COUNT, delayTimeShowLose); }); });
    const auto inRace =
        Bind([=, this](EVENT_TYPE race) { OnCloseImmediately([=] { GiveUp(race, delayTimeShowLose); }); });
    if (KitchenRival::EventManager::IsUnLock()) {
        KitchenRival::EventManager::CheckHasEventRunningAndJoined(withoutRace, inRace);
    } else {
        withoutRace();
    }
    // The callbacks above can close the popup before this line is reached, so a released popup
    // must not go through OnClickBtnClose.
    if (IsReleased()) return HideAnimationSound();
    OnClickBtnClose();
}

Ref<DontGiveUpController> WarningPopupBaseController::ShowDontGiveUpPopup() {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    level->OnActivePopup(Gameplay::GAMEPLAY_POPUP_TYPE::DONT_GIVEUP, false);
    // Set after OnActivePopup, so that WARNING is the type that stands, whatever that call
    // records.
    level->CurrentPopupType = Gameplay::GAMEPLAY_POPUP_TYPE::WARNING;
    return PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIDontGiveUp).As<DontGiveUpController>();
}

void WarningPopupBaseController::OnWarningPopupButtonPressed_Deal(bool useByTutorial) {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    const Gameplay::ContinuationDeal deal =
        GameplayManager::Instance()->OnWarningPopupButtonPressed_Deal(useByTutorial);
    // An unpaid deal opens the shop for the shortfall: a need of 50 with 20 gems in hand asks for
    // 30. The popup is not closed here, so the offer is still there afterwards.
    if (!deal.paid) return UIUtils::OpenSmallIAP(deal.gemNeed - APIManager::Instance()->Gems());
    PlayAnimToIcon(deal.onFinishAnim);
    if (deal.useBoostAvailable) GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::GAMEPLAY);
    DailyQuestManager::TrackUseBooster();
    // Counts as a purchase only if gems were spent. A held booster or a free deal, where gemNeed
    // is 0, has been tracked as a use above but is not tracked as bought.
    if (!deal.useBoostAvailable && deal.gemNeed > 0) {
        DailyQuestManager::TrackPurchaseBoosterPack();
        TrackBuyBoostEvent();
    }
    const Ref<Gameplay::UIManager> hud = GameplayManager::UI();
    hud->ActiveCloseBanner(false, "");
    hud->ActiveCloseDropDown(false);
    hud->canShowCloseBubble = true;
}

// The default has no flight: it runs the callback at once and then closes. An override has to see
// to both, since the deal handler leaves them to this method.
void WarningPopupBaseController::PlayAnimToIcon(Action onFinishAnim) {
    onFinishAnim();
    Close();
}

void WarningPopupBaseController::TrackPurchase(BOOST_TYPE kind, int showTimes) {
    GameAnalyticManager::TrackEvent("BUY_BOOST_GAMEPLAY", {{"boost_type", EnumName(kind)}, {"show_times", showTimes}});
}

// The first matching mode wins. The coin icon depends on the restaurant, so restaurant 3 gives
// coin3, and a level with none of these goals gets an empty name.
std::string WarningPopupBaseController::GetModePlay() {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    if (level->IsMode(MODE_GAMEPLAY::COIN)) return Format("coin{}", GameplayManager::CurrentRestaurant);
    if (level->IsMode(MODE_GAMEPLAY::SERVED_FOOD)) return "guild_disk_icon";
    if (level->IsMode(MODE_GAMEPLAY::SERVED_CUSTOMERS)) return "customer_goal_icon";
    if (level->IsMode(MODE_GAMEPLAY::RUSH_HOUR)) return "img-rush-hour";
    return level->IsMode(MODE_GAMEPLAY::LIKE) ? "guild_like" : "";
}

void WarningPopupBaseController::ShowCommonSprite(Ref<Image> image, const std::string& spriteName) {
    // The image is captured by value, so the sprite may arrive after the caller has returned.
    ResourceManager::LoadSpriteFromCommonAtlas(spriteName, [image](Sprite sprite) { image->sprite = sprite; });
}

bool WarningPopupBaseController::FocusOn(const std::string& tutorialKey, Vec2 worldPosition) {
    TutorialMapView& guide = TutorialMapView::Get();
    const std::shared_ptr<TutorialModel> tutorial = guide.GetTutDataByKey(tutorialKey);
    if (!tutorial) return false;
    // Works on a clone, so that setting the focus position leaves the stored tutorial as it was
    // for the next use.
    guide.SetDataAndActiveTut(TutorialMapView::SetFocusPosition(tutorial->CloneObject(), worldPosition, worldPosition));
    return true;
}

void WarningPopupBaseController::ShowReasonLose() {
    groupReason->SetActive(false);
    panelRoot->SetActive(false);
}

void WarningPopupBaseController::ShowLoseReasonBanner(Ref<Node> overrideImagesOfTextFatherGo,
                                                      const std::string& iconName) {
    groupReason->SetActive(true);
    groupReason->SetLocalPosition({0, kBannerOffScreenY});
    Tween::MoveLocalY(groupReason, 0, kBannerMoveSeconds).SetEase(Ease::OutBack);
    const Ref<Node> words = overrideImagesOfTextFatherGo ? overrideImagesOfTextFatherGo : imagesOfTextFatherGo;
    // The shared words are hidden before the chosen ones are shown. Without an override both are
    // the same node, and the reverse order would leave the banner without words.
    imagesOfTextFatherGo->SetActive(false);
    words->SetActive(true);
    if (!iconName.empty()) ShowCommonSprite(words->GetComponentInChildren<Image>(), iconName);
    // The wait starts together with the slide, so the banner rests in place for about 2 - 0.4 =
    // 1.6 seconds.
    Tween::Delay(kBannerSeconds, Bind(&WarningPopupBaseController::EndBanner)).SetRealTime();
}

// Input comes back whatever has become of the popup meanwhile.
void WarningPopupBaseController::EndBanner() {
    // Asked anew after each wait, because a tap that reaches OnClickBtnReason may have hidden the
    // banner by then, and a second HideReason would replay the reveal.
    const auto bannerShows = [banner = groupReason] { return banner && banner->IsActiveSelf(); };
    if (!bannerShows()) return ZanforUtilities::SetIsEnableEventSystem(true);
    Tween::MoveLocalY(groupReason, -kBannerOffScreenY, kBannerMoveSeconds).SetEase(Ease::InBack);
    Tween::Delay(kBannerMoveSeconds + kPauseAfterBanner, Bind([this, bannerShows] {
                     if (bannerShows()) {
                         // The focus tutorial has to finish before HideReason, which may start the
                         // booster lesson on the same TutorialMapView. The other order would
                         // finish the lesson instead.
                         TutorialMapView::Get().SetFinishCurrentTut();
                         HideReason();
                     }
                     ZanforUtilities::SetIsEnableEventSystem(true);
                 }))
        .SetRealTime();
}

void WarningPopupBaseController::DelayHideReson() {
    Tween::Delay(0.01f, Bind(&WarningPopupBaseController::HideReason)).SetRealTime().SetTarget(this);
}

void WarningPopupBaseController::HideReason() {
    if (APILevelSupport::DontShowEndOfBoosterLevel(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                                                   GameplayManager::CurrentClass)) {
        // Such a level gets no offer. This calls GameplayManager directly and not this class's
        // method of the same name, so neither the golden box nor the last appeal comes up, and the
        // hide callbacks do not run.
        GameplayManager::Instance()->OnWarningPopupButtonPressed_Close(false);
        return OnClickBtnClose();
    }
    UITopbarManager::Instance()->ShowTopBarGem();
    groupReason->SetActive(false);
    ShowPanelRoot();
    panelRoot->SetLocalScale(0);
    Tween::Scale(panelRoot, 1, 0.5f).SetEase(Ease::OutBack);
    onHideReason();
    onHideReason2();
    // A lesson that starts has already called OnFadeBlurShow to keep the backdrop clear. Without
    // one, the qualified call gets past this class's override to the ordinary backdrop.
    if (!CheckShowTutorialEndOfBooter()) UIPopWindows::OnFadeBlurShow();
}

// Both tests must pass: the level teaches the end of a booster, and the tutorial exists and is not
// finished. The deal is then redrawn as free, whatever ShowDeal had put on the button.
bool WarningPopupBaseController::StartBoosterTutorial(const std::string& tutorialKey) {
    const bool teaches = APILevelSupport::IsShowEndOfBoosterTutorial(
        GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel, GameplayManager::CurrentClass);
    if (!teaches || !TutorialMapView::Get().CheckHasTutByKeyTutAndNotFinish(tutorialKey)) return false;
    TutorialMapView::Get().ActiveTutorial();
    OnFadeBlurShow();
    SetupUiForTutorial();
    return true;
}
