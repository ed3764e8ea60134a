#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

enum class SupportIntent { BotSupport, HumanSupport };

struct SupportConversationConfig {
    SupportIntent intent = SupportIntent::HumanSupport;
    bool alwaysShowHumanSupportButtonInBotPage = true;
    std::string welcomeMessage;
    std::string storyNode;
};

struct SupportFaqConfig {
    // The entry into the conversation shows at every moment of the FAQ.
    bool showConversationAlways = true;
    SupportConversationConfig conversation;
};

// The support desk that the manager speaks to, as an outside desk would be spoken to: it is told who the player is,
// opens its FAQ or its conversation, counts unread replies and reports back through callbacks. This one is the game's
// own: the FAQ is content of the game, and the conversation is kept in a file of the data folder, never sent.
class SupportDesk {
public:
    // The conversation's file, in the data folder.
    static constexpr const char* kConversationFile = "support.jsonl";
    static constexpr const char* kFaqWindow = "Prefabs/UI/Support/UISupportFAQ";
    static constexpr const char* kConversationWindow = "Prefabs/UI/Support/UISupportChat";

    using Intent = SupportIntent;
    using ConversationConfig = SupportConversationConfig;
    using FaqConfig = SupportFaqConfig;

    struct Callbacks {
        Action initialized;
        Callback<int> unreadCount;
        Action screenOpened;
        Action screenClosed;
        Action formSubmitted;
    };

    struct Message {
        std::string from;  // "player", "bot" or "agent"
        std::string text;
        std::string time;
        FIELDS(from, text, time);
    };

    // The callbacks may come on any thread, as an outside desk's would; the manager queues them onto the main one.
    static void Init(const std::string& appKey, const std::string& domain, const std::string& appId,
                     Callbacks callbacks);
    static void UpdateUserInfo(std::string userId, std::string userName, std::string userTag, Json customData);
    static void SetPushToken(const std::string& token);
    // All sections, or the one FAQ of that id.
    static void ShowAllFAQSections(const FaqConfig& config);
    static void ShowSingleFAQ(const std::string& faqId, const FaqConfig& config);
    static void ShowConversation(const ConversationConfig& config);
    // Asks for the count of unread replies, which comes back through the callback.
    static void FetchUnreadMessageCount();

    // --- For the desk's windows ---

    static const ConversationConfig& Conversation() { return conversation_; }
    static const FaqConfig& Faq() { return faq_; }
    static const std::string& SingleFaq() { return singleFaq_; }
    // Stores the player's message and the desk's answer; false when the file could not be written.
    static bool Send(const std::string& text);
    static bool AskForHuman();
    static std::vector<Message> History();
    // A window of the desk opened or closed; the screen is closed once none is open.
    static void WindowOpened();
    static void WindowClosed();

    // --- For tests ---

    // The replies that the desk holds unread.
    static void SetUnread(int count) { unread_ = count; }
    static const std::string& UserId() { return userId_; }
    static const std::string& UserTag() { return userTag_; }
    static void Forget();

private:
    static bool Store(const Message& message);

    static inline Callbacks callbacks_;
    static inline ConversationConfig conversation_;
    static inline FaqConfig faq_;
    static inline std::string singleFaq_;
    static inline std::string userId_, userName_, userTag_;
    static inline int unread_ = 0;
    static inline int openWindows_ = 0;
    static inline bool inited_ = false;
    static inline const engine::FreshStart::Keep atLaunch{callbacks_, conversation_, faq_,    singleFaq_,   userId_,
                                                          userName_,  userTag_,      unread_, openWindows_, inited_};
};
