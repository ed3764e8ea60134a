/*
 * Fills the dish page of one event from its table row, choosing texts and picture by whether the
 * dish is claimed and whether the event still has time left. Filling also registers the page under
 * the event's id as a notification name, which PageInforIngredient posts once the cook prefab
 * calls back. That notification plays the unlock effect, and the end of the effect stores the
 * claim and the rewards. The page therefore has to be filled before it can answer, and it drops
 * its registration when it is refilled or destroyed.
 */
#include "events/recipes/page_infor_food.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/records/data_event_collection.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/page_infor_ingredient.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_collect_ingredient_progress.h"
#include "events/recipes/ui_recipes.h"
#include "foundation/events/notification_center.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(PageInforFood, btnGiftBox, txtContentFood, txtFoodName, imgFood, scrollRoot, scrollBar);

namespace {

void SetIcon(Ref<Image> image, const std::string& name) {
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleUI", [image, name](Atlas atlas) {
        // The image is tested again inside the callback. A missing atlas or sprite leaves the
        // picture that was there.
        if (!image || !atlas) return;
        if (const Sprite sprite = atlas.GetSprite(name)) image->sprite = sprite;
    });
}

// Overshoots to 1.1, dips to 0.95 and settles at 1.0, 0.45 seconds in all, so the node ends at
// normal scale.
Tween Pop(Ref<Node> node) {
    return Tween::Sequence()
        .Append(Tween::Scale(node, 1.1f, 0.15f))
        .Append(Tween::Scale(node, 0.95f, 0.15f))
        .Append(Tween::Scale(node, 1.0f, 0.15f));
}

}  // namespace

void PageInforFood::Start() {
    WireButton(btnGiftBox, this, [this] {
        // Tested at the click rather than at wiring, since the row may be filled after Start or
        // not at all.
        if (!eventData) return;
        if (const auto book = UIRecipes::Instance()) {
            book->ShowRewarBox(btnGiftBox->node().Position(), eventData->final_ingredient.rewards);
        }
    });
}

// The book never hides a page by deactivating it, so this runs once, as the page is made.
void PageInforFood::OnEnable() {
    Base::OnEnable();
    // An index of -1 means that no row was asked for yet, so the page falls back to the first
    // recipe.
    if (indexPage == -1) InitData(0);
}

void PageInforFood::OnDestroy() {
    Unregister();
    Base::OnDestroy();
}

void PageInforFood::Unregister() {
    // An empty name means that nothing is registered, which makes repeated calls harmless.
    if (registeredName.empty()) return;
    NotificationCenter::DefaultCenter()->RemoveObserver(this, registeredName);
    registeredName.clear();
}

void PageInforFood::InitData(int row) {
    // The index is kept even when the row is then refused. A refused row leaves the event, the
    // texts and the registration as they were.
    indexPage = row;
    const auto& table = GameConfigManager::Instance()->tableCollectEvent;
    if (!table || row < 0 || row >= static_cast<int>(table->datas.size())) return;
    eventData = &table->datas[row];
    // Text keys count from 1 while rows count from 0: row 0 reads "Recipes/name_food1".
    const std::string n = std::to_string(row + 1);
    const EventCL::IngredientData& dish = eventData->final_ingredient;
    // The dish counts as cooked once ClaimFinal has stored its claim, not when the cooking itself
    // ends.
    const bool cooked =
        DataManager::GetDataModel().eventCollect->GetScoreEventDataModel(eventData->event_id, dish.id).isClaim == 1;
    const bool running = EventCL::EventManager::GetTimeRemainingByEvent(*eventData) >= 1;
    if (cooked) {
        I18nExtension::SetTextI18n(txtContentFood, "Recipes/content_food" + n, {}, true);
        I18nExtension::SetTextI18n(txtFoodName, "Recipes/name_food" + n);
        SetIcon(imgFood, dish.icon);
    } else {
        I18nExtension::SetTextI18n(txtFoodName, "Recipes/name_food_lock" + n);
        // An uncooked dish keeps its locked name in both cases. While the event runs it shows the
        // locked text and icon; after the end it shows the full text with the disabled icon.
        I18nExtension::SetTextI18n(txtContentFood, (running ? "Recipes/content_food_lock" : "Recipes/content_food") + n,
                                   {}, true);
        SetIcon(imgFood, running ? dish.icon_lock : dish.icon_disable);
    }
    // A zero width or height in the table keeps the size that the image already has.
    if (dish.icon_width > 0 && dish.icon_height > 0) imgFood->node().SetSize({dish.icon_width, dish.icon_height});

    // A page may have filled itself with row 0 before it is given its own row. Without this it
    // would stay registered for the earlier event too.
    Unregister();
    registeredName = std::to_string(eventData->event_id);
    NotificationCenter::DefaultCenter()->AddObserver(this, registeredName, Bind([this] { ShowEffectUnlock(); }));
}

