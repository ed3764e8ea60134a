/*
 * Checks the order in which the containers hand items out, and what they do when they run empty,
 * overflow or grow.
 */
#include "foundation/containers/limited_stack.h"
#include "foundation/containers/pool.h"
#include "foundation/containers/priority_queue.h"
#include "foundation/routines/time_to_live.h"
#include "harness/engine_test.h"

namespace {

// The pool is taken by value, so picking here leaves the caller's pool as it was.
std::string PickMany(Pool<std::string> pool, int count) {
    std::string picked;
    while (count-- > 0) picked += pool.Pick() + ",";
    return picked;
}

TEST(Pool, GrowsFromTheOldestBusyItemOrFromEachKindInTurn) {
    const auto clone = [](const std::string& item) { return item + "'"; };
    const std::vector<std::string> items{"a", "b"};
    // With true the third and fourth picks both clone a, the item busy longest; with false the
    // clones follow the originals in turn. Without a clone function an exhausted pool yields an
    // empty item.
    EXPECT_EQ(PickMany({clone, true, items}, 4), "a,b,a',a',");
    EXPECT_EQ(PickMany({clone, false, items}, 4), "a,b,a',b',");
    EXPECT_EQ(PickMany(Pool(items), 3), "a,b,,");
    EXPECT_THROW(Pool(std::vector<std::string>()), Error);
}

TEST(Pool, TheDefaultCloneIsAHiddenUnturnedSiblingWhereTheOriginalStands) {
    const Ref<Node> parent = Node::Create("effects");
    const Ref<TimeToLive> first = Node::Create("spark", parent)->AddComponent<TimeToLive>();
    first->node().SetPosition({5, 7});
    first->node().SetRotation(30);
    Pool<Ref<TimeToLive>> pool(true, {first});
    pool.Pick();
    const Ref<TimeToLive> second = pool.Pick();
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(second->node().Position(), Vec2(5, 7));
    EXPECT_EQ(second->node().Rotation(), 0);
    pool.Return(second);
    pool.ReturnAll();
    // Free items come back in the order of their return: second was returned by itself, before
    // ReturnAll released first.
    EXPECT_TRUE(pool.Pick() == second);
    EXPECT_TRUE(pool.Pick() == first);
}

TEST(LimitedStack, DropsItsOldest) {
    LimitedStack<std::string> stack(3);
    for (const char* item : {"a", "b", "c", "d"}) stack.Push(item);
    EXPECT_EQ(stack.Item(0), "b");
    EXPECT_EQ(stack.Pop(), "d");
    // Index 2 is within the capacity of 3 but above the top after the pop, so it reads as empty;
    // index 3 is outside and throws.
    EXPECT_EQ(stack.Item(2), "");
    EXPECT_THROW(stack.Item(3), Error);
    stack.Clear();
    EXPECT_THROW(stack.Pop(), Error);
}

TEST(PriorityQueue, StaysInOrderAfterRemovals) {
    PriorityQueue<int, int> queue;
    for (int value = 0; value < 100; ++value) queue.Push(value * 7 % 20, value);
    for (int value = 1; value < 100; value += 5) EXPECT_TRUE(queue.Remove(value));
    EXPECT_TRUE(queue.RemoveAtPriority(0));
    EXPECT_FALSE(queue.Contains(40));
    std::vector<int> priorities;
    while (queue.Count() > 0) priorities.push_back(queue.Pop().first);
    // The 100 values spread evenly, five to each priority from 0 to 19. Removing 1, 6, ... 96
    // takes 20, and priority 0 takes its five (0, 20, 40, 60, 80), which leaves 75.
    EXPECT_EQ(Count(priorities), 75);
    EXPECT_TRUE(std::is_sorted(priorities.begin(), priorities.end()));
}

}  // namespace
