/*
 * Checks which instance survives when a singleton is created twice, destroyed or taken through a
 * scene change, for three singleton bases, and the text that exceptions carry. Nodes are built
 * from XML templates, so components start up with their names and fields set. The tests then read
 * Instance or a weak reference to see who is left.
 */
#include "foundation/diagnostics/exception_man.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/singletons/singleton.h"
#include "foundation/singletons/tools_singleton.h"
#include "harness/engine_test.h"

namespace {

class SampleScreen : public Singleton<SampleScreen> {
    COMPONENT(SampleScreen, Singleton<SampleScreen>);
};
COMPONENT_FIELDS(SampleScreen);

class SampleTool : public Qavi::Tools::Singleton<SampleTool> {
    COMPONENT(SampleTool, Qavi::Tools::Singleton<SampleTool>);
};
COMPONENT_FIELDS(SampleTool);

// The XML serves as its own template key, so different texts do not overwrite each other.
Ref<Node> Build(const std::string& xml) {
    Templates::Define(xml, xml);
    return Templates::Instantiate(xml);
}

void ChangeScene() {
    Templates::Define("Scenes/Blank", "<Node/>");
    Scenes::Load("Blank");
    RunFrames(2);
}

TEST(SingletonPersistent, TheFirstOutlivesScenesAndADuplicateIsDestroyed) {
    try {
        MonoManager::CheckInit();
        ADD_FAILURE() << "no exception";
    } catch (const Error& missing) {
        EXPECT_STREQ(missing.what(), "[LIVE]\n\nNot instance found at type: Vostrel.MonoManager");
    }
    // Both are root nodes. The first keeps the instance and moves on to the next scene, while the
    // second is logged and is gone after the change.
    const Ref<Node> first = Build(R"(<MonoManager name="one"/>)");
    const Ref<Node> second = Build(R"(<MonoManager name="two"/>)");
    EXPECT_TRUE(WasLogged("Duplicate SingletonPersistent Vostrel.MonoManager at go: two. Origin go: one"));
    ChangeScene();
    EXPECT_FALSE(second);
    EXPECT_EQ(MonoManager::Instance()->Name(), "one");

    DestroyNow(first);
    EXPECT_FALSE(MonoManager::IsInstanced());
    // A manager below another node becomes the instance too, but it goes away with its scene,
    // unlike the root node above.
    Build(R"(<Node><MonoManager name="nested"/></Node>)");
    EXPECT_EQ(MonoManager::Instance()->Name(), "nested");
    ChangeScene();
    EXPECT_FALSE(MonoManager::IsInstanced());
}

TEST(Singleton, TheNewestWinsUnlessItIsPersistent) {
    const Ref<Node> older = Build(R"(<SampleScreen name="older"/>)");
    Build(R"(<SampleScreen name="newer"/>)");
    // Destroying the older screen must not clear the instance, which by now belongs to the newer
    // one.
    DestroyNow(older);
    EXPECT_EQ(SampleScreen::Instance()->Name(), "newer");
    ChangeScene();
    EXPECT_FALSE(SampleScreen::Instance());

    // With the persistence field set the rule turns round: the first is kept across scenes and the
    // later one is destroyed.
    Build(R"(<SampleScreen name="kept" IsPersistence="true"/>)");
    const Ref<Node> late = Build(R"(<SampleScreen name="late" IsPersistence="true"/>)");
    ChangeScene();
    EXPECT_FALSE(late);
    EXPECT_EQ(SampleScreen::Instance()->Name(), "kept");
}

TEST(ToolsSingleton, ASecondDestroysItself) {
    Build(R"(<SampleTool name="first"/>)");
    const Ref<Node> second = Build(R"(<SampleTool name="second"/>)");
    // The duplicate is looked for only after frames have run, which gives its destruction time to
    // take effect.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(SampleTool::Instance()->Name(), "first");
}

TEST(ExceptionMan, JoinsItsItemsIntoOneShape) {
    // A null item is written as the word null, whereas an empty text leaves an empty place between
    // the bars, as in the last case below.
    EXPECT_STREQ(ExceptionMan::GetException("a", nullptr, 3).what(), "[LIVE]\n\na | null | 3");
    EXPECT_STREQ(ExceptionMan::GetException().what(), "[LIVE]\n\n(Empty log)");
    EXPECT_STREQ(ExceptionMan::GetException_File("x.json", {"bad row"}).what(), "[LIVE]\n\nbad row\nPath: x.json");
    EXPECT_STREQ(ExceptionMan::GetException_DeseriError("x.json", "cut").what(),
                 "[LIVE]\n\nDeseri fail: cut |  | x.json");
}

}  // namespace