void PageInforFood::ShowEffectUnlock() {
    if (!eventData) return;
    const std::string n = std::to_string(indexPage + 1);
    // The unlocked look is set directly because the claim is not stored yet, so InitData would
    // still choose the locked one.
    I18nExtension::SetTextI18n(txtContentFood, "Recipes/content_food" + n, {}, true);
    I18nExtension::SetTextI18n(txtFoodName, "Recipes/name_food" + n);
    SetIcon(imgFood, eventData->final_ingredient.icon);
    const Ref<UIRecipes> book = UIRecipes::Instance();
    // Touches stay blocked for the whole effect; ClaimFinal lifts the block.
    if (book) book->ShowPreventTouch();
    // The text and the name are hidden so that each can appear at its own turn, after the picture
    // has popped.
    scrollRoot->SetActive(false);
    txtFoodName->SetActive(false);

    // Three pops of 0.45 seconds, a pause of 0.5 and a scroll of 1.2 make about 3.05 seconds
    // before ClaimFinal runs.
    Tween::Sequence()
        .Append(Pop(imgFood->node()))
        .AppendCallback(Bind([this] { txtFoodName->SetActive(true); }))
        .Append(Pop(txtFoodName->node()))
        .AppendCallback(Bind([this] {
            scrollRoot->SetActive(true);
            // The text was changed before its scroll view was hidden, so the layout is rebuilt
            // once it is active again and before the bar is set.
            if (scrollRoot->content) Layout::Rebuild(*scrollRoot->content);
            scrollBar->SetValue(0);
        }))
        .Append(Pop(scrollRoot->node()))
        .AppendInterval(0.5f)
        .Append(Tween::Value(0, 1, 1.2f, Bind([this](float value) { scrollBar->SetValue(value); })))
        .OnComplete(Bind([this] { ClaimFinal(); }))
        .SetTarget(Ref<Object>(this));
}

// The dish's claim and its rewards are stored in one frame; the boxes only show them.
void PageInforFood::ClaimFinal() {
    const Ref<UIRecipes> book = UIRecipes::Instance();
    if (book) book->HidePreventTouch();
    const EventCL::IngredientData& dish = eventData->final_ingredient;
    DataManager::GetDataModel().eventCollect->SetClaim(eventData->event_id, dish.id);
    const GameRewards rewards{dish.rewards};
    const AnalyticDatas analytics{{"change_type", "EVENT_COLLECT"}, {"location", "MAP"}};
    // The rewards are stored here, before any box opens, which is why the box below is built with
    // addImmediately false; adding there as well would pay twice.
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    EventCL::EventManager::TrackingClaimReward(eventData->event_id, dish.id);

    const Vec2 origin = btnGiftBox->node().Position();
    // Everything is captured by value, so the box can be opened from a later callback without
    // reading this page.
    const auto openBox = [rewards, analytics, origin](float scale) {
        UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(origin, scale),
                                .gameReward = rewards,
                                .addImmediately = false,
                                .analyticDatas = analytics,
                                .giftBoxType = GiftBoxType::Type2});
    };
    const Ref<PageInforIngredient> page = book ? book->currentPageIngredient : nullptr;
    // With a progress display, the total is marked done first and the box opens from the collect
    // effect's callback at scale 0.4. Without one it opens at once at 0.5.
    if (page && page->progressIngredient) {
        page->SetTotalProgressDone();
        EffectUtils::CreatGameRewardAutoCollect(1, {}, [openBox] { openBox(0.4f); });
        return;
    }
    openBox(0.5f);
}

void PageInforFood::OnClickBtnGift() {
    // The sound plays even when there is no book or event to show a bubble for.
    AudioManager::Instance()->PlaySoundBtn();
    if (const auto book = UIRecipes::Instance(); book && eventData) {
        book->ShowRewarBox(btnGiftBox->node().Position(), eventData->final_ingredient.rewards);
    }
}
