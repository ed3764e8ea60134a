/*
 * Checks how posts reach observers that are registered under a name, and what happens when
 * observers die or change during a post. Handlers append to one string, so its text shows both who
 * was called and in which order.
 */
#include "foundation/events/notification_center.h"

#include "harness/engine_test.h"

namespace {

TEST(NotificationCenter, CallsEachLivingObserversFirstHandler) {
    NotificationCenter bus;
    const Ref<Node> plain = Node::Create("plain");
    const Ref<Node> curious = Node::Create("curious");
    std::string heard;
    bus.AddObserver(plain, "news", [&] { heard += "first "; });
    bus.AddObserver(plain, "news", [&] { heard += "second "; });
    bus.AddObserver(curious, "news", [&](NotificationCenter::Args& args) { heard += args.at(0).AsString(); });
    bus.PostNotification("other");
    // The second handler of `plain` stays silent, and once its node is destroyed only `curious`
    // hears the post: "first ", then 4, then 6.
    bus.PostNotification("news", {4});
    DestroyNow(plain);
    bus.PostNotification("news", {6});
    EXPECT_EQ(heard, "first 46");

    bus.RemoveObserver(curious, "news");
    EXPECT_FALSE(WasLogged("No need to remove"));
    bus.RemoveObserver(curious, "news");
    EXPECT_TRUE(WasLogged("No need to remove"));
}

TEST(NotificationCenter, AHandlerMayChangeTheObserversOfThePostedName) {
    NotificationCenter bus;
    Object a, b, c, d;
    std::string heard;
    // Changes made during a post count at once for removals but not for additions: b is skipped, c
    // still runs, and d is first heard in the second post.
    bus.AddObserver(a, "news", [&] {
        heard += 'a';
        bus.RemoveObserver(a, "news");
        bus.RemoveObserver(b, "news");
        bus.AddObserver(d, "news", [&] { heard += 'd'; });
    });
    bus.AddObserver(b, "news", [&] { heard += 'b'; });
    bus.AddObserver(c, "news", [&] { heard += 'c'; });
    bus.PostNotification("news");
    EXPECT_EQ(heard, "ac");
    bus.PostNotification("news");
    EXPECT_EQ(heard, "accd");
}

}  // namespace
