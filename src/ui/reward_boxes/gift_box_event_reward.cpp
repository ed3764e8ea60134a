/*
 * Flies the event box in, lets it jump under the banner, and swaps it for the open box. The stages
 * hand over by callback: the arrival runs PlayAnimIdleVsJump, which arms the animation's finish
 * callback, and that one runs PlayAnimIdleVsJumpFinished, where the rewards are shown.
 * OnPlayAnimationStart clears the banner and the hint away.
 */
#include "ui/reward_boxes/gift_box_event_reward.h"

#include "content/bundles/asset_bundle_define.h"
#include "content/bundles/asset_bundle_loader.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_boxes/gift_box_event_animation.h"

COMPONENT_FIELDS(GiftBoxEventReward, giftBoxEventAnimation, imgBox, bigBox, imgFlare, particleRoot, txtTapAnyWhere,
                 imgCongratulationText, dotweenAnimationCongrats);

void GiftBoxEventReward::Awake() {
    Base::Awake();
    particleRenderers = node().GetComponentsInChildren<Particles>(true);
}

void GiftBoxEventReward::StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, float speedModifier) {
    onShowRewardAction = onShowReward;
    Appear();
    giftBoxEventAnimation->SetActive(true);
    imgBox->SetActive(true);
    imgCongratulationText->SetActive(false);
    txtTapAnyWhere->SetActive(false);
    // Sorted at each start and not in Awake, because the popup order may have moved on since then.
    for (const Ref<Particles>& emitter : particleRenderers) {
        emitter->SetSorting(PopupManager::UI_LAYER, PopupManager::popupOrderInLayer);
    }
    Fly(routes, speedModifier, Bind([this] { imgFlare->SetActive(false); }),
        Bind(&GiftBoxEventReward::PlayAnimIdleVsJump));
}

void GiftBoxEventReward::Setup(BoxTypeEvent look) {
    // In the order of BoxTypeEvent's values, which index it: Box_2 is 4 and gives "hopqua2". A
    // value outside 0 to 5 falls back to "box1".
    static constexpr std::array kSprites{"box1", "box2", "box3", "hopqua1", "hopqua2", "hopqua3"};
    const int index = static_cast<int>(look);
    // The boxes are drawn in the rival race's atlas.
    const std::string name = kSprites[IsIndexIn(kSprites, index) ? index : 0];
    // The atlas comes by callback, and the box may be gone by then, so the lambda holds the image
    // instead of this and checks it first. Without the atlas or the sprite, the image keeps what
    // it shows.
    AssetBundleLoader::Instance()->LoadAtlasBundle(AssetBundleDefine::FILE_BUNDLE_KR_EVENT,
                                                   AssetBundleDefine::KEY_UI_EVENT, [name, box = imgBox](Atlas atlas) {
                                                       const Sprite sprite = atlas ? atlas.GetSprite(name) : Sprite();
                                                       if (box && sprite) box->sprite = sprite;
                                                   });
}

void GiftBoxEventReward::OnPlayAnimationStart() {
    dotweenAnimationCongrats->Play("Close");
    txtTapAnyWhere->SetActive(false);
}

void GiftBoxEventReward::PlayAnimIdleVsJump() {
    imgFlare->SetActive(true);
    imgCongratulationText->SetActive(true);
    dotweenAnimationCongrats->Play("Open");
    // The arrival itself shows no rewards; from here on the clip's "finish" event leads to them.
    giftBoxEventAnimation->SetFinshAnimationCallBack(Bind(&GiftBoxEventReward::PlayAnimIdleVsJumpFinished));
}

void GiftBoxEventReward::PlayAnimIdleVsJumpFinished() {
    particleRoot->SetActive(true);
    giftBoxEventAnimation->SetActive(false);
    bigBox->SetActive(true);
    onShowRewardAction();
    // The hint starts 1.5 seconds after the opening and is fully visible at about 2. Its alpha
    // drops to zero before the node is switched on, so it does not flash up first.
    Invoke("ShowHint", 1.5f, [this] {
        txtTapAnyWhere->SetAlpha(0);
        Tween::Fade(txtTapAnyWhere, 1, 0.5f);
        txtTapAnyWhere->SetActive(true);
    });
}
