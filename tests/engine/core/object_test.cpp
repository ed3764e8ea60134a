/*
 * Checks object lifetime, pooled memory, callbacks and events. Shared owns an object, while Ref
 * watches it and turns empty once it is gone; a bound Callback keeps its object alive too. Raise
 * calls the listeners that were there when it began, in the order they were added. The memory
 * tests make and free many objects in turn, so that wrong reuse shows as a Ref that comes back to
 * life or as overwritten bytes.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "harness/engine_test.h"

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

    // The callback is now the last owner, so the object lives until that is dropped.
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
    // The temporary Shared ends with the statement, which leaves the stored Ref empty.
    for (int i = 0; i < 3000; ++i) gone.emplace_back(Make<Counter>().Get());
    std::vector<Shared<Counter>> alive;
    for (int i = 0; i < 3000; ++i) alive.push_back(Make<Counter>());
    std::vector<Ref<Counter>> watching(alive.begin(), alive.end());
    for (const Ref<Counter>& each : gone) EXPECT_FALSE(each);
    // Objects at even places go while they are watched; the 2000 made next must not bring their
    // Refs back.
    for (std::size_t i = 0; i < alive.size(); i += 2) alive[i] = nullptr;
    for (int i = 0; i < 2000; ++i) alive.push_back(Make<Counter>());
    for (std::size_t i = 0; i < watching.size(); ++i) EXPECT_EQ(bool(watching[i]), i % 2 == 1) << i;
    for (const Ref<Counter>& each : gone) EXPECT_FALSE(each);
}

struct Marked : Object {
    virtual bool Intact() const = 0;
};

template <std::size_t Bytes>
struct Sized : Marked {
    // The whole array holds mark, so a write by an object with another mark shows in Intact.
    explicit Sized(unsigned char mark) : mark(mark) { std::memset(bytes, mark, Bytes); }
    bool Intact() const override {
        return std::all_of(std::begin(bytes), std::end(bytes), [&](unsigned char byte) { return byte == mark; });
    }
    unsigned char mark;
    unsigned char bytes[Bytes];
};

// Objects and node lists come from free lists kept for each size, past a kilobyte from the allocator: no memory that
// is in use may be handed out again, whatever the mix of sizes made and freed.
TEST(ObjectTest, PooledMemoryIsNeverHandedOutTwiceAcrossSizes) {
    const std::array<std::function<Shared<Marked>(unsigned char)>, 6> makers{
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<1>>(mark); },
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<40>>(mark); },
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<41>>(mark); },
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<200>>(mark); },
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<1000>>(mark); },
        [](unsigned char mark) -> Shared<Marked> { return Make<Sized<3000>>(mark); },
    };
    std::vector<Shared<Marked>> alive;
    std::vector<std::vector<int, PooledAllocator<int>>> lists;
    for (int i = 0; i < 3000; ++i) {
        alive.push_back(makers[i * 7 % makers.size()](static_cast<unsigned char>(i)));
        lists.emplace_back(i % 300, i);
        if (i % 3 == 0) {
            // At i = 6 this frees entry 3, so older blocks of mixed sizes come back while new ones
            // are being taken.
            alive[i / 2] = nullptr;
            lists[i / 2].clear();
            // clear alone keeps the capacity; this asks for the memory to go back to the
            // allocator.
            lists[i / 2].shrink_to_fit();
        }
    }
    for (std::size_t i = 0; i < alive.size(); ++i) {
        if (alive[i]) EXPECT_TRUE(alive[i]->Intact()) << i;
        for (const int value : lists[i]) ASSERT_EQ(value, static_cast<int>(i));
    }
}

TEST(ObjectTest, AFreedObjectsMemoryGoesToTheNextOfItsSizeOnly) {
    if (!ObjectsArePooled()) GTEST_SKIP() << "the sanitizer's build takes each object from the allocator";
    // The object dies at the end of this statement; its address is kept for comparison and not
    // followed.
    const void* freed = Make<Sized<40>>(1).Get();
    EXPECT_NE(static_cast<const void*>(Make<Sized<200>>(2).Get()), freed);
    // 41 bytes share a pool size with 40, while 200 do not.
    EXPECT_EQ(static_cast<const void*>(Make<Sized<41>>(3).Get()), freed);
}

TEST(ObjectTest, CallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Action action;
    // A text this long lies on the heap, so reading it after the assignment would touch freed
    // memory if the running closure were destroyed. The second call finds action empty and does
    // nothing.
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
    // Without the last Add the sum is (3 + 1) * 2 = 8; had the first one gone instead, it would be
    // 3 * 2 + 1 = 7.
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
    // Still called by the first Raise, though the listener before it has cleared the event and
    // thrown; "new" waits for the second.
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
    // Destroy has not taken effect before the frame runs, so this raise still reaches the
    // listener.
    event.Raise();
    RunFrames(1);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

}  // namespace
