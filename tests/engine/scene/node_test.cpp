/*
 * Builds nodes and components by hand, lets time pass with RunFrames or RunFor, then checks hooks,
 * clones, positions, routines and scene loads. HookProbe appends its lifecycle hooks to one shared
 * string, while PhaseProbe keeps a record of its own for the phases within a frame. Much rests on
 * what happens at once and what waits: SetActive runs its hooks inside the call, but Start and the
 * end of a destroyed object come with a later frame. The order of calls and frames in a test is
 * therefore part of what it checks.
 */
#include "engine/core/fresh_start.h"
#include "engine/scene/lifecycle.h"
#include "harness/engine_test.h"

namespace {

// Each HookProbe appends here, so the text gives the order of hooks across probes but not which
// probe wrote them. A test with several probes has to clear it before the part it wants to read.
std::string hooks;
const FreshStart::Keep atLaunch{hooks};

class HookProbe : public Component {
    COMPONENT(HookProbe, Component);

    Ref<Node> target;
    std::vector<Ref<HookProbe>> others;
    int steps = 0;

    // Counts before it waits, so steps is 1 as soon as the routine is started and then grows by
    // one for each wait that ends.
    Routine Step(Wait wait) {
        while (true) {
            ++steps;
            co_await wait;
        }
    }

protected:
    void Awake() override { hooks += "awake "; }
    void OnEnable() override { hooks += "enable "; }
    void Start() override { hooks += "start "; }
    void OnDisable() override { hooks += "disable "; }
    void OnDestroy() override { hooks += "destroy "; }
};
// Both are Optional, so a template may hold a HookProbe without naming a target or others, as the
// scene test below does.
COMPONENT_FIELDS(HookProbe, Optional(target), Optional(others));

Ref<HookProbe> AddProbe(Ref<Node> parent = nullptr) {
    return Node::Create("probe", parent)->AddComponent<HookProbe>();
}

TEST(NodeTest, HooksFollowTheStateInTheTree) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent the probe gets no hook, not even Awake, although it counts as
    // active itself.
    const Ref<HookProbe> probe = AddProbe(parent);
    RunFrames(1);
    EXPECT_EQ(hooks, "");
    EXPECT_TRUE(probe->IsActiveSelf());
    EXPECT_FALSE(probe->node().IsActiveInTree());

    parent->SetActive(true);
    // Setting the state that a node already has must not add a second "enable" to the text.
    parent->SetActive(true);
    EXPECT_EQ(hooks, "awake enable ");
    // Two frames, yet one "start" in the text: Start does not repeat on the second frame.
    RunFrames(2);
    probe->SetActive(false);
    probe->SetActive(true);
    Destroy(parent);
    // Destroy takes effect in the frame that follows. Until then the ref is still true and the
    // disable and destroy hooks have not run.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_EQ(hooks, "awake enable start disable enable disable destroy ");
    EXPECT_FALSE(probe);
}

// A second base lies at an offset within the object, which every lookup must give back as the cast would.
struct Tapped {
    virtual ~Tapped() = default;
    int taps = 0;
};

class Counter : public Component {
    COMPONENT(Counter, Component);
};
COMPONENT_FIELDS(Counter);

class TappedCounter : public Counter, public Tapped {
    COMPONENT(TappedCounter, Counter);
};
COMPONENT_FIELDS(TappedCounter);

TEST(NodeTest, ComponentsAreFoundByEveryClassThatTheyAreAndNoOther) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Counter> plain = Node::Create("plain", parent)->AddComponent<Counter>();
    const Ref<TappedCounter> tapped = Node::Create("tapped", parent)->AddComponent<TappedCounter>();
    // Asked more than once, so that an answer kept from an earlier lookup, a null one included,
    // would have to be as right as a fresh one.
    for (int lookup = 0; lookup < 3; ++lookup) {
        EXPECT_EQ(plain->node().FindComponent<Counter>(), plain.Get());
        EXPECT_EQ(plain->node().FindComponent<TappedCounter>(), nullptr);
        EXPECT_EQ(plain->node().FindComponent<Tapped>(), nullptr);
        EXPECT_EQ(tapped->node().FindComponent<Counter>(), tapped.Get());
        EXPECT_EQ(tapped->node().FindComponent<TappedCounter>(), tapped.Get());
        EXPECT_EQ(tapped->node().FindComponent<Tapped>(), static_cast<Tapped*>(tapped.Get()));
        EXPECT_EQ(parent->GetComponentsInChildren<Counter>().size(), 2u);
        EXPECT_EQ(parent->GetComponentsInChildren<TappedCounter>().size(), 1u);
    }
    // Makes sure the two addresses really differ. With the Tapped part at offset zero, a lookup
    // that failed to adjust the pointer would still pass the checks above.
    EXPECT_NE(static_cast<void*>(static_cast<Tapped*>(tapped.Get())), static_cast<void*>(tapped.Get()));
}

