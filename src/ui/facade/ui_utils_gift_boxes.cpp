/*
 * Opens the reward boxes and sees that a box that fails to load does not cost the player the
 * rewards. Three of the creators go through OpenBox, which loads, starts and lists the box at
 * once. The fourth, CreateGiftBoxNoneActive, saves the rewards and leaves the box in `pending`,
 * from which PlayGiftBox starts it later. The list of boxes serves AnyGiftBoxActive and
 * ClearAllGiftBox, and both it and `pending` are registered with FreshStart.
 */
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/core/fresh_start.h"
#include "ui/effects/route_controller.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr char kBoxTemplate[] = "Prefabs/UI/Common/UIGameReward";
// A restaurant id that stands for the newest one; ShowCountersOf swaps it for the real id before
// the top bar sees it.
constexpr int kNewestRestaurant = -2;

// What PlayGiftBox needs later. failedToLoad tells a box that never loaded, whose claim callback
// is still owed, from one that loaded and has since gone, for which nothing is done.
struct PendingBox {
    Ref<GameRewardController> gameRewardController;
    GiftBoxArgs args;
    bool failedToLoad = false;
};

std::vector<Ref<GameRewardController>> gameRewardControllers;
std::optional<PendingBox> pending;
const FreshStart::Keep atLaunch{gameRewardControllers, pending};

// A failed load, whether it throws or gives nothing, comes back as null, so that callers have a
// single case to handle.
Ref<GameRewardController> LoadBox() {
    try {
        const Ref<Node> box = PopupManager::Instance()->LoadInResources(kBoxTemplate);
        return box ? box->GetComponent<GameRewardController>() : nullptr;
    } catch (const std::exception& problem) {
        Log::Error(problem.what());
        return nullptr;
    }
}

// The player has earned or paid for the rewards, whether or not there is a box to show them.
void GrantUnseen(const GiftBoxArgs& args) {
    // Without addImmediately nothing is saved here, but the claim callback runs in either case, so
    // that a caller waiting for it can go on.
    if (args.addImmediately) {
        GameUtils::SaveGameRewards(args.gameReward, true, args.analyticDatas, args.currencyChangeType);
    }
    args.onClaimCb();
}

// Works on its own copy of the arguments. Each call without topLayerOrder takes a new order from
// PopupManager, so call it once for each box.
GiftBoxArgs AboveWindows(GiftBoxArgs args) {
    if (!args.topLayerOrder) args.orderInLayer = PopupManager::IncreasePopupOrder(1);
    return args;
}

void UseRoute(const GiftBoxArgs& args) {
    if (args.routeSetup) RouteController::Instance()->routeGameRewardSetup = args.routeSetup;
}

// `start` runs only when there is a box, after the route is set and before the box joins the list.
// On failure the rewards are granted and the caller gets null.
Ref<GameRewardController> OpenBox(const GiftBoxArgs& args, const Callback<GameRewardController&>& start) {
    const Ref<GameRewardController> box = LoadBox();
    if (!box) {
        GrantUnseen(args);
        return nullptr;
    }
    UseRoute(args);
    start(*box);
    gameRewardControllers.push_back(box);
    return box;
}

void ShowCountersOf(const GameRewards& rewards, int restId) {
    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    // The counters are an extra: without a top bar the box still opens.
    if (!topBar) return;
    if (restId == kNewestRestaurant) restId = DataManager::GetNewestResId();
    topBar->ShowTopBarCustom(rewards.HasGem(), rewards.HasCoin(), rewards.HasHeart(), rewards.HasBoost(),
                             /*blockClick=*/true, /*addGem=*/false, /*addToLists=*/true, restId,
                             /*updateCoinGem=*/false);
}

}  // namespace

Ref<GameRewardController> UIUtils::CreateGiftBox(const GiftBoxArgs& args) {
    return OpenBox(args, [&](GameRewardController& box) { box.OnStartEffect(AboveWindows(args)); });
}

