/*
 * Takes customers through a level, from the first call to the last departure. OnSetupLevel has to
 * come first, as it fetches the orders and zeroes the counters; FireAll then requests customers
 * through the call interval, whose callback is Fire. Fire brings together an idle customer, the
 * next order and a seat, and WalkIn sets the panel's MoveTarget, which the per-frame Update walks
 * towards. Completing an order or leaving requests the next customer, and the count of customers
 * done decides when the level has run out of them.
 */
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/utilities/utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

constexpr float kFastInterval = 0.01f;
constexpr int kSkins = 3;

bool LogsArrivals() {
    return DeveloperSeam::IsSet(DeveloperSeam::Switch::LogFireCustomers);
}

std::string TimeStamp() {
    return Format(" || realtimeSinceStartup: {:.2f} || now: {}", Clock::RealTime(), DateTime::Now().ToString());
}

// The result is always false, so that Fire can give its reason and refuse in one statement.
bool RefuseArrival(std::string_view reason) {
    if (LogsArrivals()) Log::Info(reason);
    return false;
}

float FirstCustomerDelay() {
    const auto data = GameplayDataManager::Instance();
    // In an endless level a delay of 0 counts as a setting and means no wait; a negative one falls
    // through to the ordinary row. There, a tutorial or a missing row gives 0.
    if (GameplayManager::IsEndless && data->CurrentGameplayDataRowEndless()->DelayFirstCus >= 0) {
        return static_cast<float>(data->CurrentGameplayDataRowEndless()->DelayFirstCus);
    }
    const GameplayDataRow* row = data->CurrentGameplayDataRow();
    return row && !TutorialManager::HasTutorial() ? row->delayFirstCus : 0;
}

float ArrivalInterval() {
    const auto data = GameplayDataManager::Instance();
    if (GameplayManager::IsEndless) return static_cast<float>(data->CurrentGameplayDataRowEndless()->TimeInitCus);
    const GameplayDataRow& row = *data->CurrentGameplayDataRow();
    // A positive timeInit is a fixed interval; otherwise one is drawn at random. The upper end of
    // the range is exclusive, hence the + 1: limits of 2 and 4 can give 2, 3 or 4.
    return row.timeInit > 0 ? row.timeInit : static_cast<float>(Random::Range(row.timeInitMin, row.timeInitMax + 1));
}

}  // namespace

void CustomersManager::OnSetupLevel() {
    orders_s = GetOrders();
    nextOrderIndex = customersLeaveCount = customersServedDoneCount = 0;
    // Missed orders left from the previous level would still count in TotalOrdersCount and be
    // played after the new ones.
    ClearListOrdersMiss();
    if (TutorialManager::FastCustomersGoTime) {
        shoppingCallInterval.SetInterval(kFastInterval);
    } else {
        ResetFireCallInterval();
    }
    SetTargetNoneAllCus();
}

void CustomersManager::ResetFireCallInterval() {
    shoppingCallInterval.SetInterval(ArrivalInterval());
}

void CustomersManager::OnNextEndlessLevel(bool pre) {
    if (!pre) ResetFireCallInterval();
}

void CustomersManager::FireAll(bool isNeedMoreCus, bool ignoredDelayFirstCus) {
    shoppingCallInterval.Reset();
    if (isNeedMoreCus) {
        // The level goes back a few orders, which the shuffle makes other ones than the last.
        const int start = std::max(0, Count(orders_s) - ConfigsManager::Instance()->OfferCusWhenRushHour());
        Utilities::ShuffleList(orders_s);
        // All three counters go to the same start, so that the replayed orders count as neither
        // called nor done. With 20 orders, none of them queued again as missed, and 3 on offer,
        // start is 17 and 3 customers remain. If more are on offer than there are orders, the
        // whole list is played again.
        nextOrderIndex = customersLeaveCount = customersServedDoneCount = start;
        return CallOutCustomers(start, Count(orders_s));
    }

    const float delay = FirstCustomerDelay();
    if (delay <= 0 || ignoredDelayFirstCus) return CallOutCustomers(0, positionsNumber);
    // The tween is kept in a member so that KillTweenerDelayFirstCus can cancel the first arrivals
    // while they are pending.
    tweenDelayFirstCus = Tween::Delay(delay, Bind([this] { CallOutCustomers(0, positionsNumber); })).SetRealTime();
}

void CustomersManager::CallOutCustomers(int start, int end) {
    for (int i = start; i < end; ++i) {
        // The limit is compared with the index, so a limit of 1 in a run from 0 to 4 lets only i =
        // 0 through.
        if (TutorialManager::StartWithOneCustomer && i >= TutorialManager::StartWithOneCustomerNumber) return;
        shoppingCallInterval.Call();
    }
}

