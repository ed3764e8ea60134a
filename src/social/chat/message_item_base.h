#pragma once

#include "engine/engine.h"
#include "social/chat/message_data.h"

// A row of the team chat. The chat list fills it with `Init` and then measures it with `ResizeContent`; rows are
// reused for other lines of the same kind as the list scrolls.
class MessageItemBase : public Component {
    COMPONENT(MessageItemBase, Component);

    virtual void Init(const std::shared_ptr<MessageData>& line);
    virtual void UpdateUi() {}
    // The player's answer to this request succeeded.
    virtual void PlayAnimation() {}
    virtual void ResizeContent() {}
    virtual bool IsExpiredMsg();

    std::shared_ptr<MessageData> data;
    Ref<Node> rect;

protected:
    bool IsOwnLine() const;
    // Another player's name or text: markup is drawn as typed.
    static void SetPlainText(const Ref<Text>& label, const std::string& text);
    // The sender's name; a deleted account's lines come without one.
    std::string SenderName() const;
    void LoadAvatar(const Ref<Image>& image) const;
    // The bubble takes the text's height plus a margin, and the row the bubble's.
    void FitBubble(const Ref<Text>& label, const Ref<Node>& bubble, float margin) const;
};

// A text line.
class MessageChatItem : public MessageItemBase {
    COMPONENT(MessageChatItem, MessageItemBase);

    void UpdateUi() override;
    void ResizeContent() override;

    Ref<Text> txtName;
    Ref<Text> txtMsg;
    Ref<Text> txtTime;
    Ref<Image> imgAvatar;
    Ref<Image> imgMsg;
};

// A sticker line: a picture or a looping animation, with its name as text when neither can be shown.
class MessageStickerItem : public MessageItemBase {
    COMPONENT(MessageStickerItem, MessageItemBase);

    void UpdateUi() override;
    void HideSticker();

    Ref<Text> txtSender;
    Ref<Text> txtMsg;
    Ref<Image> imgSticker;
    Ref<Skeleton> skeletonSticker;
    Ref<Image> imgAvatar;
    Ref<Image> imgMsg;
};

// A notice of the team in a coloured band.
class MessageNoticeItem : public MessageItemBase {
    COMPONENT(MessageNoticeItem, MessageItemBase);

    void UpdateUi() override;
    void ResizeContent() override;

    Ref<Text> txtMsg;
    Ref<Image> imgMsg;
};

class MessageGreenItem : public MessageNoticeItem {
    COMPONENT(MessageGreenItem, MessageNoticeItem);
};

class MessageYellowItem : public MessageNoticeItem {
    COMPONENT(MessageYellowItem, MessageNoticeItem);
};

class MessageRedItem : public MessageNoticeItem {
    COMPONENT(MessageRedItem, MessageNoticeItem);
};

// A member became or stopped being a moderator.
class MessageModeratorItem : public MessageNoticeItem {
    COMPONENT(MessageModeratorItem, MessageNoticeItem);

    void UpdateUi() override;
};

// A member upgraded a restaurant fully.
class MessageUpgradeItem : public MessageItemBase {
    COMPONENT(MessageUpgradeItem, MessageItemBase);

    void UpdateUi() override;

    Ref<Text> txtMsg;
};

// A player asks to join the closed team; the owner and moderators answer.
class MessageJoinItem : public MessageItemBase {
    COMPONENT(MessageJoinItem, MessageItemBase);

    void UpdateUi() override;

    Ref<Text> txtMsg;
    Ref<Button> btnAccept;
    Ref<Button> btnReject;

protected:
    void Awake() override;

private:
    void Answer(bool accept, const Ref<Button>& pressed);
};