Ref<GameRewardController> UIUtils::CreateChest(const GiftBoxArgs& args) {
    return OpenBox(args, [&](GameRewardController& box) { box.OnStartEffect(AboveWindows(args), args.chestType); });
}

Ref<GameRewardController> UIUtils::CreateGiftBoxIAP(const GiftBoxArgs& args) {
    return OpenBox(args, [&](GameRewardController& box) {
        ShowCountersOf(args.gameReward, args.topbarRestId);
        box.OnStartEffectIAP(AboveWindows(args));
    });
}

Ref<GameRewardController> UIUtils::CreateGiftBoxNoneActive(const GiftBoxArgs& given) {
    GiftBoxArgs args = given;
    // Earned now, though the box plays later, or never if the game closes first.
    if (args.addImmediately) {
        GameUtils::SaveGameRewards(args.gameReward, false, args.analyticDatas, args.currencyChangeType);
        // Cleared in the copy that `pending` keeps, so that GrantUnseen cannot save the same
        // rewards a second time if the box failed to load.
        args.addImmediately = false;
    }
    const Ref<GameRewardController> box = LoadBox();
    // An order among the windows is taken only for a box that exists. A failed load is kept as
    // well, because PlayGiftBox must still run its claim callback.
    pending = PendingBox{box, box ? AboveWindows(args) : args, !box};
    if (!box) return nullptr;

    const Ref<UITopbarManager> topBar = UITopbarManager::Instance();
    topBar->ShowTopBarCustom(/*showGem=*/true, /*showCoin=*/true, /*showHeart=*/false, /*allBoost=*/true,
                             /*blockClick=*/true, /*addGem=*/false, /*addToLists=*/true, args.topbarRestId,
                             /*updateCoinGem=*/false);
    topBar->HideTopbarMap();
    gameRewardControllers.push_back(box);
    return box;
}

void UIUtils::PlayGiftBox() {
    if (!pending) return;
    // A copy, because the box's callbacks may prepare the next one.
    const PendingBox prepared = *pending;
    if (prepared.failedToLoad) {
        // Emptied before the callback runs: a box that the callback prepares would otherwise be
        // wiped, and a second PlayGiftBox would claim again.
        pending.reset();
        GrantUnseen(prepared.args);
    } else if (prepared.gameRewardController) {
        UseRoute(prepared.args);
        prepared.gameRewardController->OnStartEffectNoneActive(prepared.args);
    }
}

void UIUtils::ClearAllGiftBox() {
    // The list is emptied before the first Dispose, so a RemoveGiftBox called meanwhile cannot
    // change the vector that this loop walks.
    for (const Ref<GameRewardController>& box : std::exchange(gameRewardControllers, {})) {
        if (box) box->Dispose();
    }
}

bool UIUtils::AnyGiftBoxActive() {
    return AnyOf(gameRewardControllers, [](const auto& box) { return box && box->IsActiveSelf(); });
}

void UIUtils::RemoveGiftBox(Ref<GameRewardController> box) {
    RemoveFirst(gameRewardControllers, box);
}

std::string UIUtils::GetPrefixTextItem(REWARD_TYPE type) {
    if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM) return PREFIX_TEXT_ITEM;
    // Whatever is not coin, gem or heart takes the booster's prefix.
    return type == REWARD_TYPE::HEART ? PREFIX_HEART_ITEM : PREFIX_BOOST_ITEM;
}

std::string UIUtils::GetFormatRewardText(const GameRewardItem& item) {
    // A heart reward's quantity is a length of time and is written as one; a booster's is a plain
    // number, so 3 of them give "x3".
    const bool isDuration = item.type == REWARD_TYPE::HEART;
    return GetPrefixTextItem(item.type) +
           (isDuration ? GameUtils::GetTimeString(item.quantity) : Strings::ToString(item.quantity));
}
