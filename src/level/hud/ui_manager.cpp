/*
 * Builds the HUD from a template, prepares it for each level, and connects its buttons, taps and
 * pausing with the level. Init comes first, because it fills configs, which nearly everything else
 * reads; OnSetupLevel then redraws icons, counters and boosters from the modes of GameplayManager.
 * OnStartGameplay and OnQuitGameplay bracket the time in which a loss of focus can pause the
 * level. Reset detaches what must outlive a restaurant, and OnFirstLoadedOrSwitchedRestaurant
 * attaches it again.
 */
#include "level/hud/ui_manager.h"

#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/input/pointer_down_handler.h"
#include "foundation/input/pointer_hover_handler.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/hud/ui_menu_params.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/store/store_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/system_dialog.h"

namespace Gameplay {
namespace {

constexpr const char* kHudLayer = "UIGameplay";
// In the order of the condition icons.
constexpr std::array kConditions{MODE_GAMEPLAY::CUSTOMER_NO_LEAVES, MODE_GAMEPLAY::NO_BURNT, MODE_GAMEPLAY::NO_TRASH};

// A free function, so that the std::ranges algorithms below can take it as their predicate.
bool IsMode(MODE_GAMEPLAY mode) {
    return GameplayManager::Instance()->IsMode(mode);
}

// Empty while no restaurant controller exists; callers have to allow for that.
Ref<Canvas> KitchenCanvas() {
    const Ref<RestaurantController> kitchen = RestaurantController::Instance();
    return kitchen ? kitchen->InteractionItemsGraphicRaycaster : nullptr;
}

bool TakesTaps(Ref<Canvas> canvas) {
    return canvas && canvas->takesTaps;
}

// Every button of a result screen clicks before the level hears of it.
GameplayManager& LevelAfterClick() {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    return *GameplayManager::Instance();
}

}  // namespace

COMPONENT_FIELDS(UIManager);

void UIManager::Init(Ref<Node> hudTemplate) {
    const Ref<Node> hud = Instantiate(hudTemplate, GameplayHierachyManager::Instance()->UICanvasFather());
    const Ref<UIConfigsController> carrier = hud->GetComponent<UIConfigsController>();
    // configs is a copy, so it outlives the carrier that is destroyed next. The rest of Init
    // relies on it, so this has to stay ahead.
    configs = carrier->configs;
    DestroyComponent(carrier);
    graphicRaycaster = configs.uiCanvas->GetComponent<Canvas>();
    supporter = hud->GetComponent<SupportUIGameplay>();
    layoutBoost = configs.boostGroceriesGo->Parent()->GetComponent<LinearLayout>();

    // Taken before any effect scales the icon: ShowTopbarCoinEffect shrinks it back to this value.
    topbarCoinOriginScale = configs.processBarIcon->node().LocalScale();
    configs.processBarIcon->GetComponent<Canvas>()->sortingLayer = kHudLayer;
    configs.comboBubbleEffectCanvas->sortingLayer = kHudLayer;
    zoomTextProcessBar.emplace(configs.processBarText);
    maxWidthTopbarFill = configs.processBarFillRect->Size().x;

    if (!APIManager::IsLevelDebugMode()) {
        // Any currency change refreshes all three booster counts, whichever currency it was.
        // Outside gameplay it is ignored.
        DataManagerEvent::onCurrencyChange.Add(this, [this](DATA_CURRENCY, int) {
            if (configs.uiCanvas && ZanforUtilities::IsInGameplay()) UpdateBoostValues();
        });
    }
    WireButtons();
    // Only a screen whose ratio exceeds notchScreenRatio moves the booster group; at exactly that
    // ratio it stays where the template put it.
    if (Utilities::ScreenRatio() > configs.notchScreenRatio) {
        Utilities::SetAnchoredPos_X(configs.boostGroceriesGo->Parent(), configs.notchBoostsPos);
    }
    CreateEffectPools();
}

// They act as the finger goes down: in a rush, waiting for it to lift feels slow.
void UIManager::WireButtons() {
    configs.pauseButton->AddAction(0, Bind(&UIManager::OnButtonPressed_Pause));
    configs.boostHappyHourButton->AddAction(0, Bind([this] { OnBoostButtonPressed_HappyHour(false); }));
    configs.boostLollipopButton->AddAction(0, Bind([this] { OnBoostButtonPressed_Lollipop(false, false); }));
    configs.boostGroceriesButton->AddAction(0, Bind([this] { OnBoostButtonPressed_Lollipop(true, false); }));
    // The menu shows only as long as the finger is held: down opens it, up closes it.
    const auto menu = configs.menuButton->GetOrAddComponent<Vostrel::PointerHoverHandler>();
    menu->DoOnPointerDown.Add(this, [this] { ChangeMenuState(true); });
    menu->DoOnPointerUp.Add(this, [this] { ChangeMenuState(false); });
}

void UIManager::SetAnchorBoost() {
    // Before Init the booster node is empty, and the call then does nothing.
    if (!configs.boostGroceriesGo || !GameUtils::IsScreenIpad()) return;
    const Ref<Node> group = configs.boostGroceriesGo->Parent();
    group->SetAnchoredPosition({-60, -140});
    group->SetLocalScale(0.9f);
    if (layoutBoost) layoutBoost->gap = 0;
}

void UIManager::OnFirstLoadedOrSwitchedRestaurant() {
    SetBubbleCoinEffectConfig();
    MoveCoinDownEffectFather(true);
}

void UIManager::OnSetupLevel() {
    const bool endless = GameplayManager::IsEndless;
    const bool timed = IsMode(MODE_GAMEPLAY::TIME);

    SetupBoostButtons();
    // Draws the icons and also returns how many conditions are on, which SetUpTopbar needs below.
    const int conditions = SetupGameplayIcons();
    SyncIcons();
    ResetGoalBar();
    SetComboFill(0);
    SetComboIndex(-1);
    PickGlowColor();
    UpdateMenu();
    configs.menuButton->SetActive(ConfigsManager::Instance()->GetRestConfig().hasMenu);

    SetIsActiveCountdownPart(!endless);
    configs.endlessIcon->SetActive(endless);
    // An endless level hides the countdown part, so its icon is left alone. A timed level does not
    // get its number here; any other starts with the orders that remain.
    if (!endless) SetCountdownIcon(timed);
    if (!timed) SetCountdownText(CustomersManager::Instance()->RemainOrdersCount(), true);
    supporter->SetUpTopbar(!endless, conditions);

    // First, or a drop-down that the last level showed and then forbade could not be hidden.
    canShowCloseBubble = true;
    ActiveCloseBanner(false, "");
    ActiveCloseDropDown(false);
    supporter->ShowShadowCoinDebugMode();
}

// The two arrays here, kConditions and configs.gameplayIcons share one order, so a new condition
// has to take the same place in each. A level with NO_BURNT and NO_TRASH lights icons 1 and 2,
// gives icon 0 its off sprite and returns 2.
int UIManager::SetupGameplayIcons() {
    const std::array on{configs.noCusLeavesSprite, configs.noBurntSprite, configs.noTrashSprite};
    const std::array off{configs.noCusLeavesSpriteBlue, configs.noBurntSpriteBlue, configs.noTrashSpriteBlue};
    for (std::size_t i = 0; i < kConditions.size(); ++i) {
        configs.gameplayIcons[i]->SetActive(true);
        configs.gameplayIcons[i]->sprite = IsMode(kConditions[i]) ? on[i] : off[i];
    }
    return static_cast<int>(std::ranges::count_if(kConditions, IsMode));
}

void UIManager::SyncIcons() {
    const auto& atlas = LoadRestaurantManager::Instance()->MapCommonAtlas;
    // Restaurant 3 looks up "coin3". Without an atlas the coin is empty, and the checks below then
    // keep the sprites already shown.
    const Sprite coin = atlas ? atlas->GetSprite(Format("coin{}", GameplayManager::CurrentRestaurant)) : Sprite();
    // The first mode that matches decides; a level with none of these four falls back to the coin.
    const Sprite goal = IsMode(MODE_GAMEPLAY::RUSH_HOUR)          ? configs.rushHourSprite
                        : IsMode(MODE_GAMEPLAY::SERVED_CUSTOMERS) ? configs.customerGoalIconSprite
                        : IsMode(MODE_GAMEPLAY::LIKE)             ? configs.likeSprite
                        : IsMode(MODE_GAMEPLAY::SERVED_FOOD)      ? configs.servedFoodSprite
                                                                  : coin;
    if (goal) configs.processBarIcon->sprite = goal;

    // In rush hour the bar shows the rush-hour icon, but what flies up to it is still a coin. In
    // other levels both are the same sprite.
    const Sprite flying = IsMode(MODE_GAMEPLAY::RUSH_HOUR) ? coin : goal;
    if (!flying) return;
    for (const Ref<Node>& flier : configs.bubbleCoinUpEffectFather->Children()) {
        flier->GetComponent<Image>()->sprite = flying;
    }
}

void UIManager::PickGlowColor() {
    const std::vector<Color>& colors = configs.coinTopbarGrowGlowColorRests;
    // Restaurants count from 1, colours from 0. Restaurant 3 takes colour 2; with only two
    // colours, 2 < 2 fails and colour 0 is used. Restaurant 0 wraps to a huge unsigned index and
    // ends at colour 0 too. Outside rush hour the list must not be empty, or at() throws.
    const std::size_t index = GameplayManager::CurrentRestaurant - 1;
    currentCoinTopbarGrowGlowColor = IsMode(MODE_GAMEPLAY::RUSH_HOUR) ? configs.coinTopbarGrowGlowColorRushHour
                                                                      : colors.at(index < colors.size() ? index : 0);
}

// Codes are matched exactly; "customer" and "customer_goal_icon" are two different sprites.
Sprite UIManager::GetSprite(std::string_view code) const {
    if (code == "rushhour") return configs.rushHourSprite;
    if (code == "like") return configs.likeSprite;
    if (code == "dish") return configs.servedFoodSprite;
    if (code == "customer") return configs.customerSprite;
    if (code == "customer_goal_icon") return configs.customerGoalIconSprite;
    return {};
}

Vec2 UIManager::GameplayIconWorldPosition() const {
    // With only NO_TRASH this gives icon 2. Without any condition find_if returns the end, and the
    // position of icon 0 is used instead.
    const auto first = std::ranges::find_if(kConditions, IsMode);
    return configs.gameplayIcons[first == kConditions.end() ? 0 : first - kConditions.begin()]->node().Position();
}

Vec2 UIManager::PauseButtonWorldPosition() const {
    return configs.pauseButton->node().Position();
}

void UIManager::OnStartGameplay() {
    // A retry starts again without having quit.
    OnQuitGameplay();
    MonoManager::DoOnPause.Add(this, &UIManager::OnGameFocus);
    // A dialog of the system hides the level as the loss of focus does.
    SystemDialog::onPresented.Add(this, [this] { OnGameFocus(true); });
}

// Undoes both subscriptions of OnStartGameplay. A handler added there has to be removed here as
// well, or a retry would add it a second time.
void UIManager::OnQuitGameplay() {
    MonoManager::DoOnPause.Remove(this, &UIManager::OnGameFocus);
    SystemDialog::onPresented.RemoveAll(this);
}

void UIManager::Reset() {
    // Needed even when there is no menu, so it stands before the early return.
    MoveCoinDownEffectFather(false);
    if (!uiMenuParams) return;
    Destroy(uiMenuParams->node());
    uiMenuParams = nullptr;
    SetActiveBlackBG(false, 0);
}

// True only if all three canvases exist and take taps. SetIsActiveInteractions skips a missing
// canvas, so without a kitchen this stays false even after taps were switched on.
bool UIManager::IsActiveInteractions() const {
    return TakesTaps(KitchenCanvas()) && TakesTaps(GameplayHierachyManager::Instance()->graphicRaycaster) &&
           TakesTaps(graphicRaycaster);
}

void UIManager::SetIsActiveInteractions(bool active) {
    for (const Ref<Canvas>& canvas :
         {GameplayHierachyManager::Instance()->graphicRaycaster, KitchenCanvas(), graphicRaycaster}) {
        if (canvas) canvas->takesTaps = active;
    }
}

std::string UIManager::IsActiveInteractionsDebugText() const {
    return Format("GameplayHierachyManager {0}, RestaurantController {1}, graphicRaycaster {2}",
                  Strings::ToString(TakesTaps(GameplayHierachyManager::Instance()->graphicRaycaster)),
                  Strings::ToString(TakesTaps(KitchenCanvas())), Strings::ToString(TakesTaps(graphicRaycaster)));
}

void UIManager::OnButtonPressed_Pause() {
    Utilities::PressEffect(configs.pauseButton->node().Parent(), true, 80, 0.05f);
    AudioManager::Instance()->PlaySoundBtn();
    GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::PAUSE, true);
}