TEST(NodeTest, CloneRemapsOnlyReferencesInsideIt) {
    const Ref<HookProbe> outside = AddProbe();
    const Ref<HookProbe> original = AddProbe();
    const Ref<HookProbe> child = AddProbe(original->node());
    original->target = child->node();
    // One link into the cloned tree and one out of it, in the same vector: the first must move to
    // the copy's child, the second must stay as it is.
    original->others = {child, outside};

    const Ref<HookProbe> copy = Instantiate(original);
    EXPECT_EQ(copy->target, copy->node().Child(0));
    EXPECT_EQ(copy->others[0], copy->target->GetComponent<HookProbe>());
    EXPECT_EQ(copy->others[1], outside);
}

// Enough nodes that many of the originals' places collide in the table of copies: each link still finds its own copy.
TEST(NodeTest, CloneOfALargeTreeRemapsEveryLink) {
    const Ref<HookProbe> outside = AddProbe();
    const Ref<HookProbe> root = AddProbe();
    std::vector<Ref<HookProbe>> probes;
    // Chains of three hang from the root: probe 0 under the root, 1 under 0, 2 under 1, then 3
    // under the root again. That gives both a wide root and nested nodes.
    for (int i = 0; i < 600; ++i)
        probes.push_back(AddProbe(i % 3 && !probes.empty() ? probes.back()->node() : root->node()));
    // 7 and 13 share no factor with 600, so each probe is the target of exactly one other and
    // stands first in exactly one others. The links run both ways through the tree: probe 0
    // targets 3, while probe 599 targets 4196 % 600 = 596. A link may thus point to a node copied
    // earlier or later than its holder.
    for (std::size_t i = 0; i < probes.size(); ++i) {
        probes[i]->target = probes[(i * 7 + 3) % probes.size()]->node();
        probes[i]->others = {probes[(i * 13) % probes.size()], outside};
    }

    // Both walked in the order of the tree, so that a copy and its original share an index.
    const std::vector<Ref<HookProbe>> originals = root->node().GetComponentsInChildren<HookProbe>();
    const Ref<Node> copy = Instantiate(root->node());
    const std::vector<Ref<HookProbe>> copies = copy->GetComponentsInChildren<HookProbe>();
    // The loops below index both vectors with the same i, so a difference in length has to end the
    // test here.
    ASSERT_EQ(copies.size(), originals.size());
    std::unordered_map<const Node*, std::size_t> originalIndex;
    std::unordered_map<const Node*, std::size_t> copyIndex;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        originalIndex[&originals[i]->node()] = i;
        copyIndex[&copies[i]->node()] = i;
    }
    // Starts at 1 because the root comes first in the tree and was given no links: others[0] on it
    // would read past the end of an empty vector.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        // operator[] would quietly insert index 0 for an unknown node, such as an original that a
        // link still points to. Asking first turns that into a clear failure.
        ASSERT_TRUE(copyIndex.contains(copies[i]->target.Get()));
        EXPECT_EQ(copyIndex[copies[i]->target.Get()], originalIndex[originals[i]->target.Get()]);
        EXPECT_EQ(copyIndex[&copies[i]->others[0]->node()], originalIndex[&originals[i]->others[0]->node()]);
        EXPECT_EQ(copies[i]->others[1], outside);
    }
    // The probes' hooks write to what the next test reads.
    Destroy(copy);
    Destroy(root->node());
    Destroy(outside->node());
    // The destroy hooks are written during this frame, so clearing the string any earlier would
    // leave their text behind.
    RunFrames(1);
    hooks.clear();
}

