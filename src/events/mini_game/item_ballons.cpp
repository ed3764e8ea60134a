/*
 * Runs one balloon from its rise to its pop, and draws what it holds at the moment of the pop. A
 * tap first asks MiniGameController for permission, then ShowReward draws a reward, counts it in
 * the static counters and plays the burst. Those counters are shared by the balloons of a game, so
 * ResetCounters must run before the first pop; the controller reads them at the end. A balloon
 * goes at the top of its rise or shortly after its pop, whichever is first.
 */
#include "events/mini_game/item_ballons.h"

#include "data/rules/game_utils.h"
#include "events/mini_game/mini_game_controller.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(ItemBallons, Optional(minigameControll), ballonsObj, rewardObj, effectball, imgIconCoin, txtNumReward,
                 Optional(particleBall), isBallCenter);

namespace {

constexpr float kRevealDelay = 0.3f;
constexpr float kRevealSeconds = 0.3f;
constexpr float kLingerSeconds = 2;

}  // namespace

void ItemBallons::ResetCounters(REWARD_TYPE boosterKind) {
    numBallCoinDone = numBallHeartDone = numBallBoostDone = numBallGemDone = 0;
    curentRewradType = rewardBoostType = boosterKind;
}

// A gem or heart drawn after its limit is reached falls through to coins: with numballGem at 2, a
// third gem draw pays rewardCoin and counts as a coin balloon. Boosters need no such test below,
// because the draw leaves them out once their limit is reached.
GameRewardItem ItemBallons::DrawReward(int nextRestId, int rewardCoin, int rewardGem, int rewardHeart, int numballGem,
                                       int numballHeart, int numballBoost) {
    // A booster is drawn only while the game may still give one.
    const int kind = Random::Range(0, numBallBoostDone >= numballBoost ? 3 : 4);
    if (kind == 1 && numBallGemDone < numballGem) {
        ++numBallGemDone;
        return {.type = REWARD_TYPE::GEM, .quantity = rewardGem};
    }
    if (kind == 2 && numBallHeartDone < numballHeart) {
        ++numBallHeartDone;
        return {.type = REWARD_TYPE::HEART, .quantity = rewardHeart};
    }
    if (kind == 3) {
        ++numBallBoostDone;
        return {.type = curentRewradType, .quantity = 1};
    }
    ++numBallCoinDone;
    return {.type = REWARD_TYPE::COIN, .quantity = rewardCoin, .resId = nextRestId};
}

void ItemBallons::Awake() {
    ballonsObj->GetComponent<Button>()->onClick.Add(this, &ItemBallons::OnTapItem);
}

void ItemBallons::Start() {
    ballonsObj->SetActive(true);
    rewardObj->SetActive(false);
    effectball->SetActive(false);
    // Starts at nothing, so that ShowReward can scale it up.
    rewardObj->SetLocalScale(0);
    // The rise takes the row's time give or take a second: a mean of 4 gives 3 to 5.
    const float mean = minigameControll ? minigameControll->timeBall : 4;
    randomTimeBall = Random::Range(mean - 1, mean + 1);
    // The centre balloon waits for its tap.
    if (isBallCenter) return;
    // An untapped balloon is destroyed at the top without a reward and without being counted.
    rise_ = Tween::MoveLocalY(node(), kTopY, randomTimeBall)
                .SetEase(Ease::Linear)
                .SetRealTime()
                .SetTarget(this)
                .OnComplete([this] { DestroyOnce(); });
}

void ItemBallons::OnTapItem() {
    // Burst hides ballonsObj, so a second tap on a popped balloon stops here and draws nothing.
    if (!ballonsObj->IsActiveSelf() || !minigameControll) return;
    // Asked before the draw, so a refused tap leaves the counters alone. For the centre balloon
    // this call also starts the game.
    if (!minigameControll->OnBalloonTapped(*this)) return;
    ShowReward();
    // The centre balloon, which waited for this tap, rises away at twice the pace.
    if (isBallCenter) {
        rise_ = Tween::MoveLocalY(node(), kTopY, randomTimeBall / 2).SetRealTime().SetTarget(this).OnComplete([this] {
            DestroyOnce();
        });
    }
}

void ItemBallons::Pop() {
    OnTapItem();
}

void ItemBallons::ShowReward() {
    const MiniGameController& game = *minigameControll;
    rewardItem = DrawReward(game.nextRestId, game.rewardCoin, game.rewardGem, game.rewardHeart, game.numball_Gem,
                            game.numball_Heart, game.numball_Boost);
    numReward = rewardItem.quantity;
    imgIconCoin->sprite = Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(rewardItem));
    // A heart reward is shown as seconds: a quantity of 60 reads "+60s".
    const bool isTime = rewardItem.type == REWARD_TYPE::HEART;
    txtNumReward->SetText("+" + std::to_string(numReward) + (isTime ? "s" : ""));

    // It rises on until the first of its two ends.
    Burst();
    rewardObj->SetActive(true);
    Tween::Scale(rewardObj, 1, kRevealSeconds).SetDelay(kRevealDelay).SetEase(Ease::OutBack).SetRealTime();
    Tween::Delay(kLingerSeconds, [this] { DestroyOnce(); }).SetRealTime().SetTarget(this);
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Ballon);
}

void ItemBallons::Burst() {
    ballonsObj->SetActive(false);
    effectball->SetActive(true);
    effectball->SetLocalScale(0.4f);
    Tween::Scale(effectball, 1.3f, 0.25f).SetEase(Ease::OutQuad).SetRealTime().SetTarget(this);
    Tween::Fade(effectball->GetComponent<Image>(), 0, 0.3f).SetDelay(0.1f).SetRealTime().SetTarget(this);
    for (const Ref<Node>& particles : particleBall) particles->SetActive(true);
}

// The end of the rise and the delay after the pop can both get here; the flag lets only the first
// destroy the node.
void ItemBallons::DestroyOnce() {
    if (std::exchange(destroyDone, true)) return;
    Destroy(node());
}
