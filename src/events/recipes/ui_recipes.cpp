/*
 * Builds the recipe book from the event table, one paper for each row, and runs the countdown, the
 * reward bubbles and the touch covers that its pages share. The pages reach the book through its
 * instance, which is set on enabling. Showing it makes the papers once, then refreshes the start
 * button and the countdown for the current event.
 */
#include "events/recipes/ui_recipes.h"

#include "data/config/game_config_manager.h"
#include "data/rules/count_down_time_util.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/page_infor_food.h"
#include "events/recipes/page_infor_ingredient.h"
#include "events/recipes/table_event_collection.h"
#include "events/tournament/msg_reward_infor.h"
#include "foundation/routines/mono_extensions.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UIRecipes, panelTime, txtTimeRemain, pageInforFoods, pageInforIngredient, pageComingSoon, tutCook,
                 btnTut, bookInfor, preventTouch, preventTouchDark, cookAnchor, btnStart, btnHelp, book, msgReward,
                 msgRewardAll);

namespace {

const std::vector<EventCL::EventData>& Rows() {
    // Lives for the whole run, so the reference returned stays valid without a table. The book
    // then gets no papers.
    static const std::vector<EventCL::EventData> none;
    const auto& table = GameConfigManager::Instance()->tableCollectEvent;
    return table ? table->datas : none;
}

}  // namespace

void UIRecipes::OnEnable() {
    instance = this;
    Base::OnEnable();
    WireQuietButton(btnHelp, this, [this] { OnClickBtnHelp(); });
    WireQuietButton(btnStart, this, [this] { OnClickBtnStart(); });
}

void UIRecipes::OnDestroy() {
    // Cleared only if it still points here, so a book enabled later is not forgotten when an older
    // one goes.
    if (instance.Get() == this) instance = nullptr;
    countdown_.Stop();
    Base::OnDestroy();
}

void UIRecipes::OnShow() {
    Base::OnShow();
    InitPage();
    CheckShowBtnStart();
}

// A book that is shown again while open keeps the papers that it has.
void UIRecipes::InitPage() {
    // An empty table leaves the count at 0, so the next showing tries again.
    if (totalPage > 0) return;
    const auto& rows = Rows();
    totalPage = static_cast<int>(rows.size());
    for (int row = 0; row < totalPage; ++row) AddPaper(row);
}

// The back of a paper faces the front of the next, so it carries the next row's dish. With 3 rows,
// paper 0 holds the ingredients of row 0 and the dish of row 1, and paper 2 ends with the coming
// soon page.
void UIRecipes::AddPaper(int row) {
    const auto& rows = Rows();
    const bool last = row == totalPage - 1;
    // The next row picks its dish template. An index out of range falls back to the first.
    const int foodIndex = last ? -1 : rows[row + 1].ui_page_info_idx;
    const Ref<Node> backTemplate = last ? pageComingSoon
                                   : foodIndex >= 0 && foodIndex < static_cast<int>(pageInforFoods.size())
                                       ? pageInforFoods[foodIndex]
                                       : pageInforFoods.front();
    const Ref<Node> front = Instantiate(pageInforIngredient, book->node());
    const Ref<Node> back = Instantiate(backTemplate, book->node());
    front->SetActive(true);
    back->SetActive(true);
    book->papers.push_back({front, back});
    book->lastFlippablePaper = static_cast<int>(book->papers.size()) - 1;
    book->UpdatePages();

    currentPageIngredient = front->GetComponent<PageInforIngredient>();
    currentPageIngredient->InitData(row);
    // A back without this component needs no row. Otherwise row + 1 exists, because only the last
    // paper lacks a following row.
    if (const Ref<PageInforFood> food = back->GetComponent<PageInforFood>()) food->InitData(row + 1);
}

