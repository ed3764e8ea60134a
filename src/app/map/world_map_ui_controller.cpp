/*
 * Runs the buttons around the world map: it wires their clicks, places their panels and slides
 * them out while a window is open. Awake gives the windows two hooks that lead to HideCanvas and
 * ShowCanvas; Start then subscribes to map changes, upgrades and purchases, which refresh the
 * buttons they affect. The side buttons stand in two scrolling columns, whose arrows, masks and
 * positions are handled by shared helpers. IsHideCanvas says whether the panels are away.
 */
#include "app/map/world_map_ui_controller.h"

#include "app/map/map_controller.h"
#include "app/map/world_map_controller.h"
#include "app/map_widgets/btn_activity_controller.h"
#include "app/map_widgets/map_button.h"
#include "content/bundles/asset_bundle_support.h"
#include "data/rules/game_utils.h"
#include "events/happiness/happiness_button.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/popups/event_popup_listener.h"
#include "events/rivals/kr_button_controller.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/goal/level_goal_controller.h"
#include "quests/daily_quests/daily_quest_button.h"
#include "shop/ads/btn_watch_ad.h"
#include "shop/ads/watch_ad_manager.h"
#include "shop/dynamic_offers/ui_dynamic_offer_button.h"
#include "shop/dynamic_offers/ui_dynamic_offer_purchaser_button.h"
#include "shop/flavor_pack/ui_flavor_button.h"
#include "shop/piggy_bank/gem_pack_btn.h"
#include "shop/special_offers/special_offer_button.h"
#include "shop/starter_packs/starter_pack_btn.h"
#include "shop/store/store_btn_controller.h"
#include "shop/store/store_manager.h"
#include "social/teams/btn_social_controller.h"
#include "ui/audio/audio_constant.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/bottom_ui.h"
#include "world_tour/screens/world_tour_button.h"

COMPONENT_FIELDS(WorldMapUIController, menuMap, panelLeft, panelRight, panelBot, viewportLeft, viewportRight, touchMask,
                 btnNext, btnPrevious, btnUpButtonLeft, btnDownButtonLeft, btnUpButtonRight, btnDownButtonRight,
                 scrollGroupBtnLeft, scrollGroupBtnRight, rectMaskScrollBtnLeft, rectMaskScrollBtnRight, uibottom,
                 blurForWin, uiDynamicOfferButton, uiDynamicOfferPurchaserButton, specialOfferV2Btn, uiFlavorButton,
                 happinessButton, worldTourButton, dailyQuestButton, storeBtnCtrl, btnSocialController, btnIapSale,
                 btnStarterPackV2, starterPackBtn, coinPackBtn, specialOfferButton, gemPackBtn, btnWatchAds,
                 btnLolliPop, btnHappiness, btnStarterPack, btnUpgrade, btnAchievement, btnBook, btnRate,
                 btnFailurePack, btnSpin, notePointMenu, upgradeRedDot, iconNoteAchi, objDeliveringTime, notePointEmail,
                 txtNoteEmail, txtUpgradeRedDot, txtDeliveringTime, sprDotGem, sprDotNote);

namespace {

constexpr float kShowSeconds = 0.5f;
// Among the children of a column's root.
constexpr int kArrowsIndex = 2;

void Shift(Node& node, Vec2 by) {
    node.SetAnchoredPosition(node.AnchoredPosition() + by);
}

// An arrow moves its column by half of its scroll range, up to the column's end.
void StepColumn(Ref<ScrollView> column, int down) {
    const float from = column->NormalizedPosition().y;
    // Position 1 is the top of the column and 0 its end. From 0.3 a step down would reach -0.2 and
    // stops at 0, while a step up goes to 0.8.
    const float to = down > 0 ? std::max(from - 0.5f, 0.f) : std::min(from + 0.5f, 1.f);
    const auto scroll = [column](float position) { column->SetVerticalPosition(position); };
    // A second tap during the movement drops the old tween and starts from wherever the column is,
    // so two tweens never pull on it at once.
    Tween::KillTarget(column);
    Tween::Value(from, to, 0.3f, scroll).SetTarget(column);
}

void ShowArrows(const ScrollView& column, Button& up, Button& down) {
    const float position = column.NormalizedPosition().y;
    // The margin of 0.05 hides an arrow just before its end is reached: at 0.97 only the down
    // arrow shows, at 0.5 both, at 0.02 only the up arrow.
    up.SetActive(position <= 0.95f);
    down.SetActive(position > 0.05f);
}

bool HasArrows(const Button& upArrow) {
    // The parent is asked because ShowArrows switches the single arrows: at the top of a
    // scrollable column the up arrow itself is off.
    return upArrow.node().Parent()->IsActiveInTree();
}

// A window hides the map's buttons while it is open.
void RegisterWithWindows() {
    // The hooks are shared by all windows and can be called when no map exists, so they look the
    // controllers up on each call and hold no pointer to this one.
    UIPopWindows::hideMapButtons = [] {
        const Ref<WorldMapUIController> buttons = WorldMapUIController::Instance();
        // A second window that opens over the first does not start the slide again.
        if (buttons && !buttons->IsHideCanvas) buttons->HideCanvas();
    };
    UIPopWindows::showMapButtons = [] {
        const Ref<MapController> map = MapController::Instance();
        const Ref<WorldMapUIController> buttons = WorldMapUIController::Instance();
        // While a restaurant's unlock effect plays, closing a window must not bring the buttons
        // back over it.
        if (map && !map->isPlayAnimUnlockRest && buttons) buttons->ShowCanvas();
    };
}

}  // namespace

