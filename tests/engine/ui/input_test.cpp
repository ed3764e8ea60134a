/*
 * Feeds taps, drags, typed text and the back key to small scenes, then checks which component
 * reacted and in what order. Tap aims at a node by name and fails if something else would take the
 * tap, while TapAt sends it to a point whatever lies there. Listeners write to local counters or
 * strings, which are read once the gesture is over.
 */
#include "harness/engine_test.h"

namespace {

using InputTest = EngineTest;

std::shared_ptr<int> CountClicks(std::string_view button) {
    // The listener holds a share of the counter, so the number can still be read when the button
    // is gone.
    auto clicks = std::make_shared<int>();
    Find(button).GetComponent<Button>()->onClick.Add([clicks] { ++*clicks; });
    return clicks;
}

TEST_F(InputTest, TheTopmostGraphicTakesTheTapEvenWhenClear) {
    Show(R"(<Node><Image name="ok" script="Button" size="200 100"/>
                  <Image name="cover" color="clear" size="900 900"/></Node>)");
    const auto clicks = CountClicks("ok");
    // The cover comes later among the siblings and so lies on top. Being clear does not let the
    // tap through; takesTaps does.
    TapAt(ScreenCenter(Find("ok")));
    EXPECT_EQ(*clicks, 0);
    EXPECT_THROW(Tap("ok"), drive::Failure);

    Find("cover").GetComponent<Image>()->takesTaps = false;
    Tap("ok");
    EXPECT_EQ(*clicks, 1);

    Input::SetEnabled(false);
    // With input switched off the tap is sent without a failure, but no click comes of it.
    Tap("ok");
    EXPECT_EQ(*clicks, 1);
}

TEST_F(InputTest, ALockedButtonSwallowsTapsAndADisabledOnePassesThemUp) {
    Show(R"(<Image name="outer" script="Button" size="600 600">
              <Image name="inner" script="Button" size="200 100"/></Image>)");
    const auto outer = CountClicks("outer"), inner = CountClicks("inner");
    const Ref<Button> button = Find("inner").GetComponent<Button>();

    button->SetInteractable(false);
    TapAt(ScreenCenter(button->node()));
    EXPECT_EQ(*outer + *inner, 0);
    EXPECT_EQ(button->GetComponent<Image>()->material, Material::Grey);
    // Fire runs the click listeners even though the button is locked against taps.
    button->Fire();
    EXPECT_EQ(*inner, 1);

    // The button is still not interactable, but disabling it takes it out of the way: the tap goes
    // up to the outer button and the grey material is taken off.
    button->SetEnabled(false);
    TapAt(ScreenCenter(button->node()));
    EXPECT_EQ(*outer, 1);
    EXPECT_EQ(button->GetComponent<Image>()->material, Material::Normal);
}

TEST_F(InputTest, GesturesArriveInOrderAndSlidingOffIsNoClick) {
    Node& pad = Show(R"(<Image script="PointerEvents" size="200 200"/>)");
    const Ref<PointerEvents> events = pad.GetComponent<PointerEvents>();
    std::string heard;
    events->onDown.Add([&](Pointer) { heard += "down "; });
    events->onHold.Add([&](Pointer) { heard += "hold "; });
    events->onUp.Add([&](Pointer) { heard += "up "; });
    events->onClick.Add([&](Pointer) { heard += "click "; });
    events->onExit.Add([&](Pointer) { heard += "exit "; });

    Drag({960, 540}, {960, 540}, 1);
    // exchange also empties the text, so the next gesture is read alone.
    EXPECT_EQ(std::exchange(heard, ""), "down hold up click exit ");
    // The pad covers x 860 to 1060, so the finger ends far outside it. Exit then comes before up,
    // and there is neither hold nor click.
    Drag({960, 540}, {1400, 540}, 1);
    EXPECT_EQ(heard, "down exit up ");
}

TEST_F(InputTest, TwoFingersPressTwoButtonsOnlyWithMultiTouch) {
    Show(R"(<Row gap="100"><Image name="a" script="Button" size="100"/>
                           <Image name="b" script="Button" size="100"/></Row>)");
    const auto a = CountClicks("a"), b = CountClicks("b");
    for (const bool multiTouch : {true, false}) {
        Input::SetMultiTouch(multiTouch);
        // Both fingers are down before either is lifted. With multi-touch each clicks its own
        // button; without it the second finger is ignored, so b stays at 1 while a reaches 2.
        Input::FeedPointerDown(1, ScreenCenter(Find("a")));
        Input::FeedPointerDown(2, ScreenCenter(Find("b")));
        Input::FeedPointerUp(1, ScreenCenter(Find("a")));
        Input::FeedPointerUp(2, ScreenCenter(Find("b")));
        RunFrames();
    }
    EXPECT_EQ(*a, 2);
    EXPECT_EQ(*b, 1);
}

TEST_F(InputTest, AButtonMayDestroyItselfAndItsPressNeverTouchesItsScale) {
    const Ref<Node> node = Show(R"(<Image name="ok" script="Button" size="200 100"/>)");
    node->GetComponent<Button>()->onClick.Add([&] {
        EXPECT_EQ(node->LocalScale(), (Vec2{1, 1}));
        // Destroys the button's node from inside its own click, so the code that delivers the
        // click must cope with the button going while it is still at work.
        DestroyNow(node);
    });
    Tap("ok");
    EXPECT_FALSE(node);
}

TEST_F(InputTest, TogglesInAGroupAreExclusive) {
    Show(R"(<Row script="ToggleGroup"><Toggle name="a" isOn="true"/><Toggle name="b"/></Row>)");
    Tap("b");
    // A second tap on the toggle that is on must not switch it off, or the group would be left
    // with none.
    Tap("b");
    EXPECT_FALSE(Shows("a/imgOn"));
    EXPECT_TRUE(Shows("b/imgOn"));
}

TEST_F(InputTest, ASliderReportsChangesFromCodeAndFromTheFinger) {
    const Ref<Slider> slider = Show(R"(<Slider size="400 48"/>)").GetComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float value) { heard.push_back(value); });
    // 7 is clamped to 1 and reported. Setting 1 again changes nothing, so the next report is that
    // of the tap.
    slider->SetValue(7);
    slider->SetValue(1);
    // The slider spans x 760 to 1160, so 860 lies (860 - 760) / 400 = 0.25 of the way along.
    TapAt({860, 540});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], 1);
    EXPECT_NEAR(heard[1], 0.25, 0.001);
    EXPECT_NEAR(ScreenCenter(Find("handle")).x, 860, 0.1);
}

