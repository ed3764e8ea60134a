/*
 * Runs particle systems frame by frame and counts the live particles of a burst and of a steady
 * stream.
 */
#include "engine/anim/particles.h"

#include <gtest/gtest.h>

#include "engine/scene/frame.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

// One frame is a sixteenth of a second, so 16 frames make exactly one.
void PassFrames(int frames) {
    for (int i = 0; i < frames; ++i) RunFrame(0.0625);
}

TEST(ParticlesTest, ABurstGoesOffOnceAndPlaysAgainWithItsChildren) {
    const Ref<Node> node = Templates::Instantiate("kit/StarBurst");
    const Ref<Particles> stars = node->GetComponent<Particles>();
    PassFrames(4);
    EXPECT_EQ(stars->Count(), stars->burst);
    PassFrames(20);
    EXPECT_FALSE(stars->IsPlaying());
    stars->Play();
    PassFrames(1);
    EXPECT_EQ(node->Find("burstRing")->GetComponent<Particles>()->Count(), 1);
}

TEST(ParticlesTest, AStreamKeepsItsRateAndDiesOutWhenStopped) {
    const Ref<Particles> stream = Node::Create("stream")->AddComponent<Particles>();
    stream->rate = 4;
    stream->life = {2, 2};
    PassFrames(64);
    // Four a second that live two seconds make 8 alive; one second after the stop the older half
    // has gone.
    EXPECT_EQ(stream->Count(), 8);
    stream->Stop();
    PassFrames(16);
    EXPECT_EQ(stream->Count(), 4);
    PassFrames(16);
    EXPECT_FALSE(stream->IsPlaying());
}

}  // namespace
}  // namespace engine
