/*
 * Drives an Animator through whole frames on a card whose clips scale the card and move its star.
 * The fixture registers the clips and the template before it instantiates the card, and each test
 * then passes time and reads the nodes.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/frame.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        Resources::Add(AssetKind::Skeleton, "clips/card", R"({
          "triggers": {"warning": "lift"},
          "animations": {
            "open": {"next": "idle", "scale": [[0, 0], [0.5, 1]], "events": [[0.25, "half"]]},
            "idle": {"loop": true, "duration": 1},
            "lift": {"star.y": [[0, 0], [1, 80, "linear"]]}
          }
        })");
        Templates::Define("card",
                          R"(<Node script="Animator" clips="card" scale="2"><Node name="star" at="0 10"/></Node>)");
        card = Templates::Instantiate("card");
        animator = card->GetComponent<Animator>();
    }
    // An eighth of a second is exact in binary, so frames add up without drift; 0.25 makes two.
    static void Pass(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.125f) RunFrame(0.125);
    }

    Ref<Node> card;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PlaysItsFirstClipOnEveryActivationAndGoesOnToTheNext) {
    std::string events;
    animator->keyEvent.Add([&](const std::string& name) { events += name; });
    EXPECT_EQ(card->LocalScale().x, 0);
    Pass(0.25f);
    card->SetActive(false);
    card->SetActive(true);
    Pass(1);
    // The clip's scale multiplies the node's own: 1 at the end of open, times 2 from the template.
    EXPECT_EQ(card->LocalScale().x, 2);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_EQ(events, "halfhalf");
}

TEST_F(AnimatorTest, MovesOnTopOfWhereCodePutsANodeAndUndoesItself) {
    const Ref<Node> star = card->Find("star");
    animator->SetBool("warning", true);
    Pass(0.25f);
    EXPECT_EQ(star->AnchoredPosition().y, 30);
    star->SetAnchoredPosition({0, 500});
    Pass(0.25f);
    // The clip adds to the position that code set last: 10 + 20 after a quarter second, 500 + 40
    // after half.
    EXPECT_EQ(star->AnchoredPosition().y, 540);
    animator->SetBool("warning", false);
    EXPECT_EQ(star->AnchoredPosition().y, 500);
}

TEST_F(AnimatorTest, ATriggerFallsBackOnTheStockClips) {
    animator->SetTrigger("unheard-of");
    EXPECT_EQ(animator->CurrentClip(), "open");
    // The card's file has neither a trigger nor a clip of this name, so it comes from the stock
    // set.
    animator->SetTrigger("hide");
    Pass(1);
    EXPECT_EQ(card->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
}  // namespace engine
