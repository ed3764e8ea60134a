#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

// Customer support: the FAQ and the conversation.
class AIHelpServiceManager : public SingletonPersistent<AIHelpServiceManager> {
    COMPONENT(AIHelpServiceManager, SingletonPersistent<AIHelpServiceManager>);

    // Makes the manager if no scene has.
    static Ref<AIHelpServiceManager> Instance();

    static void DoInit();
    // Whether this build has a support desk. Its buttons stay hidden without one.
    static bool IsEnable();
    static void ShowConversationWithConfig();
    static void ShowFAQsWithConfig();
    static void ShowFAQsWithConfig1(const std::string& faqId);
    // Forgets the unread replies.
    static void Reset();

    static inline bool hasNewMessage = false;
    static inline Event<> onAiHelpNewMsg;
    // Runs each time the support window closes.
    static inline Action onCloseAiHelpCallBack;
};