TEST_F(InputTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    const Ref<InputField> field = Show(R"(<InputField name="name" characterLimit="5"/>)").GetComponent<InputField>();
    std::string submitted;
    field->onSubmit.Add([&](std::string text) { submitted = text; });
    Tap("name");
    // The backspace has to remove the whole é, which takes two bytes in UTF-8. The limit counts
    // characters as well: "Zoë a" has five of them in six bytes. The line break submits the text
    // and ends the edit.
    Type("Zoé\bë and more\n");
    EXPECT_EQ(submitted, "Zoë a");
    EXPECT_FALSE(field->IsFocused());

    field->accepts = InputContent::Integer;
    field->SelectAll();
    // The x is refused, and so is the second minus, as it does not stand at the start. The
    // selected old text is replaced.
    Type("-1x-2");
    EXPECT_EQ(TextOf("label"), "-12");
}

TEST_F(InputTest, TheBackKeyEndsAnEditBeforeItClosesAnything) {
    Show(R"(<InputField name="name"/>)");
    int backs = 0;
    Input::onBack.Add([&] { ++backs; });
    Tap("name");
    Back();
    EXPECT_FALSE(Input::EditingText());
    EXPECT_EQ(backs, 0);
    Back();
    EXPECT_EQ(backs, 1);

    // A field that its window focused, untouched, lets the first back close the window; once typed in, it holds it.
    const Ref<InputField> field = Find("name").GetComponent<InputField>();
    field->Focus();
    Back();
    EXPECT_EQ(backs, 2);
    // The field kept its focus through the back above, so the letter still arrives. From then on a
    // back ends the edit and is not passed to onBack.
    Type("a");
    Back();
    EXPECT_EQ(backs, 2);
    EXPECT_FALSE(Input::EditingText());
}

}  // namespace