// A class that names no type of its own is copied as its base.
class UntypedCounter : public TappedCounter {};

// Plain fields next to each other are copied as one run of bytes: what lies between listed fields is not copied.
class PlainFields : public Component {
    COMPONENT(PlainFields, Component);

    int count = 0;
    float share = 0;
    bool shown = false;
    // Left out of the field list although both its neighbours are in it. The copy must show the
    // default 7, not the original's 99, which a copy of the bytes from count to tapped would bring
    // along.
    int setByCode = 7;
    bool tapped = false;
    std::string label;
    double weight = 0;
    Ref<Counter> counter;
    Ref<TappedCounter> tappedCounter;
    Ref<UntypedCounter> untypedCounter;
};
COMPONENT_FIELDS(PlainFields, count, share, shown, tapped, label, weight, Optional(counter), Optional(tappedCounter),
                 Optional(untypedCounter));

TEST(NodeTest, CloneCopiesListedFieldsOnlyAndLinksByTheCopysClass) {
    const Ref<PlainFields> original = Node::Create("plain")->AddComponent<PlainFields>();
    const Ref<Node> child = Node::Create("child", original->node());
    const Ref<UntypedCounter> untyped = child->AddComponent<UntypedCounter>();
    original->count = 3;
    original->share = 0.25f;
    original->shown = true;
    original->setByCode = 99;
    original->tapped = true;
    // Text of this length lies outside the string object, so copying the object's bytes would
    // leave two strings owning one buffer.
    original->label = "a label too long to be kept within the string";
    original->weight = 2.5;
    // Three refs of different classes to one and the same component. What differs after the clone
    // is whether the copied component still fits the class of the ref.
    original->counter = untyped.Get();
    original->tappedCounter = untyped.Get();
    original->untypedCounter = untyped;

    const Ref<PlainFields> copy = Instantiate(original);
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->share, 0.25f);
    EXPECT_TRUE(copy->shown);
    EXPECT_EQ(copy->setByCode, 7);
    EXPECT_TRUE(copy->tapped);
    EXPECT_EQ(copy->label, original->label);
    EXPECT_EQ(copy->weight, 2.5);
    // The copy of the untyped counter is a plain tapped counter: a link of its base's class follows it, and one of its
    // own class, which the copy is not, stays with the original.
    const Ref<TappedCounter> copied = copy->node().Child(0)->GetComponent<TappedCounter>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(dynamic_cast<UntypedCounter*>(copied.Get()), nullptr);
    EXPECT_EQ(copy->counter.Get(), copied.Get());
    EXPECT_EQ(copy->tappedCounter.Get(), copied.Get());
    EXPECT_EQ(copy->untypedCounter, untyped);
}

TEST(NodeTest, InactiveCloneWaitsUntilShownAndRemovedComponentsStop) {
    const Ref<HookProbe> original = AddProbe();
    original->SetActive(false);
    // Drops what the original wrote while it was set up, so that the text below comes from the
    // copy.
    hooks.clear();
    const Ref<HookProbe> copy = Instantiate(original);
    RunFrames(1);
    EXPECT_EQ(hooks, "");

    // A clone of an inactive node is itself inactive and has not even had Awake. Showing it runs
    // the full sequence from the beginning.
    copy->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(hooks, "awake enable start ");
    DestroyComponent(copy);
    // A removed component, like a destroyed node, lives on until the next frame.
    EXPECT_TRUE(copy);
    RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(hooks, "awake enable start disable destroy ");
}

TEST(NodeTest, SiblingIndexCountsInactiveChildrenAndClamps) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> a = Node::Create("a", parent), b = Node::Create("b", parent), c = Node::Create("c", parent);
    b->SetActive(false);
    // The inactive b still holds its place, so c has index 2. The order then goes from a b c to c
    // a b, as -5 becomes 0, back to a b c, as 99 becomes the last index, and at the end to b a c.
    EXPECT_EQ(c->SiblingIndex(), 2);
    c->SetSiblingIndex(-5);
    EXPECT_EQ(parent->Child(0), c);
    c->SetSiblingIndex(99);
    EXPECT_EQ(c->SiblingIndex(), 2);
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent->Child(0), b);
    EXPECT_EQ(b->SiblingIndex(), 0);
}

