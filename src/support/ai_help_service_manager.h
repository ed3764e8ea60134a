#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Customer support: the FAQ and the conversation, and the unread state behind the help buttons' red dots. The desk
// behind it is this game's own (SupportDesk): its FAQ comes with the game and its conversation stays on the device.
class AIHelpServiceManager : public SingletonPersistent<AIHelpServiceManager> {
    COMPONENT(AIHelpServiceManager, SingletonPersistent<AIHelpServiceManager>);

public:
    using OnAIHelpNewMsg = Action;

    // Makes the manager if no scene has.
    static Ref<AIHelpServiceManager> Instance();

    static void DoInit();
    static void ShowConversationWithConfig();
    static void ShowFAQsWithConfig();
    static void ShowFAQsWithConfig1(const std::string& FAQid);
    // The conversation that a rating of one to three stars opens.
    static void ShowCustomRateMessage();
    static void ShowMissKeyMessage();
    static void UpdateUserInfo();
    // Forgets the unread replies.
    static void Reset();
    static bool HasNewMessage() { return hasNewMessage; }
    static void SetOnCloseAiHelpCallBack(Action callback) { onCloseAiHelpCallBack = std::move(callback); }

    // What the desk learns of the player before each screen: who, and what kind of customer.
    struct UserInfo {
        std::string userId;
        std::string userName;
        std::string userTag;
        Json customData;
    };
    static UserInfo DescribeUser();

    // The desk's settings, from the installation's settings, never from the source.
    static std::string APP_KEY();
    static std::string DOMAIN();
    static std::string APP_ID();

    static inline bool aiHelpInited = false;
    static inline bool hasNewMessage = false;
    static inline int unreadMsgCount = 0;
    static inline Event<> onAiHelpNewMsg;
    // Runs each time the support screen closes.
    static inline Action onCloseAiHelpCallBack;
    static inline const engine::FreshStart::Keep atLaunch{aiHelpInited, hasNewMessage, unreadMsgCount, onAiHelpNewMsg,
                                                          onCloseAiHelpCallBack};

protected:
    void OnDestroy() override;

private:
    static void OnInitialized();
    static void OnUnreadCount(int count);
    static void OnScreenOpened();
    static void OnScreenClosed();
    static void OnFormSubmitted();
    Routine PollUnread();

    RoutineHandle polling_;
};
