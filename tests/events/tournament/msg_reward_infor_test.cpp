/*
 * Sets rewards and hide timers on a reward bubble and reads back its width, place, texts and
 * visibility. Each test gets a fresh bubble from the fixture, but the calls within a test share
 * it, so later expectations depend on what earlier calls left behind.
 */
#include "events/tournament/msg_reward_infor.h"

#include "data/rewards/game_rewards.h"
#include "harness/game_test.h"

namespace {

using enum REWARD_TYPE;

class RewardBubbleTest : public GameTest {
protected:
    Ref<EventCT::MsgRewardInfor> bubble =
        Templates::Instantiate("Prefabs/UI/Common/MsgRewardInfor", Stage())->GetComponent<EventCT::MsgRewardInfor>();
};

TEST_F(RewardBubbleTest, GrowsAndShiftsWithItsSlotsWithoutDrifting) {
    const std::vector<GameRewardItem> items{{GEM, 1}, {COIN, 2}, {LOLLIPOP, 3}, {TELFON, 4}, {NMT, 5}, {NMC, 6}};
    for (const auto& [slots, x] : {std::pair{6, -200}, {5, -100}, {4, 0}}) {
        GameRewards rewards{{items.begin(), items.begin() + slots}};
        // A second GEM and a NO_ADS add no slot: with six slots the width stays at 82 * 6 = 492
        // over the default.
        rewards.config.push_back({GEM, 99});
        rewards.config.push_back({NO_ADS, 1});
        bubble->SetInfor(rewards);
        EXPECT_EQ(bubble->imgBgNormal->Size().x, bubble->defaultSize + 82 * slots);
        EXPECT_EQ(bubble->imgBgNormal->LocalPosition().x, x);
    }
    // No slot of its kinds: the size stays, the place goes back to the start.
    bubble->SetInfor(GameRewards{items});
    bubble->SetInfor({{{NO_ADS, 1}}});
    EXPECT_EQ(bubble->imgBgNormal->Size().x, bubble->defaultSize + 82 * 6);
    EXPECT_EQ(bubble->imgBgNormal->LocalPosition().x, 0);
}

TEST_F(RewardBubbleTest, TheCombinedLineShowsOnlyThePartsThatItHas) {
    bubble->SetInfor({{{GEM, 50}, {HEART, 3600}}}, 2);
    EXPECT_EQ(TextOf("txtAllBoost"), "x2 " + Terms::Translate("all_boosts"));
    EXPECT_EQ(TextOf("txtGemAll"), "50");
    EXPECT_TRUE(Shows("objHeartAll"));
    bubble->SetInfor({}, 1);
    EXPECT_FALSE(Shows("objHeartAll") || Shows("txtGemAll") || Shows("bgNormal"));
}

TEST_F(RewardBubbleTest, ASecondAutoHideTakesThePlaceOfTheFirst) {
    int hides = 0;
    bubble->AutoHide(2, [&] { ++hides; });
    RunFor(1.5f);
    // This call comes at 1.5 s and moves the hide to 3.5 s: the bubble still stands at 3 s and is
    // gone at 4 s, with one callback run, not two.
    bubble->AutoHide(2, [&] { ++hides; });
    RunFor(1.5f);
    EXPECT_TRUE(bubble->IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(bubble->IsActiveSelf());
    EXPECT_EQ(hides, 1);
}

}  // namespace
