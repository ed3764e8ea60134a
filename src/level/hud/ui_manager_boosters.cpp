/*
 * Runs the three booster buttons and the two indicators, for the combo and the happy hand. A press
 * goes through AcceptBoostPress, which answers it and looks for a gift or stock, then through the
 * booster's own conditions, and only then to UseBooster, after which the badge is redrawn.
 * FindBoostButton maps a type to its nodes. The indicators arrive through FlyInIndicator, each
 * with a flag that holds off further updates until landing.
 */
#include "foundation/countdowns/tween_tag.h"
#include "kitchen/config/configs_manager.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/effect_manager.h"
#include "ui/facade/ui_utils.h"

namespace Gameplay {
namespace {

// Each entry must be known to FindBoostButton, as SetupBoostButtons uses the result unchecked.
constexpr std::array kButtonBoosters{BOOST_TYPE::GROCERIES, BOOST_TYPE::LOLLIPOP, BOOST_TYPE::HAPPY_HOUR};
constexpr Vec2 kFlyInStart{0, -2};

void UseBooster(BOOST_TYPE type, bool useByTutorial) {
    // Both locations are set before the activation, so that they are in place while it runs.
    GameAnalyticManager::SetUseBoostInLocation();
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::GAMEPLAY);
    GameplayManager::Instance()->OnActiveBoosts(type, useByTutorial, false);
}

}  // namespace

struct UIManager::BoostButton {
    Ref<Node> root;
    Ref<Node> valueBadge;
    Ref<Node> plusBadge;
    Ref<Text> number;
};

// A booster without a button gives nullopt, which a caller with an arbitrary type has to check.
std::optional<UIManager::BoostButton> UIManager::FindBoostButton(BOOST_TYPE type) const {
    const UIConfigs& c = configs;
    switch (type) {
        case BOOST_TYPE::LOLLIPOP:
            return BoostButton{c.boostLollipopGo, c.boostValueGo_Lollipop, c.boostPlusGo_Lollipop,
                               c.boostLollipopNumberText};
        case BOOST_TYPE::HAPPY_HOUR:
            return BoostButton{c.boostHappyHourGo, c.boostValueGo_HappyHour, c.boostPlusGo_HappyHour,
                               c.boostHappyHourNumberText};
        case BOOST_TYPE::GROCERIES:
            return BoostButton{c.boostGroceriesGo, c.boostValueGo_Groceries, c.boostPlusGo_Groceries,
                               c.boostGroceriesNumberText};
        default:
            return std::nullopt;
    }
}

Vec2 UIManager::BoostButtonWorldPosition(BOOST_TYPE type) const {
    const std::optional<BoostButton> button = FindBoostButton(type);
    return button ? button->root->Position() : Vec2();
}

void UIManager::SetupBoostButtons() {
    for (const BOOST_TYPE type : kButtonBoosters) {
        const bool unlocked = APIManager::Instance()->IsUnlockedBoost(type);
        // A locked booster is only hidden; its number and badges are not refreshed here.
        FindBoostButton(type)->root->SetActive(unlocked);
        if (unlocked) UpdateBoostValue(type);
    }
    // A fill still running from the level before would end in this one and redraw the badges.
    happyHourFill.Kill();
    SetActiveBoostHappyHourCountdownText(false);
    ShowHappyHourRunning(false);
}

void UIManager::UpdateBoostValues() {
    for (const BOOST_TYPE type : kButtonBoosters) UpdateBoostValue(type);
}

// The two badges exclude each other: a stock of 2 shows the value badge, a stock of 0 the plus.
void UIManager::UpdateBoostValue(BOOST_TYPE type) {
    const std::optional<BoostButton> button = FindBoostButton(type);
    if (!button) return;
    const int stock = APIManager::Instance()->GetBoost(type);
    button->number->SetText(Strings::ToString(stock));
    button->valueBadge->SetActive(stock > 0);
    button->plusBadge->SetActive(stock <= 0);
}

// Answers the press, and tells whether the player has a booster to use. If not, it is offered for sale.
bool UIManager::AcceptBoostPress(BOOST_TYPE type, bool useByTutorial) {
    // A reference, so the assignments below change GameplayManager::BeingTutorialBoost itself.
    // Once the tutorial has pressed the lollipop, later presses of it pass with a stock of 0 as
    // long as a tutorial exists; after that the gift is reset and the stock decides.
    BOOST_TYPE& gift = GameplayManager::BeingTutorialBoost;
    if (useByTutorial) {
        gift = type;
    } else if (!TutorialManager::HasTutorial()) {
        // A tutorial's gift ends with it.
        gift = BOOST_TYPE::BOOST_TYPE_COUNT;
    }
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    PlayBoostPressEffect(FindBoostButton(type)->root);
    // Sound and press effect come before this check, so the button answers even when the sale
    // popup follows.
    if (gift == type || APIManager::Instance()->GetBoost(type) > 0) return true;

    GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::BUY_BOOSTER_IN_PLAY, true,
                                               MODE_GAMEPLAY::MODE_GAMEPLAY_COUNT, type);
    return false;
}