void CustomersManager::FireAllCustomerToEmptyPos() {
    // The free seats are counted once, before the loop, because customers called in meanwhile take
    // seats and would shorten a count made anew on each pass.
    for (int left = Count(FreeSeats()); left > 0; --left) shoppingCallInterval.Call();
}

void CustomersManager::CallNextCustomer(const std::string& leaving) {
    if (TutorialManager::NotCallNewCustomer) return;
    if (LogsArrivals()) Utilities::Log("shoppingCallInterval.Call()", "cus out: " + leaving + TimeStamp());
    shoppingCallInterval.Call();
}

// The three checks come before the order index moves, so a refusal for want of a seat leaves the
// order to the next call. The result tells the call interval whether a customer really came.
bool CustomersManager::Fire() {
    const std::string cus = FindInactiveCustomer();
    if (cus.empty()) return RefuseArrival("Can not fire cus: can not find inactive cus");
    const Order* next = GetNextOrder();
    if (!next) return RefuseArrival("Can not fire cus: next order is null");
    const int seat = ChooseSeat();
    if (seat < 0) return RefuseArrival("Can not fire cus: empty pos index = -1");

    // A copy, because an endless level answers the report by growing the list.
    const Order order = *next;
    // Advanced before the reports, so that they no longer count this customer as waiting: with 10
    // orders and the index at 3, they give 6 still to be called.
    ++nextOrderIndex;
    GameplayManager::Instance()->OnCustomerGoesOn(RemainOrdersCount());
    ReportRemaining(false);

    WalkIn(cus, seat, order);
    if (LogsArrivals()) Log::Info("Finally can fire cus!!! " + cus + TimeStamp());
    return true;
}

// Whoever sets off goes to the head of the children, so the last idle one has been away the longest.
std::string CustomersManager::FindInactiveCustomer() const {
    if (!currentFather) return {};
    // Only the first cusNumber children are candidates, and the smaller of the two counts keeps
    // the index valid when the father has fewer children than that.
    for (int i = std::min(cusNumber, currentFather->ChildCount()) - 1; i >= 0; --i) {
        const Ref<Node> child = currentFather->Child(i);
        if (!child->IsActiveSelf()) return child->Name();
    }
    return {};
}

std::vector<int> CustomersManager::FreeSeats() const {
    std::vector<int> seats;
    for (int seat = 0; seat < positionsNumber; ++seat) seats.push_back(seat);
    for (const auto& [name, customer] : customers_s) {
        // Only active customers hold a seat. With four seats and customers on 1 and 3, seats 0 and
        // 2 are left; a customer whose index is already -1 blocks none, even while still on
        // screen.
        if (customer.IsActive()) RemoveFirst(seats, customer.panel->CusPosIndex());
    }
    return seats;
}

int CustomersManager::ChooseSeat() const {
    // A seat forced by the tutorial is taken as it is, without looking at the free ones.
    if (TutorialManager::ForcePosCusIndex >= 0) return TutorialManager::ForcePosCusIndex;
    const std::vector<int> seats = FreeSeats();
    if (seats.empty()) return -1;
    // During a tutorial the lowest free seat is taken, which keeps the arrivals predictable.
    return TutorialManager::HasTutorial() ? seats.front() : seats[Random::Range(0, Count(seats))];
}

void CustomersManager::WalkIn(const std::string& cus, int seat, const Order& order) {
    const Customer& customer = Get(cus);
    OrderFoodPanel& panel = *customer.panel;
    panel.SetCusPosIndex(seat);
    // A second copy of the seat, which the draw order still uses once CusPosIndex has become -1.
    panel.CusPosIndexSorting = seat;
    SetOrderFoodsToPanel(cus, order);

    // The current restaurant must have its references loaded by now, since at() throws for a
    // missing key.
    const auto& cast = references_s.at(GameplayManager::CurrentRestaurant).customerItemDataInRest;
    const float seatX = cast.customerItemDataList_s.at(seat).transform->localPosition.x;
    // The customer enters from the side the seat is on: a seat at 250 is reached from 1300, one at
    // -400 or exactly 0 from -1300.
    const float doorX = seatX > 0 ? HIDE_POSITION_X : -HIDE_POSITION_X;
    customer.go->SetAsFirstSibling();
    // In the tutorial's fast mode the customer starts on the seat itself, so the first step of the
    // walk finds the target reached and seats them at once.
    customer.go->SetLocalPosition(
        {TutorialManager::FastCustomersGoTime ? seatX : doorX, customer.go->LocalPosition().y});
    customer.go->SetActive(true);
    panel.OnlyHideBubble();
    customer.spine->PlayLoop(ConfigsManager::Instance()->GetCustomerAnimationState(cus).walk, true);
    customer.spine->ChangeSkin(Format("skin{}", Random::Range(1, kSkins + 1)));
    panel.IdleCount = panel.SadCount = 0;
    // From here on Walk moves the customer; without a target they would count as standing.
    panel.MoveTarget = seatX;
}

