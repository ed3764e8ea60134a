#include "support/engine_test.h"

namespace {

struct Counter : Object {
    explicit Counter(bool* freed = nullptr) : freed(freed) {}
    ~Counter() override {
        if (freed) *freed = true;
    }
    void Add(int amount) { total += amount; }
    void Double(int) { total *= 2; }

    int total = 0;
    bool* freed;
};

TEST(ObjectTest, BoundCallbackKeepsTheMemoryUntilItIsDropped) {
    bool freed = false;
    Shared<Counter> counter = Make<Counter>(&freed);
    const Ref<Counter> watch = counter;
    Callback<int> callback = counter->Bind(&Counter::Add);

    counter = nullptr;
    callback(3);
    EXPECT_EQ(watch->total, 3);

    callback = nullptr;
    EXPECT_TRUE(freed);
    EXPECT_FALSE(watch);
    EXPECT_THROW(watch->Add(1), Error);
}

// Lifelines are reused once nothing watches them: a watched one must never be handed to a new object, nor a freed one
// twice.
TEST(ObjectTest, AReferenceToAGoneObjectStaysEmptyWhileManyAreMadeAndGo) {
    std::vector<Ref<Counter>> gone;
    for (int i = 0; i < 3000; ++i) gone.emplace_back(Make<Counter>().Get());
    std::vector<Shared<Counter>> alive;
    for (int i = 0; i < 3000; ++i) alive.push_back(Make<Counter>());
    std::vector<Ref<Counter>> watching(alive.begin(), alive.end());
    for (const Ref<Counter>& each : gone) EXPECT_FALSE(each);
    for (std::size_t i = 0; i < alive.size(); i += 2) alive[i] = nullptr;
    for (int i = 0; i < 2000; ++i) alive.push_back(Make<Counter>());
    for (std::size_t i = 0; i < watching.size(); ++i) EXPECT_EQ(bool(watching[i]), i % 2 == 1) << i;
    for (const Ref<Counter>& each : gone) EXPECT_FALSE(each);
}

TEST(ObjectTest, CallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Action action;
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(EventTest, KeepsOrderAndDuplicatesAndRemovesTheLastMatch) {
    Counter counter, other;
    Event<int> event;
    event.Add(&counter, &Counter::Add);
    event.Add(&counter, &Counter::Double);
    event.Add(&counter, &Counter::Add);
    event.Raise(1);
    EXPECT_EQ(counter.total, 3);

    event.Remove(&other, &Counter::Add);
    event.Remove(&counter, &Counter::Add);
    event.Raise(1);
    EXPECT_EQ(counter.total, 8);
}

TEST(EventTest, RaisesOverASnapshotAndSurvivesAThrowingListener) {
    ExpectLoggedException("broken");
    std::string calls;
    Event<> event;
    event.Add([&] {
        event.Clear();
        event.Add([&] { calls += "new"; });
        throw Error("broken");
    });
    event.Add([&] { calls += "old"; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "oldnew");
}

TEST(EventTest, ListenerEndsWithItsOwner) {
    int calls = 0;
    Event<> event;
    const Ref<Node> owner = Node::Create("owner");
    event.Add(owner, [&] { ++calls; });
    Destroy(owner);
    event.Raise();
    RunFrames(1);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