// pause is true when the focus is lost. Its return does nothing here, so the level stays paused
// until something else resumes it.
void UIManager::OnGameFocus(bool pause) {
    if (!pause || APIManager::IsLevelDebugMode() || StoreController::Instance() || !ZanforUtilities::IsInGameplay()) {
        return;
    }
    // Only a level in motion is paused: one not yet started, or already paused or stopped, gets no
    // popup, nor does one with a tutorial or behind an interstitial ad.
    const bool running =
        GameplayManager::LevelStarted && GameplayManager::IsPausedOrStoppedAllMotions == Vostrel::BOOL_EXTRA::FALSE;
    if (!running || TutorialManager::HasTutorial() || IronSourceController::Instance()->isShowingInterstitial) return;
    // Closes the dish menu first, in case a finger still held it open.
    ChangeMenuState(false);
    OnButtonPressed_Pause();
}

void UIManager::OnShowedAdsFail(bool isCanShow) {
    if (isCanShow) return;
    UIUtils::ShowMsgBox({
        .title = "title_no_ads",
        .message = APIManager::Instance()->GetLocalText("NO_ADS_POPUP_CONTENT", "..."),
        .yesText = APIManager::Instance()->GetLocalText("OK", "OK"),
    });
}

void UIManager::OnLevelCompletedPressed_Great() {
    LevelAfterClick().OnLevelCompletedButtonPressed_Great();
}

// The pointer leads into the caller's optional, so it must not be kept beyond that object's life.
// Null stands for no custom row.
void UIManager::OnLevelCompletedPressed_Retry(const std::optional<GameplayDataRow>& customDataRow) {
    LevelAfterClick().OnLevelCompletedButtonPressed_Retry(customDataRow ? &*customDataRow : nullptr);
}

void UIManager::OnLevelCompletedPressed_Cancel() {
    LevelAfterClick().OnLevelCompletedButtonPressed_Cancel();
}

void UIManager::OnLevelCompletedPressed_GreatToMap() {
    LevelAfterClick().OnLevelCompletedButtonPressed_GreatToMap();
}

}  // namespace Gameplay