void WorldMapUIController::Awake() {
    RegisterWithWindows();
    UITopbarManager::Instance()->ShowTopbarMap(1);
    krButtonController = GetComponent<KRButtonController>();
    Base::Awake();
}

void WorldMapUIController::Start() {
    WorldMapController::onMapChangeEvent.Add(this, &WorldMapUIController::OnMapChangeEvent);
    BindButtons();
    AudioConstant::SetLocation(LocationAudio::Map);
    PlacePanels();
    RefreshButtons();
    AudioManager::Instance()->ResetMusicGamePlay();
    FollowEvents();
}

void WorldMapUIController::OnDestroy() {
    // The top bar outlives a map that is left with its touch mask up.
    if (const Ref<UITopbarManager> bars = UITopbarManager::Instance()) bars->canTouchTopBar = true;
    Base::OnDestroy();
}

void WorldMapUIController::BindButtons() {
    using Hud = WorldMapUIController;
    btnNext->onClick.Add(this, &Hud::OnClickBtnNext);
    btnPrevious->onClick.Add(this, &Hud::OnClickBtnPrevious);
    btnBook->onClick.Add(this, &Hud::OnClickBtnBook);
    btnHappiness->onClick.Add(this, &Hud::OnClickButtonHappiness);
    btnAchievement->onClick.Add(this, [this] { OnClickButtonAchievement(); });
    btnUpgrade->onClick.Add(this, &Hud::OnClickButtonUpgrade);
    btnSpin->onClick.Add(this, &Hud::OnClickBtnSpin);
    // This handler takes an argument that a click does not supply, hence the lambda.
    btnRate->onClick.Add(this, [this] { OnClickButtonRate(true); });
    btnIapSale->OnClickEvent([this] { OnClickButtonShop(); });
    btnStarterPackV2->OnClickEvent([this] { OnClickBtnStarterPackV2(); });

    btnUpButtonLeft->onClick.Add(this, &Hud::OnClickBtnUpGroupLeft);
    btnDownButtonLeft->onClick.Add(this, &Hud::OnClickBtnDownGroupLeft);
    btnUpButtonRight->onClick.Add(this, &Hud::OnClickBtnUpGroupRight);
    btnDownButtonRight->onClick.Add(this, &Hud::OnClickBtnDownGroupRight);
    // The position passed in is ignored, because ShowArrows reads it from the column.
    scrollGroupBtnLeft->onScroll.Add(this, [this](Vec2) { OnChangeValueScrollLeft(); });
    scrollGroupBtnRight->onScroll.Add(this, [this](Vec2) { OnChangeValueScrollRight(); });
}

void WorldMapUIController::PlacePanels() {
    // Stretched along the bottom edge with its pivot there, the panel rests at zero, which is also
    // where ShowCanvas slides it back to.
    panelBot->SetAnchors({0, 0}, {1, 0});
    panelBot->SetPivot({0.5f, 0});
    panelBot->SetAnchoredPosition({});
    if (const int notch = GameUtils::GetNotchTouch(); notch > 0) {
        // The left column gives way by the notch less 50: a notch of 80 moves it 30 to the right.
        // The right column moves by a fixed 20.
        Shift(scrollGroupBtnLeft->node(), {notch - 50.f, 0});
        Shift(scrollGroupBtnRight->node(), {-20, 0});
    }
}

