/*
 * Defines templates as XML text under a name, builds nodes from them and checks what the fields,
 * parameters and errors came to. Shelf is the component whose listed fields the loader fills, from
 * attributes or from nodes with the same name. Watcher and Spoiler show what becomes of a
 * half-built tree when loading throws.
 */
#include "harness/engine_test.h"

namespace {

class Shelf : public Component {
    COMPONENT(Shelf, Component);

    Ref<Node> label;
    Ref<Node> sale;
    std::vector<Ref<Node>> slots;
    std::vector<int> prices;
    std::string caption;
};
// A Shelf without a label node fails to load, whereas sale and slots may be missing because they
// are Optional. Plain values such as prices and caption may be left out too, as the second shelf
// below does.
COMPONENT_FIELDS(Shelf, label, Optional(sale), Optional(slots), prices, caption);

TEST(TemplatesTest, FieldsBindByNameAndReadTheirAttributes) {
    Templates::Define("shop", R"(
        <Node>
          <Shelf name="first" prices="3 5"> <Node name="slots"><Node/><Node/></Node> <Node name="label"/> </Shelf>
          <Shelf name="second" label="first/slots"> <Node name="sale"/> </Shelf>
        </Node>)");
    const Ref<Node> shop = Templates::Instantiate("shop");
    const Ref<Shelf> first = shop->Find("first")->GetComponent<Shelf>();
    // Without an attribute, a node field takes the node of its own name under the shelf, and the
    // vector slots takes the children of the node called "slots". The second shelf's attribute
    // gives a path instead, which reaches a node outside that shelf.
    EXPECT_EQ(first->label, shop->Find("first/label"));
    EXPECT_FALSE(first->sale);
    EXPECT_EQ(first->slots.size(), 2u);
    EXPECT_EQ(first->prices, (std::vector{3, 5}));
    EXPECT_EQ(shop->Find("second")->GetComponent<Shelf>()->label, shop->Find("first/slots"));
}

TEST(TemplatesTest, ATypeRegisteredAfterTheFirstLookupIsFoundAndATakenNameIsRefused) {
    ASSERT_EQ(ComponentType::Find("Shelf"), &Shelf::kType);
    EXPECT_EQ(ComponentType::Find("NoSuchShelf"), nullptr);
    // They live as long as the index that points at them.
    static const ComponentType late("LateShelf", ComponentType::FactoryOf<Shelf>());
    EXPECT_EQ(ComponentType::Find("LateShelf"), &late);
    static const ComponentType twin("Shelf", nullptr);
    static const ComponentType afterTwin("ShelfAfterTwin", ComponentType::FactoryOf<Shelf>());
    // The clash shows up at the next lookup, not when twin is constructed. It is thrown once:
    // after that "Shelf" still means the first type, and the type registered behind the twin has
    // not been lost.
    EXPECT_THROW(ComponentType::Find("Shelf"), Error);
    EXPECT_EQ(ComponentType::Find("Shelf"), &Shelf::kType);
    EXPECT_EQ(ComponentType::Find("ShelfAfterTwin"), &afterTwin);
}

TEST(TemplatesTest, CopiesTakeParametersChildrenAndOverrides) {
    Templates::Define("kit/Stall", R"(
        <Template goods="bread" banner="">
          <Shelf caption="Fresh $goods" size="10 10">
            <Node name="label"/> <Node name="$banner" if="$banner"/> <Node name="counter" slot="true"/>
          </Shelf>
        </Template>)");
    Templates::Define("market", R"(
        <Stall goods="fish" size="30 20"> <Node name="crate"/> <Override node="label" at="1 2"/> </Stall>)");
    // The attributes on Stall win over the template's defaults and over the size on its root. The
    // two children are label and counter, since the node under the condition is left out and crate
    // goes into the node marked as the slot.
    const Ref<Node> stall = Templates::Instantiate("market");
    EXPECT_EQ(stall->Name(), "market");
    EXPECT_EQ(stall->GetComponent<Shelf>()->caption, "Fresh fish");
    EXPECT_EQ(stall->Size(), (Vec2{30, 20}));
    EXPECT_EQ(stall->ChildCount(), 2);
    EXPECT_TRUE(stall->Find("counter/crate"));
    EXPECT_EQ(stall->Find("label")->AnchoredPosition(), (Vec2{1, 2}));
}

TEST(TemplatesTest, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Shelf/>", "there is no node 'label'"},
        {R"(<Node colour="red"/>)", "colour: unknown attribute"},
        {"<Cupboard/>", "'Cupboard' is no component"},
        {R"(<Node at="left"/>)", "not a list of numbers"},
        {R"(<Node style="fancy"/>)", "no style 'fancy'"},
        {R"(<Image sprite="kit/nothing"/>)", "kit/nothing"},
        {R"(<Include template="broken"/>)", "includes itself"},
        {"<Node></Nod>", "mismatch"},
    };
    for (const auto& [xml, problem] : cases) {
        // The wrapper puts each mistake on the second line, which the ":2:" in the message has to
        // match. The name "broken" also matters to the case whose Include refers to it.
        Templates::Define("broken", Format("<Node>\n{}\n</Node>", xml));
        try {
            Templates::Load("broken");
            ADD_FAILURE() << xml;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("assets/templates/broken.xml:2: ")) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    }
}

// Sees its node once the template is built, and keeps watching it.
class Watcher : public Component {
    COMPONENT(Watcher, Component);
    void OnTemplateLoaded() override {
        // The ref is static so that it can be read after the load has thrown. It does not keep the
        // node alive: it turns false when the node is destroyed.
        seen = Ref<Node>(&node());
        ++loads;
    }

public:
    static inline Ref<Node> seen;
    static inline int loads = 0;
};
COMPONENT_FIELDS(Watcher);

class Spoiler : public Component {
    COMPONENT(Spoiler, Component);
    void OnTemplateLoaded() override { throw Error("spoilt"); }
};
COMPONENT_FIELDS(Spoiler);

// A node and its component hold each other, so what was built of a broken template must be taken apart.
TEST(TemplatesTest, WhatWasBuiltOfABrokenTemplateGoes) {
    Templates::Define("spoilt", "<Node> <Watcher name=\"kept\"/> <Node> <Spoiler/> </Node> </Node>");
    EXPECT_THROW(Templates::Load("spoilt"), Error);
    // Were the watcher never built, seen would be false from the start and the last check would
    // pass without showing anything.
    ASSERT_EQ(Watcher::loads, 1) << "the watcher was not built before the failure";
    EXPECT_FALSE(Watcher::seen) << "the broken template's nodes are still alive";
}

}  // namespace