TEST(NodeTest, AnchorsOffsetsAndPositionsAgree) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetSize({400, 200});
    parent->SetLocalScale({-2, 2});
    const Ref<Node> child = Node::Create("child", parent);
    // The anchors span the parent's top edge, from x -200 to 200 at y 100 in its local space. The
    // offsets put the left edge at -200 + 10 = -190, the right at 200 - 30 = 170, the bottom at
    // 100 - 50 = 50 and the top at 100 - 20 = 80, which makes the size 360 by 30.
    child->SetAnchors({0, 1}, {1, 1});
    child->SetPivot({0, 1});
    child->SetOffsets({10, -50}, {-30, -20});

    EXPECT_EQ(child->Size(), (Vec2{360, 30}));
    // The pivot is the top left corner, (-190, 80), and is measured here from the anchor point
    // (-200, 100). Position also applies the parent's scale of (-2, 2), so the x changes sign.
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{10, -20}));
    EXPECT_EQ(child->LocalPosition(), (Vec2{-190, 80}));
    EXPECT_EQ(child->Position(), (Vec2{380, 160}));

    // The parent's origin is (0, 0) in both spaces, so the pivot lands there, and seen from the
    // anchor point (-200, 100) that is (200, -100).
    child->SetPosition({0, 0});
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{200, -100}));
}

TEST(RoutineTest, WaitsFollowTheirClocks) {
    const Ref<HookProbe> scaled = AddProbe(), real = AddProbe(), instant = AddProbe();
    Clock::SetTimeScale(0.5f);
    scaled->StartRoutine(scaled->Step(WaitSeconds(1)));
    real->StartRoutine(real->Step(WaitRealSeconds(1)));
    instant->StartRoutine(instant->Step(WaitSeconds(0)));
    // A wait of zero seconds still takes a frame: one step at the start and one in each of the
    // three frames.
    RunFrames(3);
    EXPECT_EQ(instant->steps, 4);
    // At half speed one scaled second lasts two real ones, so the scaled waits end at about 2 and
    // 4 seconds and the real ones at 1, 2, 3 and 4. The extra 0.1 leaves room for waits that end a
    // little late, on a frame.
    RunFor(4.1f);
    EXPECT_EQ(scaled->steps, 3);
    EXPECT_EQ(real->steps, 5);
}

TEST(RoutineTest, DeactivationEndsRoutinesForGoodButNotScheduledCalls) {
    const Ref<HookProbe> probe = AddProbe();
    int calls = 0;
    const RoutineHandle routine = probe->StartRoutine(probe->Step(NextFrame()));
    // Due at 0.5, 1.5 and 2.5 seconds. The first call falls while the probe is inactive, the
    // second once it is active again, and the cancel at 2 seconds comes before the third.
    probe->InvokeRepeating("count", 0.5f, 1, [&] { ++calls; });
    probe->SetActive(false);
    RunFor(1);
    probe->SetActive(true);
    RunFor(1);
    probe->CancelInvoke("count");
    RunFor(2);
    // Activating the probe again did not resume the routine, so steps stays at the 1 it had before
    // the first wait.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(probe->steps, 1);
    EXPECT_EQ(calls, 2);
}

TEST(RoutineTest, ACallByNameRunsOnceUnlessCancelledOrItsOwnerIsGone) {
    const Ref<HookProbe> probe = AddProbe(), doomed = AddProbe();
    std::string calls;
    probe->Invoke("serve", 1, [&] { calls += "serve "; });
    probe->Invoke("skip", 1, [&] { calls += "skip "; });
    doomed->Invoke("late", 1, [&] { calls += "late "; });
    probe->CancelInvoke("skip");
    Destroy(doomed->node());
    // Stops just short of the one second that the calls are due, to show that "serve" is pending
    // and has not run early.
    RunFor(0.9f);
    EXPECT_TRUE(probe->IsInvoking("serve"));
    EXPECT_EQ(calls, "");
    RunFor(3);
    EXPECT_FALSE(probe->IsInvoking("serve"));
    EXPECT_EQ(calls, "serve ");
}