void WorldMapUIController::FollowEvents() {
    using Hud = WorldMapUIController;
    EventManager::onUpgradeItem.Add(this, &Hud::UpdateUpgradeRedDot);
    EventManager::onUpdatePlayLevelText.Add(this, &Hud::UpdateUpgradeRedDot);
    EventManager::updateEmailRedDot.Add(this, &Hud::UpdateEmailRedDotTeamInvite);
    StoreManager::onNewRewardEvent.Add(this, &Hud::UpdateBtnIAPSale);
    EventPopupListener::onBoughtEvent.Add(this, &Hud::OnBoughtEvent);
    EventPopupListener::onBuyInApp.Add(this, &Hud::OnBoughtInAppEvent);
}

void WorldMapUIController::OnMapChangeEvent(int) {
    UpdateStarterPack();
    UpdateCoinPackBtn();
    UpdateUpgradeRedDot();
    // The masks go on at once for the new page; the check started by UpdateCoinPackBtn soon
    // switches them off again for a column without arrows.
    rectMaskScrollBtnLeft->SetEnabled(true);
    rectMaskScrollBtnRight->SetEnabled(true);
    CheckDeliveringTime();
    // The wheel is the shown restaurant's.
    CheckShowBtnSpin();
}

// The shifts add to the present positions, so a second call would move everything again; call it
// once for a layout.
void WorldMapUIController::CheckMenuBtnPos() {
    if (!GameUtils::IsScreenIpad5_3()) return;
    Shift(*viewportLeft, {-20, 10});
    Shift(*uibottom->rectRoot, {-10, 0});
    Shift(*viewportRight, {20, 10});
    Shift(*uibottom->rectMenu, {10, 0});
}

void WorldMapUIController::Slide(float leftX, float rightX, float bottomY, float seconds, Ease ease) {
    // Between two windows the panels are called back and sent away again in one frame.
    for (const Tween& slide : slides) slide.Kill();
    slides = {Tween::MoveAnchoredX(panelLeft, leftX, seconds), Tween::MoveAnchoredX(panelRight, rightX, seconds),
              Tween::MoveAnchoredY(panelBot, bottomY, seconds)};
    // Real time lets the panels move even while the game's clock is paused.
    for (const Tween& slide : slides) slide.SetEase(ease).SetRealTime();
}

void WorldMapUIController::HideCanvas() {
    // Set before the slide ends, so that the window hooks see the panels as hidden from the first
    // frame.
    IsHideCanvas = true;
    // Zero is each panel's resting place, so these targets send the left one out to the left, the
    // right one to the right and the bottom one down.
    Slide(-500, 900, -500, 0.4f, Ease::InBack);
}

void WorldMapUIController::ShowCanvas(Action onShown) {
    // The exchange returns the earlier state while it clears the flag. Panels that were not hidden
    // report at once; otherwise `onShown` waits the half second that the slide takes.
    const bool wasHidden = std::exchange(IsHideCanvas, false);
    Slide(0, 0, 0, kShowSeconds, Ease::OutBack);
    if (!wasHidden) return onShown();
    Tween::Delay(kShowSeconds, onShown).SetRealTime().SetTarget(this);
}

void WorldMapUIController::ShowPreventTouch() {
    touchMask->SetActive(true);
    // The top bar has a touch flag of its own, so mask and flag must change together, here and in
    // HidePreventTouch. If one is missed, the player is left with half of the screen's controls
    // locked or open.
    UITopbarManager::Instance()->canTouchTopBar = false;
}

void WorldMapUIController::HidePreventTouch() {
    touchMask->SetActive(false);
    UITopbarManager::Instance()->canTouchTopBar = true;
}

void WorldMapUIController::OnClickBtnNext() {
    AudioManager::Instance()->PlaySoundBtn();
    // No page is turned while a map is still loading, though the click is heard.
    if (AssetBundleSupport::CheckHasMapLoading()) return;
    WorldMapController::Instance()->ScrollNextWorldMap();
}

void WorldMapUIController::OnClickBtnPrevious() {
    AudioManager::Instance()->PlaySoundBtn();
    // A call that arrives while the button is switched off is ignored as well.
    if (AssetBundleSupport::CheckHasMapLoading() || !btnPrevious->IsActiveSelf()) return;
    WorldMapController::Instance()->ScrollPreviousWorldMap();
}

void WorldMapUIController::OnClickBtnLevel(int restId, int level, int tier, Action onHide) {
    Gameplay::GameplayDataManager& levels = *Gameplay::GameplayDataManager::Instance();
    const auto rules = levels.GetGameplayData(restId, level, tier);
    // Without gameplay data for this level and tier no window opens, and `onHide` is never called.
    if (!rules) return;
    const auto menu = levels.GetMenuDataRow(restId, level, tier);
    if (const auto goal = PopupManager::Open<LevelGoalController>(UIConstants::UILevelGoal, {}, onHide)) {
        goal->SetData(*rules, level, tier, -1, menu.get());
    }
}

