#include "support/support_desk.h"

#include "engine/io/files.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

namespace {

std::string ConversationPath() {
    return engine::Files::Join(engine::Files::DataFolder(), SupportDesk::kConversationFile);
}

std::string Now() {
    return DateTime::UtcNow().ToString("yyyy/MM/dd HH:mm:ss");
}

// The desk answers as an outside desk's bot would, on a following frame.
void Later(Action action) {
    Tween::Delay(0, std::move(action)).SetRealTime();
}

}  // namespace

void SupportDesk::Init(const std::string&, const std::string&, const std::string&, Callbacks callbacks) {
    // This desk needs no keys: it is the game's own and sends nothing away.
    callbacks_ = std::move(callbacks);
    inited_ = true;
    Later([] {
        if (callbacks_.initialized) callbacks_.initialized();
    });
}

void SupportDesk::UpdateUserInfo(std::string userId, std::string userName, std::string userTag, Json) {
    // The description stays in memory; a conversation line names only who wrote it.
    userId_ = std::move(userId);
    userName_ = std::move(userName);
    userTag_ = std::move(userTag);
}

void SupportDesk::SetPushToken(const std::string&) {
    // Replies are read in the conversation itself: this desk sends no pushes, so it keeps no token.
}

void SupportDesk::ShowAllFAQSections(const FaqConfig& config) {
    faq_ = config;
    singleFaq_.clear();
    PopupManager::Open(kFaqWindow);
}

void SupportDesk::ShowSingleFAQ(const std::string& faqId, const FaqConfig& config) {
    faq_ = config;
    singleFaq_ = faqId;
    PopupManager::Open(kFaqWindow);
}

void SupportDesk::ShowConversation(const ConversationConfig& config) {
    conversation_ = config;
    PopupManager::Open(kConversationWindow);
}

void SupportDesk::FetchUnreadMessageCount() {
    // Answered on the asking thread, as a desk's own thread would answer: the manager takes it to the main one.
    if (callbacks_.unreadCount) callbacks_.unreadCount(unread_);
}

bool SupportDesk::Store(const Message& message) {
    try {
        Json line = ToJson(message);
        line["user_id"] = userId_;
        if (!conversation_.storyNode.empty()) line["story"] = conversation_.storyNode;
        engine::Files::Append(ConversationPath(), line.Write() + "\n");
        return true;
    } catch (const std::exception& error) {
        Log::Warning(Format("The support conversation was not stored: {}", error.what()));
        return false;
    }
}

bool SupportDesk::Send(const std::string& text) {
    if (!Store({"player", text, Now()})) return false;
    // A reply that the player reads as it comes counts as read.
    Store({"bot", I18nExtension::GetTextI18n("Support/bot_received"), Now()});
    if (callbacks_.formSubmitted) callbacks_.formSubmitted();
    return true;
}

bool SupportDesk::AskForHuman() {
    return Store({"bot", I18nExtension::GetTextI18n("Support/bot_human"), Now()});
}

std::vector<SupportDesk::Message> SupportDesk::History() {
    std::vector<Message> messages;
    const std::optional<std::string> text = engine::Files::TryRead(ConversationPath());
    if (!text) return messages;
    for (const std::string& line : Strings::Split(*text, "\n", Strings::Empties::Drop)) {
        try {
            messages.push_back(ParseJson<Message>(line));
        } catch (const std::exception&) {
            // A line cut short by a kill is skipped; the others still read.
        }
    }
    return messages;
}

void SupportDesk::WindowOpened() {
    if (openWindows_++ == 0 && callbacks_.screenOpened) callbacks_.screenOpened();
}

void SupportDesk::WindowClosed() {
    if (openWindows_ == 0) return;
    if (--openWindows_ == 0 && callbacks_.screenClosed) callbacks_.screenClosed();
}

void SupportDesk::Forget() {
    callbacks_ = {};
    conversation_ = {};
    faq_ = {};
    singleFaq_.clear();
    userId_.clear();
    userName_.clear();
    userTag_.clear();
    unread_ = 0;
    openWindows_ = 0;
    inited_ = false;
}
