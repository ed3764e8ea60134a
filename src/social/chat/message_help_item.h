#pragma once

#include "social/chat/message_item_base.h"

// A team mate's request for help. The help button hides at the tap, so that one answer is sent; the server refuses a
// second one.
class MessageHelpItem : public MessageItemBase {
    COMPONENT(MessageHelpItem, MessageItemBase);

    void PlayAnimation() override;

    Ref<Button> btnHelp;
    Ref<Text> txtHelpsRecieved;
    Ref<Text> txtSender;
    Ref<Image> helpProgress;
    Ref<Image> imgAvatar;
    Ref<Image> imgCoin;
    Ref<Text> txtRewards;

    Vec2 rewardOriginPos;

protected:
    void Awake() override;
    void Start() override;
    virtual void OnClickBtnHelp() {}
    // The help button shows while the request is open, not the player's own, not answered by the player and alive.
    bool CanHelp(int neededAnswers) const;
    void ShowCounter(int done, int total, float fill, float threshold);
    void FlyReward(const std::string& sprite, const std::string& amount);
    void ExpiredTip(const std::string& term);
};

class MessageHeartItem : public MessageHelpItem {
    COMPONENT(MessageHeartItem, MessageHelpItem);

    static constexpr float FILL_THRESHOLD = 0.42f;

    void UpdateUi() override;
    void PlayAnimation() override;

protected:
    void OnClickBtnHelp() override;
};

class MessageBoostItem : public MessageHelpItem {
    COMPONENT(MessageBoostItem, MessageHelpItem);

    void UpdateUi() override;
    void PlayAnimation() override;

    Ref<Image> imgIcon;

protected:
    void Start() override;
    void OnClickBtnHelp() override;
};

class MessageCoinItem : public MessageHelpItem {
    COMPONENT(MessageCoinItem, MessageHelpItem);

    static constexpr float FILL_THRESHOLD = 0.26f;

    void UpdateUi() override;
    void PlayAnimation() override;

    Ref<Image> imgIcon;
    Ref<Image> imgCoin2;
    Ref<Text> txtHelpAmount;

protected:
    void Start() override;
    void OnClickBtnHelp() override;
};

// The gift of a team mate's new restaurant, which each other member claims once.
class MessageNewResItem : public MessageItemBase {
    COMPONENT(MessageNewResItem, MessageItemBase);

    void UpdateUi() override;
    // A claim whose answer a quit or a lost connection kept from the game is settled by the team's current lines:
    // paid once when they count the player among those who claimed, dropped when they do not.
    static void SettleClaimNotes(const std::vector<std::shared_ptr<MessageData>>& lines);
    static constexpr const char* CLAIM_NOTE_KEY = "team_gift_claims";

    Ref<Button> btnAccept;
    Ref<Image> imgIconRes;
    Ref<Image> imgCoin;
    Ref<Text> txtReward;
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtMsg;

    Vec2 rewardOriginPos;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClickBtnAccept();
    void OnClaimed();
};
