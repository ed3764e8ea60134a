/*
 * Loads the top bar, keeps a stack of its configurations and drives it through TopBarView. Push
 * applies a state and then stores it, while Apply alone shows a state that leaves no trace on the
 * stack. UpdateTopBarState drops the last state and applies the one beneath, or falls back to the
 * default set. Hiding works by a local scale of 0, so the node stays active and Apply brings it
 * back with a scale of 1.
 */
#include "ui/top_bar/ui_topbar_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/top_bar_view.h"

COMPONENT_FIELDS(UITopbarManager, uiCanvas);

namespace {

constexpr int kBelowWindows = 1;

// The bar leaves the top right corner to the map's own buttons.
Vec2 TopRightOffset() {
    // The narrower test comes first, since the second line would otherwise decide for those
    // screens as well.
    if (GameUtils::IsScreenIpad5_3()) return {-330, 5};
    return GameUtils::IsScreenIpad() ? Vec2{-240, 10} : Vec2{-343, 0};
}

}  // namespace

TopBarView& UITopbarManager::Bar() const {
    return *rect->FindComponent<TopBarView>();
}

void UITopbarManager::Start() {
    // States belong to the windows of one scene, so a newly loaded scene starts with an empty
    // stack.
    Scenes::Loaded().Add(this, [this](const std::string&) { topBarStates.clear(); });
}

void UITopbarManager::CreatTopbarMap() {
    AssetBundleLoader::Instance()->LoadUIBundle(UIConstants::UITopbarMap, Bind([this](Ref<Node> original) {
                                                    if (!original) return;
                                                    rect = Instantiate(original, uiCanvas);
                                                    UIUtils::Reset(rect);
                                                    rect->Stretch();
                                                    rect->SetOffsets({}, TopRightOffset());
                                                    rect->SetActive(true);
                                                    if (TopBarView* bar = rect->FindComponent<TopBarView>()) {
                                                        // topBarMap is set here, after `rect` and once the
                                                        // view is found. That is why a check of topBarMap is
                                                        // enough before using `rect` or Bar().
                                                        topBarMap = bar->MapBar();
                                                    }
                                                }));
}

void UITopbarManager::ShowTopbarMap(float scaleSize) {
    if (!topBarMap) CreatTopbarMap();
    // The second check covers a load that brought no bar, or whose callback has not run yet; the
    // call then does nothing more.
    if (!topBarMap) return;
    rect->SetActive(true);
    // The size acts as a switch: 0 hides the bar, and another value, such as 0.5, shows it at full
    // scale.
    rect->SetLocalScale(scaleSize != 0 ? 1 : 0);
    if (scaleSize != 0) Bar().ScaleStrips();
    Bar().OnSetDataUI();
    // In the gameplay scene this hides the bar again, whatever size was asked for.
    ResetDefault();
    SetLayerTopbarMap(kBelowWindows);
}

void UITopbarManager::HideTopbarMap() {
    if (topBarMap) rect->SetLocalScale(0);
}

void UITopbarManager::ShowTopBarMapRunAnimMove(Action onCompleted) {
    if (!topBarMap) return;
    rect->SetLocalScale(1);
    Bar().PlayAnimMove(onCompleted);
}

void UITopbarManager::Apply(const TopBarState& state, bool updateCoinGem) {
    if (!topBarMap) return;
    rect->SetActive(true);
    // The restaurant is set before the figures are refreshed, so that the refresh can go by the
    // new one.
    Bar().SetRestId(state.resId);
    if (updateCoinGem) Bar().UpdateCoinGemTopbar();
    // The arguments follow the order of TopBarView, not that of the fields in TopBarState. They
    // are all bools, so a swapped pair would still compile.
    Bar().ShowTopBarCustom(state.showGem, state.showCoin, state.showHeart, state.showAllBoost, state.blockClick,
                           state.showAddGem);
    rect->SetLocalScale(1);
}

void UITopbarManager::Push(const TopBarState& state, bool updateCoinGem) {
    if (!topBarMap) return;
    // With no bar the state is not stored either, so the stack holds just states that were
    // applied.
    Apply(state, updateCoinGem);
    topBarStates.push_back(state);
}

void UITopbarManager::ShowTopBarCustom(bool showGem, bool showCoin, bool showHeart, bool allBoost, bool blockClick,
                                       bool addGem, bool addToLists, int restId, bool updateCoinGem) {
    // Filled by position: the values must stay in the order in which TopBarState declares its
    // fields.
    const TopBarState state{restId, addGem, showGem, showCoin, allBoost, showHeart, blockClick};
    if (addToLists) {
        Push(state, updateCoinGem);
    } else {
        Apply(state, updateCoinGem);
    }
}

void UITopbarManager::ShowTopBarCustom(TopBarState state) {
    // Changed before the push, so that the stored copy also carries -1 when it is applied again
    // later.
    state.resId = -1;
    Push(state);
}

void UITopbarManager::ShowTopBarGem() {
    // Fields that are not named keep the defaults of TopBarState: here no coins, hearts, boosts or
    // add button, and a resId of -1.
    Push({.showGem = true, .blockClick = true});
}

void UITopbarManager::ShowTopBarShop(bool blockClick, bool showAddButton) {
    Push({.showAddGem = showAddButton, .showGem = true, .showAllBoost = true, .blockClick = blockClick});
}

void UITopbarManager::ShowTopBarUpgrade(bool blockClick, int restId, bool showAddButton) {
    Push({.resId = restId, .showAddGem = showAddButton, .showGem = true, .showCoin = true, .blockClick = blockClick});
}

void UITopbarManager::ShowTopBarFull(bool showAddButton, int restId, bool blockClick) {
    Push({.resId = restId,
          .showAddGem = showAddButton,
          .showGem = true,
          .showCoin = true,
          .showAllBoost = true,
          .blockClick = blockClick});
}

void UITopbarManager::ShowTopBarGemAndHeart(int restId, bool blockClick) {
    Push({.resId = restId, .showGem = true, .showHeart = true, .blockClick = blockClick});
}

void UITopbarManager::UpdateTopBarState() {
    // With a shop state and a gem state on the stack, the first call drops the gem state and shows
    // the shop's again; the second empties the stack and gives the default set. A call on an empty
    // stack gives the default set too.
    if (!topBarStates.empty()) topBarStates.pop_back();
    if (topBarStates.empty()) return ResetDefault();
    ShowLastTopBar();
}

void UITopbarManager::ShowLastTopBar() {
    // Applying again refreshes coins and gems, even if the state was first pushed with
    // updateCoinGem off.
    if (!topBarStates.empty()) Apply(topBarStates.back());
}

void UITopbarManager::ResetDefault() {
    if (!topBarMap) return;
    Bar().HideTopBarCustom();
    // Gameplay has no bar by default; there it shows while a state is applied.
    if (GameUtils::InSceneGamePlay()) HideTopbarMap();
}

void UITopbarManager::SetLayerTopbarMap(int sortingOrder) {
    if (topBarMap) Bar().OnSetLayerTopbar(sortingOrder);
}

int UITopbarManager::GetTopBarOrder() const {
    // Without a bar the popups' current order stands in, so callers still get a usable layer.
    return topBarMap ? Bar().GetOrderInLayer() : PopupManager::popupOrderInLayer;
}