void CustomersManager::ReportRemaining(bool animate) const {
    GameplayManager::Instance()->UpdateCustomerText(RemainCustomersCount(), RemainOrdersCount(), animate);
}

void CustomersManager::OnOrderCompleted(const std::string& cus, bool doneByTutorial) {
    const Action leave = Bind([this, cus] { GoOff(cus, true); });
    // With doneByTutorial there is no action after the animation, so the customer stays until
    // GoOff is called from elsewhere.
    Get(cus).spine->PlayWithCompleteAction(ConfigsManager::Instance()->GetCustomerAnimationState(cus).happy,
                                           doneByTutorial ? Action() : leave, true);
    // Counted here for a completed order; GoOff counts only customers whose order is unfinished,
    // so nobody is counted twice.
    ++customersServedDoneCount;
    ReportRemaining(true);
    CallNextCustomer(cus);
}

Customer CustomersManager::SetCustomerGoOut(const std::string& cus) {
    return customerGoOut = Get(cus);
}

void CustomersManager::GoOff(const std::string& cus, bool happy, bool forceCusGoingOnToGoOff) {
    const Ref<GameplayManager> level = GameplayManager::Instance();
    const Customer& customer = Get(cus);
    OrderFoodPanel& panel = *customer.panel;

    customer.go->SetAsFirstSibling();
    if (!OrderFoodPanel::StaysOpenOnLeaving()) panel.SetIsActiveBubble(false);
    APIManager::Instance()->PlaySound(happy ? TypeAudio::CompletedWholeOrder : TypeAudio::CusLoosingPatience);
    const CustomerAnimationState& animations = ConfigsManager::Instance()->GetCustomerAnimationState(cus);
    customer.spine->PlayLoop(happy ? animations.walk : animations.walkAngry);
    // After a completed order this is the second request, the first having come from
    // OnOrderCompleted. Fire refuses it if no customer, order or seat is available.
    CallNextCustomer(cus);

    // Sent away by force, a walking customer keeps its direction; otherwise it takes the nearer side.
    const float x = customer.go->LocalPosition().x;
    // A customer at 900 on the way to a seat at 200 goes on to the left when forced, but would
    // turn back to the right side otherwise.
    const bool toTheRight = forceCusGoingOnToGoOff ? x < panel.MoveTarget : x > 0;
    panel.MoveTarget = toTheRight ? HIDE_POSITION_X : -HIDE_POSITION_X;

    ++customersLeaveCount;
    if (!panel.IsOrderCompleted()) {
        ++customersServedDoneCount;
        ReportRemaining(false);
    }
    // This fires as soon as the last customer is done, while they may still be walking off. If the
    // level is already won, the notice comes from Walk, once the screen is empty.
    if (RemainCustomersCount() == 0 && !level->CurrentIsWin()) level->OnOutOfCustomers();
}

void CustomersManager::GoOffAllForGameOver(bool happy) {
    for (const auto& [name, customer] : customers_s) {
        if (customer.IsActive()) GoOff(name, happy, true);
    }
}

void CustomersManager::OnShutdown() {
    for (const auto& [name, customer] : customers_s) {
        if (!customer.go) continue;
        customer.panel->SetIsActiveBubble(false);
        customer.go->SetActive(false);
    }
    // With both lists empty, GetNextOrder gives null and Fire refuses every call until the next
    // OnSetupLevel.
    orders_s.clear();
    ClearListOrdersMiss();
    nextOrderIndex = customersLeaveCount = customersServedDoneCount = 0;
    SetTargetNoneAllCus();
}

void CustomersManager::SetTargetNoneAllCus() {
    for (const auto& [name, customer] : customers_s) customer.panel->MoveTarget = OrderFoodPanel::MOVE_TARGET_NONE;
}

int CustomersManager::ActiveCount() const {
    if (!currentFather) return 0;
    return CountIf(currentFather->ChildList(), [](const Shared<Node>& child) { return child->IsActiveSelf(); });
}

}  // namespace Gameplay
