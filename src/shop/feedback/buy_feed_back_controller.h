#pragma once

#include "engine/engine.h"
#include "engine/render/canvas_group.h"
#include "engine/render/text.h"

// One message of the purchase feed: a buyer's picture, name and line.
class BuyFeedBackItem : public Component {
    COMPONENT(BuyFeedBackItem, Component);

    void Init(const std::string& userName, const std::string& msg, int avatarId);
    // Flies in from `startPos` to `endPos`, then fades out.
    void Show(float delay, Ref<Node> startPos, Ref<Node> endPos, Action onShow, Action onComplete);
    void PlayHideAnim(float delay);

    Ref<Node> root;
    Ref<Image> imgAvatar;
    Ref<Text> txtMsg;
    Ref<Text> txtUserName;
    Ref<CanvasGroup> canvasGroup;
};

// The purchase feed's panel on an offer window. The feed would show invented buyers and counts, so it never runs:
// the panel hides itself as it starts and a window's start does nothing with it. Its steps stay as the feed defines
// them.
class BuyFeedBackController : public Component {
    COMPONENT(BuyFeedBackController, Component);

    void StartAnim(const std::string& key);
    void Init(int count);
    void CheckReplay();
    Ref<BuyFeedBackItem> CreateItem();

    std::string purchasedCountKey;
    Ref<Text> txtPurchasedBy;
    Ref<Node> startPos;
    Ref<Node> endPos;
    std::vector<Ref<BuyFeedBackItem>> feedBackItems;
    Ref<Node> messageRoot;
    Ref<Node> messageItem;
    int purchasedCount = 0;
    bool isPlaying = false;
    bool forceStop = false;
    // Names the device's own count of the feed.
    std::string currentKey;

protected:
    void Start() override;
};