void UIManager::OnBoostButtonPressed_HappyHour(bool useByTutorial) {
    constexpr BOOST_TYPE type = BOOST_TYPE::HAPPY_HOUR;
    // The test for a running Happy Hour comes first, so that a press during it makes no sound and
    // offers nothing for sale.
    if (GameplayManager::Instance()->IsUsingBoost_HappyHour() || !AcceptBoostPress(type, useByTutorial)) return;
    UseBooster(type, false);
    UpdateBoostValue(type);

    SetActiveBoostHappyHourCountdownText(true);
    ShowHappyHourRunning(true);
    // Has to follow UpdateBoostValue, which shows one of these two badges. The end of the fill
    // brings the right one back.
    configs.boostValueGo_HappyHour->SetActive(false);
    configs.boostPlusGo_HappyHour->SetActive(false);
    configs.boostHappyHourActiveProcess->SetFillAmount(1);
    happyHourFill.Kill();
    // Runs from full to empty at an even pace over the boost's duration, so the fill shows the
    // share of time left.
    happyHourFill = Tween::Fill(configs.boostHappyHourActiveProcess, 0, ConfigsManager::Instance()->RushHourBoostTime())
                        .SetEase(Ease::Linear)
                        .SetTag(TWEEN_TAG::GAMEPLAY)
                        .OnComplete(Bind([this] {
                            ShowHappyHourRunning(false);
                            UpdateBoostValue(type);
                        }));
}

void UIManager::ShowHappyHourRunning(bool running) {
    configs.boostHappyHourActiveRoot->SetActive(running);
    configs.boostHappyHourCheck->SetActive(running);
}

void UIManager::OnBoostButtonPressed_Lollipop(bool isGroceries, bool useByTutorial) {
    const BOOST_TYPE type = isGroceries ? BOOST_TYPE::GROCERIES : BOOST_TYPE::LOLLIPOP;
    // Comes first, so a press without stock opens the sale popup even when no bubble is waiting.
    // The booster is used only if the checks below pass too.
    if (!AcceptBoostPress(type, useByTutorial)) return;
    if (!CustomersManager::Instance()->HasBubbleActiveAndNotCompleted()) return;
    // Nobody loses patience during Happy Hour, so a lollipop would be wasted.
    if (!isGroceries && GameplayManager::Instance()->IsUsingBoost_HappyHour()) return;
    UseBooster(type, useByTutorial);
    UpdateBoostValue(type);
}

void UIManager::UpdateBoostCombo(bool active, bool playAnim) {
    // Calls during a fly-in are dropped, whether they would show or hide the indicator.
    if (isPlayAnimComboFx) return;
    configs.boostComboGo->SetActive(active);
    // The boosted sprites appear at once, while the indicator itself waits for its flier to land.
    SetComboSprites(active || playAnim);
    if (!playAnim) return;
    isPlayAnimComboFx = true;
    FlyInIndicator(configs.comboFxPrefab, configs.boostComboGo, Bind([this] { isPlayAnimComboFx = false; }));
}

void UIManager::UpdateHappyHand(bool active, bool playAnim) {
    if (isPlayAnimHappyHand || APIManager::IsLevelDebugMode()) return;
    configs.boostHappyHand->SetActive(active);
    if (!playAnim) return;
    isPlayAnimHappyHand = true;
    FlyInIndicator(configs.happyHandFxPrefab, configs.boostHappyHand, Bind([this] { isPlayAnimHappyHand = false; }));
}

void UIManager::SetComboSprites(bool boosted) {
    configs.comboCircleFillImage->sprite = boosted ? configs.spriteComboFillBoost : configs.spriteComboFillNormal;
    configs.comboBarFillImage->sprite = boosted ? configs.spriteComboFillProcessBoost : configs.spriteComboFillProcess;
}

// Hides the indicator, sends a copy of effect to it and shows it on landing. The copy grows from
// 0.2 to full size in 1.5 seconds. The target is read at launch, so a later move of the indicator
// is not followed.
void UIManager::FlyInIndicator(Ref<Node> effect, Ref<Node> indicator, Action onArrived) {
    indicator->SetActive(false);
    const Ref<Node> flier = Instantiate(effect, configs.uiCanvas);
    UIUtils::Reset(flier);
    flier->SetPosition(kFlyInStart);
    flier->SetLocalScale(0.2f);
    flier->SetActive(true);
    Tween::Scale(flier, 1, 1.5f);
    EffectManager::Instance()->FollowArc(flier, kFlyInStart, indicator->Position(), -8, 1, [=] {
        indicator->SetActive(true);
        // A bounce of 0.1 + 0.2 + 0.1 = 0.4 seconds. It has to end at scale 1, the indicator's
        // normal size.
        Tween::Sequence()
            .Append(Tween::Scale(indicator, 1.1f, 0.1f))
            .Append(Tween::Scale(indicator, 0.9f, 0.2f))
            .Append(Tween::Scale(indicator, 1, 0.1f));
        Destroy(flier);
        // Clears the caller's flag; without it the indicator would ignore every later update.
        onArrived();
    });
}

}  // namespace Gameplay
