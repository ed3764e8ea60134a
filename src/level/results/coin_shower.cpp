/*
 * Spawns coins scattered around a source, then sends them one by one along a path to a target and
 * reports each landing through onArrive. All spawning is done before the first launch, and the
 * routine ends while the last coins are still in flight. The helpers at the end fade a reward out
 * and bump a node.
 */
#include "level/results/coin_shower.h"

#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/ui_coin_fly_anim.h"

namespace {

constexpr float COIN_DELAY = 0;
constexpr float ANIMATION_COIN_DURATION = 0.3f;
constexpr float ANIMATION_COIN_DELAY = 0.025f;
constexpr float RND_COIN_OFFSET_POS = 0.5f;
constexpr float kSpawnGap = 0.05f;
constexpr float kFadeSeconds = 0.5f;

// Called once per axis, so the coins fill a square one unit wide around the source.
float Scatter() {
    return Random::Range(-RND_COIN_OFFSET_POS, RND_COIN_OFFSET_POS);
}

Ref<UICoinFlyAnim> Spawn(const CoinShower& shower) {
    const Ref<UICoinFlyAnim> coin = Instantiate(shower.coinFly, shower.parent);
    coin->SetActive(true);
    coin->node().SetLocalScale(1);
    coin->node().SetPosition(shower.source + Vec2{Scatter(), Scatter()});
    coin->Play();
    return coin;
}

void Launch(const CoinShower& shower, Ref<UICoinFlyAnim> coin, bool isLast) {
    coin->Stop();
    coin->skeleton->SetAlpha(1);
    const int stored = DataManager::GetRestaurantCoins(Gameplay::GameplayManager::CurrentRestaurant);
    const std::vector<Vec2> path = shower.path(coin->node().Position(), shower.target);
    // The callback copies onArrive because the shower belongs to the routine, which can end before
    // the last coin lands.
    Tween::Path(coin->node(), path, ANIMATION_COIN_DURATION, PathType::CubicBezier)
        .SetEase(Ease::Linear)
        .OnComplete([coin, isLast, stored, onArrive = shower.onArrive] {
            AudioManager::Instance()->PlayMusicNormal(TypeAudio::Coin_Win_FX);
            coin->SetActive(false);
            Destroy(coin->node());
            onArrive(isLast, stored);
        });
}

}  // namespace

Routine PlayCoinShower(CoinShower shower) {
    co_await WaitSeconds(COIN_DELAY);
    std::vector<Ref<UICoinFlyAnim>> coins;
    // An amount of 25 gives 10 coins and 3 gives 3; zero or less gives none, and then onArrive is
    // never called.
    while (Count(coins) < std::min(shower.amount, CoinShower::kMaxCoins)) {
        coins.push_back(Spawn(shower));
        co_await WaitSeconds(kSpawnGap);
    }
    for (const Ref<UICoinFlyAnim>& coin : coins) {
        // Comparing addresses marks exactly one coin as last.
        Launch(shower, coin, &coin == &coins.back());
        co_await WaitSeconds(ANIMATION_COIN_DELAY);
    }
}

void FadeOutReward(const std::vector<Ref<Image>>& images, Ref<Text> label) {
    for (const Ref<Image>& image : images) Tween::Fade(image, 0, kFadeSeconds);
    Tween::Fade(label, 0, kFadeSeconds);
}

// A rest scale of 1 swells to 1.2 and returns, so a node of another normal size must pass its own.
void BumpOnLanding(Ref<Node> node, Vec2 restScale) {
    Tween::Sequence()
        .Append(Tween::Scale(node, restScale + Vec2{0.2f, 0.2f}, 0.1f))
        .Append(Tween::Scale(node, restScale, 0.1f))
        .SetTarget(node);
}