class PhaseProbe : public Component {
    COMPONENT(PhaseProbe, Component);

public:
    std::string seen;
    int fixedSteps = 0;

    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        seen += "end ";
    }
    // Counts after the wait, unlike HookProbe::Step, so the number is that of fixed steps that
    // have passed.
    Routine CountFixedSteps() {
        while (true) {
            co_await NextFixedStep();
            ++fixedSteps;
        }
    }

protected:
    void LateUpdate() override { seen += "late "; }
    void OnApplicationFocus(bool hasFocus) override { seen += hasFocus ? "focus " : "blur "; }
    void OnApplicationPause(bool paused) override { seen += paused ? "pause " : "resume "; }
};
COMPONENT_FIELDS(PhaseProbe);

TEST(RoutineTest, EndOfFrameFollowsLateUpdateAndFixedStepsFollowGameTime) {
    const Ref<PhaseProbe> probe = Node::Create("probe")->AddComponent<PhaseProbe>();
    const Ref<PhaseProbe> hidden = Node::Create("hidden")->AddComponent<PhaseProbe>();
    hidden->SetActive(false);
    RunFrames(1);
    // The frame above already wrote "late "; without this the order within the next frame could
    // not be read alone.
    probe->seen.clear();
    probe->StartRoutine(probe->AtEndOfFrame());
    probe->StartRoutine(probe->CountFixedSteps());
    RunFrames(1);
    EXPECT_EQ(probe->seen, "late end ");

    // The frame just run may have held a fixed step of its own, so the count is taken as a
    // difference. One step either way depends on where the second begins and ends between steps.
    const int before = probe->fixedSteps;
    RunFor(1);
    EXPECT_NEAR(probe->fixedSteps - before, 1 / Clock::kFixedDeltaTime, 1);

    probe->seen.clear();
    Lifecycle::SetFocus(false);
    // Repeats the state already set, which must give no second "blur". The hidden probe hears none
    // of these calls.
    Lifecycle::SetFocus(false);
    Lifecycle::SetPaused(true);
    Lifecycle::SetPaused(false);
    Lifecycle::SetFocus(true);
    EXPECT_EQ(probe->seen, "blur pause resume focus ");
    EXPECT_EQ(hidden->seen, "");
}

Routine FailLater() {
    co_await NextFrame();
    throw Error("inner");
}

// The shared pointer is taken by value, so the routine's frame holds its own share of the string
// for as long as it runs.
Routine CatchThenFail(std::shared_ptr<std::string> caught) {
    try {
        co_await FailLater();
    } catch (const Error& error) {
        *caught = error.what();
    }
    throw Error("outer");
}

TEST(RoutineTest, ExceptionsPassThroughNestedRoutinesToTheBoundary) {
    // Nobody awaits the outer routine, so its exception is logged where routines are run instead
    // of leaving RunFrames. It has to be announced before that happens.
    ExpectLoggedException("outer");
    const auto caught = std::make_shared<std::string>();
    const RoutineHandle routine = Routines::Start(nullptr, CatchThenFail(caught));
    // One frame is enough for the whole chain: the wait ends, "inner" is thrown and caught by the
    // awaiting routine, and that one throws "outer".
    RunFrames(1);
    EXPECT_EQ(*caught, "inner");
    EXPECT_FALSE(routine.IsRunning());
}

TEST(ScenesTest, HeldSceneRunsNothingAndOnlyPersistentRootsSurvive) {
    Templates::Define("Scenes/Next", R"(<Node><HookProbe name="arrived"/></Node>)");
    const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost"), child = Node::Create("child", lost);
    Scenes::Persist(*kept);
    // Persisting a node that is not a root does not save it: child goes with its parent, lost.
    Scenes::Persist(*child);

    const Shared<SceneLoad> load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    RunFrames(5);
    // While activation is withheld, progress stops at 0.9 and the new scene's probe has not even
    // had Awake.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(hooks, "");

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_TRUE(kept && Scenes::FindNode("arrived"));
    EXPECT_FALSE(lost || child);
}

}  // namespace
