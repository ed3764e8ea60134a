/*
 * Animates and moves the active customers each frame while a level is running and not paused.
 * Update first lets UpdateMood choose the next animation from the state of the patience bar, then
 * lets Walk bring the customer closer to the panel's MoveTarget. The place reached tells Walk what
 * has happened: at the hiding distance the customer has left and is switched off, anywhere else
 * they have reached their seat, the bubble opens and the draw order is renewed. The methods for
 * reaching a mood change the animation at once instead of waiting for a loop to end.
 */
#include "kitchen/config/configs_manager.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"

namespace Gameplay {
namespace {

constexpr int kSortedSeats = 4;

const CustomerAnimationState& AnimationsOf(const std::string& cus) {
    return ConfigsManager::Instance()->GetCustomerAnimationState(cus);
}

// A change of mood never cuts the joy over a dish short.
void SwitchMood(const std::string& cus, const Customer& customer, const std::string& animation) {
    if (customer.spine->Current() != AnimationsOf(cus).happy) customer.spine->Play(animation);
}

std::vector<Customer> StandingCustomers() {
    std::vector<Customer> standing;
    for (const auto& [name, customer] : CustomersManager::Customers()) {
        // Walk clears the target before it reports a seat reached, so the customer who has just
        // arrived is already among the standing ones.
        if (customer.IsActive() && customer.panel->MoveTarget == OrderFoodPanel::MOVE_TARGET_NONE) {
            standing.push_back(customer);
        }
    }
    return standing;
}

// From back to front: seat by seat, and a customer who is done behind the one who took the seat.
std::vector<Ref<Node>> NewDrawOrder(const std::vector<Customer>& standing) {
    std::vector<Ref<Node>> order;
    // With seats 0 and 2 taken and a finished customer still standing at seat 2, the order is seat
    // 0, the finished one, then seat 2.
    for (int seat = 0; seat < kSortedSeats; ++seat) {
        const Customer* done = FindIf(standing, [&](const Customer& customer) {
            return customer.panel->CusPosIndexSorting == seat && customer.panel->CusPosIndex() == -1;
        });
        const Customer* seated =
            FindIf(standing, [&](const Customer& customer) { return customer.panel->CusPosIndex() == seat; });
        if (done) order.push_back(done->go);
        if (seated) order.push_back(seated->go);
    }
    return order;
}

// From back to front, the first seat last. An empty seat has an empty entry.
std::vector<Ref<Node>> OldDrawOrder(const std::vector<Customer>& standing) {
    std::vector<Ref<Node>> order(kSortedSeats);
    for (const Customer& customer : standing) {
        const int sorting = customer.panel->CusPosIndexSorting;
        if (customer.panel->CusPosIndex() == 0) {
            order.back() = customer.go;
        } else if (sorting > 0 && sorting < kSortedSeats) {
            // Sorting values 1, 2 and 3 go to entries 2, 1 and 0, while seat 0 has the last entry,
            // in front of all others.
            order[kSortedSeats - 1 - sorting] = customer.go;
        }
    }
    return order;
}

// Standing customers go to the end of the children, so that walking ones pass behind them.
void RefreshDrawOrder() {
    const std::vector<Customer> standing = StandingCustomers();
    const std::vector<Ref<Node>> order =
        ConfigsManager::Instance()->IsNewCustomerOrder() ? NewDrawOrder(standing) : OldDrawOrder(standing);
    // The entries fill the last indexes: with 6 loaded customers and 4 entries they take 2 to 5.
    // An empty entry leaves its index to whoever is there.
    const int first = Count(CustomersManager::Customers()) - Count(order);
    for (int i = 0; i < Count(order); ++i) {
        if (order[i]) order[i]->SetSiblingIndex(first + i);
    }
}

}  // namespace

void CustomersManager::Update() {
    if (!GameplayManager::LevelStarted) return;
    if (GameplayManager::IsPausedOrStoppedAllMotions != Vostrel::BOOL_EXTRA::FALSE) return;

    // A copy, because the last customer to walk off ends the level, which may unload them all.
    const OrderedMap<std::string, Customer> customers = customers_s;
    for (const auto& [name, customer] : customers) {
        // The copied entries refer to the same nodes, so a customer switched off earlier in this
        // loop is noticed here.
        if (!customer.IsActive()) continue;
        UpdateMood(name, customer);
        Walk(name, customer);
    }
}

void CustomersManager::UpdateMood(const std::string& cus, const Customer& customer) const {
    OrderFoodPanel& panel = *customer.panel;
    // Waiting for the current animation to end makes the counters below count loops rather than
    // frames.
    if (!panel.AllowUpdateAnim || !customer.spine->IsComplete() || panel.IsCompleted()) return;

    const CustomerAnimationState& animations = AnimationsOf(cus);
    // With idleTimesToHappy at 3, loops 1 and 2 show the usual animation and loop 3 the brighter
    // one: happy instead of idle, or idle instead of sad. An angry customer never brightens up.
    // The value must not be 0, as it is a divisor.
    const auto brightensUp = [this](int& loops) { return ++loops % idleTimesToHappy == 0; };
    switch (panel.AnimationCurrentTimeBar()) {
        case CUSTOMER_STATE::ANGRY:
            customer.spine->Play(animations.angry, true);
            break;
        case CUSTOMER_STATE::SAD:
            customer.spine->Play(brightensUp(panel.SadCount) ? animations.idle : animations.sad, true);
            break;
        default:
            customer.spine->Play(brightensUp(panel.IdleCount) ? animations.happy : animations.idle, true);
    }
}

void CustomersManager::Walk(const std::string& cus, const Customer& customer) {
    // A reference, so that clearing the target below changes the panel itself.
    float& target = customer.panel->MoveTarget;
    if (target == OrderFoodPanel::MOVE_TARGET_NONE) return;

    const Vec2 place = customer.go->LocalPosition();
    // At a speed of 400 the way from 1300 to a seat at 200 takes 2.75 seconds. The step stops at
    // the target instead of passing it, which is what lets the exact comparison below succeed.
    const float x = MoveTowards(place.x, target, moveSpeed * Clock::DeltaTime());
    customer.go->SetLocalPosition({x, place.y});
    if (x != target) return;

    target = OrderFoodPanel::MOVE_TARGET_NONE;
    // Only the position tells leaving from arriving, so no seat may lie at exactly 1300 or -1300.
    if (std::abs(x) != HIDE_POSITION_X) return OnReachedSeat(cus, customer);
    customer.go->SetActive(false);
    // Checked after switching this customer off, so that ActiveCount no longer includes them and
    // the last one out ends the level.
    if (RemainOrdersCount() <= 0 && ActiveCount() == 0) GameplayManager::Instance()->OnOutOfCustomers();
}

void CustomersManager::OnReachedSeat(const std::string& cus, const Customer& customer) {
    OnReachedIdle(cus, true);
    customer.panel->SetIsActiveBubble(true);
    if (!GameplayManager::IsEndless) APIManager::Instance()->PlaySound(TypeAudio::NewCusOrder);
    RefreshDrawOrder();
}

void CustomersManager::OnReachedIdle(const std::string& cus, bool callSound) {
    const Customer& customer = Get(cus);
    SwitchMood(cus, customer, AnimationsOf(cus).GetIdleSwitching());
    if (callSound && customer.IsActive()) APIManager::Instance()->PlaySoundcus(cus, CustomerSound::greeting);
}

void CustomersManager::OnReachedSad(const std::string& cus) {
    SwitchMood(cus, Get(cus), AnimationsOf(cus).GetSadSwitching());
}

void CustomersManager::OnReachedAngry(const std::string& cus) {
    const Customer& customer = Get(cus);
    SwitchMood(cus, customer, AnimationsOf(cus).GetAngrySwitching());
    if (customer.IsActive()) APIManager::Instance()->PlaySoundcus(cus, CustomerSound::angry);
}

void CustomersManager::OnCompletedServeItem(const std::string& cus) {
    // Played directly rather than through SwitchMood, which then leaves this animation alone for
    // as long as it is the current one.
    Get(cus).spine->Play(AnimationsOf(cus).happy, true);
}

}  // namespace Gameplay