// Scrolls a column so that the given button comes into view. The button must be a direct child of
// the column's content, which in turn lies two levels below the column's root, since the arrows
// are found by walking up from it.
void WorldMapUIController::SetViewBtnInGrid(const Node& button) {
    const Ref<Node> content = button.Parent();
    // A column whose arrows are off is left where it stands.
    if (!content->Parent()->Parent()->Child(kArrowsIndex)->IsActiveSelf()) return;
    int shown = 0;
    // Only active buttons are counted, this one included if it is on, because hidden ones must not
    // add to the distance.
    for (int index = 0; index <= button.SiblingIndex(); ++index) shown += content->Child(index)->IsActiveSelf();
    // The fourth visible button gives 4 - 2, so the content moves up by two button heights and one
    // button stays above it. For the first two the result is held at zero, the top of the column.
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::max(0, shown - 2) * hegihtBtnInGroup});
}

void WorldMapUIController::SetViewBtnInGridByString(std::string_view name) {
    // The left column is searched first and the first match wins; a name found in neither does
    // nothing.
    for (const Ref<ScrollView>& column : {scrollGroupBtnLeft, scrollGroupBtnRight}) {
        if (const Ref<Node> button = column->content->Find(name)) return SetViewBtnInGrid(*button);
    }
}

void WorldMapUIController::ScrollToBtnStarterPack() {
    SetViewBtnInGrid(btnStarterPack->node());
}

void WorldMapUIController::ScrollToBtnIAPSale() {
    SetViewBtnInGrid(btnIapSale->node());
}

void WorldMapUIController::ScrollToBtnSpeicalOffer() {
    SetViewBtnInGrid(specialOfferButton->node());
}

void WorldMapUIController::ScrollToButtonGemPack() {
    SetViewBtnInGrid(gemPackBtn->node());
}

void WorldMapUIController::SetViewBtnScroll() {
    const auto scroll = [this] {
        // The order matters if both buttons stand in one column: the second call sets the position
        // anew, so the lollipop button wins over the ad button.
        if (WatchAdManager::CanWatchAd()) SetViewBtnInGrid(btnWatchAds->node());
        if (HasArrows(*btnUpButtonLeft) && !APILollipopSupport::HasTimeLollipop())
            SetViewBtnInGrid(btnLolliPop->node());
    };
    Tween::Delay(0.2f, Bind(scroll)).SetRealTime().SetTarget(this);
}

void WorldMapUIController::OnClickBtnUpGroupLeft() {
    // Only the sign of the second argument counts; the length of a step is fixed in StepColumn.
    StepColumn(scrollGroupBtnLeft, -1);
}

void WorldMapUIController::OnClickBtnDownGroupLeft() {
    StepColumn(scrollGroupBtnLeft, 1);
}

void WorldMapUIController::OnClickBtnUpGroupRight() {
    StepColumn(scrollGroupBtnRight, -1);
}

void WorldMapUIController::OnClickBtnDownGroupRight() {
    StepColumn(scrollGroupBtnRight, 1);
}

void WorldMapUIController::OnChangeValueScrollLeft() {
    ShowArrows(*scrollGroupBtnLeft, *btnUpButtonLeft, *btnDownButtonLeft);
}

void WorldMapUIController::OnChangeValueScrollRight() {
    ShowArrows(*scrollGroupBtnRight, *btnUpButtonRight, *btnDownButtonRight);
}

void WorldMapUIController::UpdateCoinPackBtn() {
    // A column without arrows can be neither dragged nor masked. Repeating the check each second
    // corrects a column whose arrows come or go later on.
    const auto guard = [this] {
        scrollGroupBtnLeft->vertical = HasArrows(*btnUpButtonLeft);
        scrollGroupBtnRight->vertical = HasArrows(*btnUpButtonRight);
        rectMaskScrollBtnLeft->SetEnabled(scrollGroupBtnLeft->vertical);
        rectMaskScrollBtnRight->SetEnabled(scrollGroupBtnRight->vertical);
    };
    // This runs on every change of map, so the earlier timer is stopped first; otherwise one more
    // would be left ticking after each page turn.
    columnGuardTimer.Stop();
    columnGuardTimer = MonoExtensions::InvokeRepeatingSafe(this, guard, WaitRealSeconds(0.25f), WaitRealSeconds(1));
}
