/*
 * Fills one ingredient card of the recipe book and, when its goal is reached and unclaimed, claims
 * the reward by itself. InitData picks the ingredient by currentIndex and sets the card's look
 * from the event's time and the saved score; a ready one goes on to RunClaim, whose animation ends
 * in Claim. The item keeps bare pointers to the event and its ingredient, so the event given to
 * InitData must outlive the item's use.
 */
#include "events/recipes/ingredient_item.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/records/data_event_collection.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/page_infor_ingredient.h"
#include "events/recipes/table_event_collection.h"
#include "events/recipes/ui_recipes.h"
#include "progression/level_select/ui_select_level.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(IngredientItem, currentIndex, groupProcess, imgProcess, icon, iconChecked, imgCard, sprCard,
                 sprCardDis, sprCardCollected, txtScore, txtFoodName, btnGift, btnFind);

void IngredientItem::Start() {
    WireButton(btnGift, this, [this] {
        // ingreData is still null on a card that InitData has not filled, so a tap then does
        // nothing.
        if (const auto book = UIRecipes::Instance(); book && ingreData) {
            book->ShowRewarBox(btnGift->node().Position(), ingreData->rewards);
        }
    });
    WireButton(btnFind, this, [] {
        if (const auto levels = UISelectLevel::Instance()) levels->OnClickBtnNextLevel();
    });
}

void IngredientItem::DisableStatus() {
    icon->SetActive(false);
    groupProcess->SetActive(false);
    txtFoodName->SetActive(false);
}

void IngredientItem::InitData(const EventCL::EventData& event, Ref<PageInforIngredient> page) {
    // The page may have more cards than the event has ingredients: with 5 ingredients, index 5 is
    // already out of range and its card is blanked.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(event.ingredient_datas.size())) return DisableStatus();
    eventData = &event;
    controller = page;
    ingreData = &event.ingredient_datas[currentIndex];
    imgCard->sprite = sprCard;
    I18nExtension::SetTextI18n(txtFoodName, Format("Recipes/ingre_name_{}_{}", event.event_id, ingreData->id));
    std::string picture = ingreData->icon;

    DataEventCollection& store = *DataManager::GetDataModel().eventCollect;
    if (EventCL::EventManager::GetTimeRemainingByEvent(event) < 1) {
        groupProcess->SetActive(false);
        // After the event's end the ingredient's own score no longer matters: the cards look
        // collected only if the final dish was claimed, and locked otherwise.
        if (store.GetScoreEventDataModel(event.event_id, event.final_ingredient.id).isClaim == 1) {
            imgCard->sprite = sprCardCollected;
        } else {
            picture = ingreData->icon_lock;
            imgCard->sprite = sprCardDis;
        }
    } else {
        const EventCL::ScoreEventDataModel model = store.GetScoreEventDataModel(event.event_id, ingreData->id);
        // A goal of 0 would divide by zero below, so the divisor is at least 1. A score of 3 out
        // of 5 fills 0.6 of the bar, and 7 out of 5 is capped at 1, while the text takes the goal
        // as the table has it.
        const int goal = std::max(ingreData->goal_number, 1);
        groupProcess->SetActive(true);
        txtScore->SetActive(true);
        txtScore->SetText(Format("{}/{}", model.score, ingreData->goal_number));
        imgProcess->SetFillAmount(std::min(1.0f, static_cast<float>(model.score) / static_cast<float>(goal)));
        if (model.score < ingreData->goal_number) {
            iconChecked->SetActive(false);
            btnGift->SetActive(true);
            btnFind->SetActive(true);
        } else {
            txtScore->SetActive(false);
            btnFind->SetActive(false);
            if (model.isClaim == 1) {
                iconChecked->SetActive(true);
                // An earlier claim shows its tick complete at once; only RunClaim fills it from 0.
                iconChecked->SetFillAmount(1);
                btnGift->SetActive(false);
                imgCard->sprite = sprCardCollected;
            } else {
                RunClaim();
            }
        }
    }
    // The callback holds the image and the picture name rather than the item, and checks that the
    // image still exists, since the atlas may arrive later. A picture that the atlas lacks leaves
    // the icon as it was.
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleUI", [image = icon, picture](Atlas atlas) {
        if (!image || !atlas) return;
        if (const Sprite sprite = atlas.GetSprite(picture)) image->sprite = sprite;
    });
}

void IngredientItem::RunClaim() {
    // Touches stay blocked from here until the gift box's claim callback lifts the block, so the
    // player cannot interrupt the claim.
    if (const auto book = UIRecipes::Instance()) book->ShowPreventTouch();
    iconChecked->SetActive(false);
    const Ref<Node> gift = btnGift->node();
    // The gift grows until 1.1 seconds and shrinks to nothing by 1.3, where it is swapped for the
    // empty tick. The tick fills until 1.9 and rests until 2.8, when Claim runs; nothing is stored
    // before that.
    Tween::Sequence()
        .AppendInterval(0.8f)
        .Append(Tween::Scale(gift, 1.5f, 0.3f))
        .Append(Tween::Scale(gift, 0, 0.2f))
        .AppendCallback(Bind([this] {
            btnGift->SetActive(false);
            iconChecked->SetActive(true);
            iconChecked->SetFillAmount(0);
        }))
        .Append(Tween::Fill(iconChecked, 1, 0.6f))
        .AppendInterval(1.5f - 0.6f)
        .OnComplete(Bind([this] { Claim(); }))
        .SetRealTime()
        .SetTarget(Ref<Object>(this));
}

// The claim and its rewards are stored in one frame; the box that follows only shows them.
void IngredientItem::Claim() {
    // The claim is written under this card's own event id instead of through
    // EventManager::ClaimReward, which marks the current event and does nothing without one.
    DataManager::GetDataModel().eventCollect->SetClaim(eventData->event_id, ingreData->id);
    const GameRewards rewards{ingreData->rewards};
    const AnalyticDatas analytics{{"change_type", "EVENT_COLLECT_ITEM"}, {"location", "MAP"}};
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    EventCL::EventManager::TrackingClaimReward(eventData->event_id, ingreData->id);
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(btnGift->node().Position(), 0.5f),
                            .gameReward = rewards,
                            .onClaimCb = Bind([this] {
                                if (const auto book = UIRecipes::Instance()) book->HidePreventTouch();
                                // The claim is stored by now, so the page can count this
                                // ingredient when it decides on its cook button.
                                if (controller) controller->CheckShowBtnCook();
                                imgCard->sprite = sprCardCollected;
                            }),
                            .addImmediately = false,
                            .analyticDatas = analytics,
                            .giftBoxType = GiftBoxType::Type1});
}
