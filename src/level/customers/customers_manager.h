#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/countdowns/call_interval.h"
#include "foundation/singletons/singleton_persistent.h"
#include "foundation/skeletons/spine_controller.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/customers/customer_references.h"
#include "level/customers/order_food_panel.h"

namespace Gameplay {

// One loaded character. It is kept for every later level whose cast names it.
struct Customer {
    Ref<Node> go;
    Shared<OrderFoodPanel> panel;
    Shared<Vostrel::SpineController> spine;

    bool IsActive() const { return go && go->IsActiveSelf(); }
};

// Owns the customers: loads a restaurant's cast, walks it in and out of a level, and hands out the orders.
class CustomersManager : public SingletonPersistent<CustomersManager> {
    COMPONENT(CustomersManager, SingletonPersistent<CustomersManager>);

    // Customers wait and leave this far to either side.
    static constexpr int HIDE_POSITION_X = 1300;

    // --- The cast (customers_manager.cpp) ---

    // Null when an entry is invalid. Throws when there is no cast at all.
    static std::shared_ptr<CustomerItemDataInRest> ReadListCustomerItemData(int restaurant);
    // Answers inside the call; with null when the file is invalid or one of its customers cannot be loaded.
    void LoadCustomers(int restaurant, const Callback<const CustomerItemDataInRest*>& onDone);
    CustomerReferences* GetCurrentCustomerReferences();
    void SetupCustomers(int restaurant, Ref<Node> customersFather);
    Ref<Node> CreateFoodOrderPanel(Ref<Node> customer);
    void ResetFoodOrderPanel(Ref<Node> customer, Ref<Node> panel);
    // Saves the customers from going down with the restaurant's nodes.
    void MoveCusOut();
    // -1 forgets every restaurant.
    void Dispose(int rest = -1);
    // By name, in the order first loaded.
    static const OrderedMap<std::string, Customer>& Customers() { return customers_s; }

    // --- Arriving and leaving (customers_manager_flow.cpp) ---

    void OnSetupLevel();
    void FireAll(bool isNeedMoreCus = false, bool ignoredDelayFirstCus = false);
    void CallOutCustomers(int start, int end);
    void FireAllCustomerToEmptyPos();
    // Brings one customer in, if there is a customer, an order and a seat for it.
    bool Fire();
    void ResetFireCallInterval();
    void OnNextEndlessLevel(bool pre);
    void KillTweenerDelayFirstCus() { tweenDelayFirstCus.Kill(); }

    void OnOrderCompleted(const std::string& cus, bool doneByTutorial = false);
    void OnOrderTimeOver(const std::string& cus) { GoOff(cus, false, false); }
    Customer SetCustomerGoOut(const std::string& cus);
    void GoOff(const std::string& cus, bool happy, bool forceCusGoingOnToGoOff = false);
    void GoOffAllForGameOver(bool happy);
    void OnShutdown();
    void SetTargetNoneAllCus();

    int TotalOrdersCount() const { return Count(orders_s) + Count(orders_miss); }
    // Customers not yet called, and customers not yet done.
    int RemainOrdersCount() const { return TotalOrdersCount() - nextOrderIndex; }
    int RemainCustomersCount() const { return TotalOrdersCount() - customersServedDoneCount; }
    int ActiveCount() const;

    // --- Moods and walking (customers_manager_motion.cpp) ---

    void OnReachedIdle(const std::string& cus, bool callSound);
    void OnReachedSad(const std::string& cus);
    void OnReachedAngry(const std::string& cus);
    void OnCompletedServeItem(const std::string& cus);

    // --- All the bubbles (customers_manager_bubbles.cpp) ---

    std::vector<OrderFoodPanel*> CurrentActiveBubbles() const;
    // The least patient first.
    std::vector<OrderFoodPanel*> CurrentOrderedActiveBubbles() const;
    bool HasBubbleActiveAndNotCompleted() const;
    // Claims the dish from the first open bubble that holds it, and answers with bubble and slot, or with null and -1.
    bool FindPanel(const std::string& dishName, const Callback<OrderFoodPanel*, int>& onResult);
    // Gives the number of bubbles that the booster flies to.
    int ActiveBoost_LollipopOrGroceries(bool isGroceries, bool useByTutorial);
    void ActiveBoost_HappyHour(bool active);
    void FullFillAllOrderBar();
    void ReRunBarActiveCus();
    void InactiveBubbleThatOutOfTime();
    // Collects what unfinished orders have earned so far.
    int GetAndResetCoinAllBubbles(bool flyCoinUpEffect);
    Vec2 GetAnyScaleBubbleValid() const;

    // --- Orders (customers_manager_orders.cpp) ---

    Orders GetOrders();
    // A newly generated list, rearranged to begin with the tutorial's orders; nothing when it lacks one of them.
    std::optional<Orders> CalculateOrdersWhenUseMustStartOrders(Order& lastTried) const;
    void ValidateDB(const Orders& orders) const;
    static std::string LogOrders(const Orders& orders, bool printEditor);
    // Null when the level has no more.
    const Order* GetNextOrder();
    void GainOrdersInEndless();
    void CacheOrderMiss(const Order& order);
    // Lets the orders that customers left without come again.
    void AddOrderMissQueue() { orders_miss = orders_miss_cache; }
    void ClearListOrdersMiss();
    void SetOrderFoodsToPanel(const std::string& cus, const Order& order);

    // Of the orders last taken.
    std::string OrdersLog;
    // The customer whose order ran out of time last.
    static inline Customer customerGoOut;

    // A waiting customer brightens up for one loop in so many.
    int idleTimesToHappy = 3;
    float moveSpeed = 400;

protected:
    void Update() override;

private:
    // Throws for a customer that is not loaded.
    static Customer& Get(const std::string& cus);
    bool LoadCustomer(const std::string& name);

    Orders ChooseOrders() const;

    std::string FindInactiveCustomer() const;
    std::vector<int> FreeSeats() const;
    int ChooseSeat() const;
    void WalkIn(const std::string& cus, int seat, const Order& order);
    void CallNextCustomer(const std::string& leaving);
    void ReportRemaining(bool animate) const;

    void UpdateMood(const std::string& cus, const Customer& customer) const;
    void Walk(const std::string& cus, const Customer& customer);
    void OnReachedSeat(const std::string& cus, const Customer& customer);

    static inline OrderedMap<std::string, Customer> customers_s;
    static inline std::map<int, CustomerReferences> references_s;
    Ref<Node> currentFather;
    int cusNumber = 0;
    int positionsNumber = 0;

    static inline Orders orders_s;
    // The missed orders that are played again, after `orders_s`, and all that were missed so far.
    static inline Orders orders_miss;
    static inline Orders orders_miss_cache;
    static inline int nextOrderIndex = 0;
    static inline const engine::FreshStart::Keep atLaunch{customerGoOut, customers_s,       references_s,  orders_s,
                                                          orders_miss,   orders_miss_cache, nextOrderIndex};

    CallInterval shoppingCallInterval{2, TWEEN_TAG::GAMEPLAY, [this] { return Fire(); }};
    Tween tweenDelayFirstCus;
    int customersLeaveCount = 0;
    // Customers whose order was completed, or who left without it.
    int customersServedDoneCount = 0;
};

}  // namespace Gameplay
