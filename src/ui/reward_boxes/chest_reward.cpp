/*
 * Runs the chest from its flight to its reward: StartOpenBox sends it off, the arrival plays the
 * open clip, and the reward event in that clip calls ShowReward, which hands over the rewards and
 * hides the chest.
 */
#include "ui/reward_boxes/chest_reward.h"

#include "ui/effects/particle_setup_layer.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/chest_animation.h"

COMPONENT_FIELDS(ChestReward, myAnim, Optional(effectExplosion), offsetSpawnEffectExplosion);

void ChestReward::StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, float speedModifier,
                               ChestType type) {
    onShowRewardAction = onShowReward;
    // Must come before the scale is read below: with a starting scale of 0.5, the node stands at
    // 0.5 here and the flight's target becomes 0.5 too.
    Appear();
    // Unlike the other boxes, a chest keeps the size that it sets off with.
    scaleTarget = node().LocalScale().x;
    myAnim->SetShowRewardAction(Bind(&ChestReward::ShowReward));
    myAnim->SetSkin(type);
    Fly(routes, speedModifier, Bind([this] { myAnim->PlayIdle(); }), Bind([this] { myAnim->PlayOpen(); }));
}

void ChestReward::SetupCanvas(const std::string& layerName) {
    GetComponent<Canvas>()->SetSorting(layerName, PopupManager::IncreasePopupOrder(1));
}

void ChestReward::ShowReward() {
    if (effectExplosion) {
        // The burst hangs from the chest's parent, because Close deactivates the chest's node and
        // would hide a child along with it.
        const Ref<Node> explosion = Instantiate(effectExplosion, node().Parent());
        explosion->SetPosition(node().Position() + offsetSpawnEffectExplosion);
        explosion->GetComponent<ParticleSetupLayer>()->Init(GetComponent<Canvas>()->sortingLayer,
                                                            PopupManager::IncreasePopupOrder(1));
    }
    onShowRewardAction();
    Close();
}