void UIRecipes::CheckShowBtnStart() {
    currentEvent = EventCL::EventManager::GetCurrentEventData();
    btnStart->SetActive(currentEvent && !EventCL::EventManager::IsShowPopupOneTime(currentEvent->event_id));
    // Stopped before it may be started again, so that showing the book repeatedly never leaves two
    // countdowns running.
    countdown_.Stop();
    panelTime->SetActive(currentEvent != nullptr);
    if (!currentEvent) return;
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void UIRecipes::Tick() {
    const int left = EventCL::EventManager::GetTimeRemainingCurrentEvent();
    if (left > 0) return txtTimeRemain->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
    I18nManager::SetLabelTerm(txtTimeRemain, "Finished");
    panelTime->SetActive(false);
    countdown_.Stop();
}

void UIRecipes::OnClickBtnStart() {
    // Cleared before the event is looked up, so the next close really closes the book even if no
    // event is current.
    forceShow = false;
    const EventCL::EventData* event = EventCL::EventManager::GetCurrentEventData();
    if (!event) return;
    // The event id itself serves as the paper number, so ids must keep following the book order
    // from 1.
    book->SetCurrentPaper(event->event_id);
}

int UIRecipes::CurrentPaper() const {
    return book->CurrentPaper();
}

void UIRecipes::OnClickBtnClose() {
    // While the book is forced open, the first close turns to the current event instead of
    // closing.
    if (forceShow) return OnClickBtnStart();
    Base::OnClickBtnClose();
    if (const auto map = MapHudView::Instance()) map->CheckShowBtnEventCL();
}

void UIRecipes::OnClickBtnOutSide() {
    if (forceShow) return OnClickBtnStart();
    Base::OnClickBtnOutSide();
    if (const auto map = MapHudView::Instance()) map->CheckShowBtnEventCL();
}

void UIRecipes::OnClickBtnHelp() {
    bookInfor->SetActive(true);
}

void UIRecipes::ShowRewarBox(Vec2 worldPosition, const std::vector<GameRewardItem>& rewards) {
    ShowBubble(msgReward, msgRewardAll, worldPosition, rewards);
}

void UIRecipes::ShowRewarBoxAll(Vec2 worldPosition, const std::vector<GameRewardItem>& rewards) {
    ShowBubble(msgRewardAll, msgReward, worldPosition, rewards);
}

void UIRecipes::ShowBubble(Ref<EventCT::MsgRewardInfor> shown, Ref<EventCT::MsgRewardInfor> other, Vec2 position,
                           const std::vector<GameRewardItem>& rewards) {
    // The position stands for the button that asked: a second press on the same button hides its
    // bubble.
    if (position == lastPositon) return HideRewardInfor();
    // The other bubble goes first, so the two are not shown together, even when there are no
    // rewards to show.
    other->SetActive(false);
    if (rewards.empty()) return;
    lastPositon = position;
    shown->node().SetPosition(position);
    shown->SetActive(true);
    shown->SetInfor(GameRewards{rewards}, 0);
    // Forgets the button when the bubble hides, or the next press on it would count as a second
    // one.
    shown->SetHideCallBack(Bind([this] { lastPositon = {}; }));
    shown->SetText(I18nManager::GetTextI18n("Recipes/bubble_collect_ingredient"));
    shown->Show();
}

void UIRecipes::HideRewardInfor() {
    if (!msgReward->IsActiveSelf() && !msgRewardAll->IsActiveSelf()) return;
    msgReward->SetActive(false);
    msgRewardAll->SetActive(false);
    lastPositon = {};
}

void UIRecipes::ShowTut(Action onTouch) {
    tutCook->SetActive(true);
    // Earlier actions are removed first, so one touch runs only the latest and not one for each
    // call.
    btnTut->onClick.Clear();
    btnTut->onClick.Add(this, std::move(onTouch));
}

void UIRecipes::HideTut() {
    tutCook->SetActive(false);
}

void UIRecipes::ShowPreventTouch() {
    preventTouch->SetActive(true);
}

void UIRecipes::HidePreventTouch() {
    preventTouch->SetActive(false);
}

// The dark cover spans the loading of the cook prefab; the plain one spans the dish's unlock
// effect.
void UIRecipes::ShowPreventTouchDark() {
    preventTouchDark->SetActive(true);
}

void UIRecipes::HidePreventTouchDark() {
    preventTouchDark->SetActive(false);
}
