#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "social/chat/message_data.h"
#include "social/teams/social_tab_controller.h"

class MessageItemBase;
class UIAdsButton;

// The team chat page: the lines of the team, the bar that sends text and stickers, and the buttons that ask the team
// for lives, a booster or coins, which count down the wait the server sets after each request.
class ChatController : public SocialTabController {
    COMPONENT(ChatController, SocialTabController);

    static constexpr float FILTER_WORD_TIME_INTERVAL = 1.5f;
    static constexpr int MAX_MESSAGE_LENGTH = 300;

    // Each opening of the page: asks for the lines and the request times, and shows the buttons as they stand.
    void Init();
    void OnOpenTab(const std::shared_ptr<TeamData>& data) override;
    void ResetData() override;
    void OnCloseTab() override;

    // The template of a line's row: own and other players' lines look different.
    static std::string TemplateOf(const MessageData& line, int ownUserId);

    void OnGetCurrentMsgEvent(const std::vector<std::shared_ptr<MessageData>>& lines);
    void OnNewMsgRecieveEvent(const std::shared_ptr<MessageData>& line);
    void OnAcceptItemResult(const std::shared_ptr<MessageData>& line, bool rewarded);
    void OnTeamHasRemoveEvent(const std::vector<int>& ids);
    void OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime coin, DateTime server);
    void UpdateRedDot();
    void UpdateUi();

    void OnClickBtnChat();
    void OnKeyBoardSubmit(const std::string& text);
    void ResetCheckFilterWord();
    void OnClickBtnSticker();
    void OnClickBtnNewMsg();
    void CheckShowNewMsgIndicator();
    bool InTimeBlockChat() const;
    void NeedBlockChatCheck();

    void OnClickBtnAskHeart();
    void OnClickBtnAskBoost();
    void OnClickBtnAskCoin();
    void OnClickBtnSpeedUpHeart();
    void OnClickBtnSpeedUpCoin();
    void CheckBtnAskHeart();
    void UpdateBtnAskCoin();
    // The three looks of each ask button: ask now, wait for the open request, or end the wait.
    void EnableBtnAskHeart() { ShowAskButton(MESSAGE_TYPE::HEART, true, false, false); }
    void DisBtnAskHeart() { ShowAskButton(MESSAGE_TYPE::HEART, false, true, false); }
    void EnableBtnSpeedUpHeart() { ShowAskButton(MESSAGE_TYPE::HEART, false, false, true); }
    void EnableBtnAskCoin() { ShowAskButton(MESSAGE_TYPE::COIN, true, false, false); }
    void DisableBtnAskCoin() { ShowAskButton(MESSAGE_TYPE::COIN, false, true, false); }
    void EnableBtnSpeedUpCoin() { ShowAskButton(MESSAGE_TYPE::COIN, false, false, true); }
    void CheckBtnAskBoost();

    Ref<RecycledList> scrollMsg;
    Ref<Button> btnChat;
    Ref<Node> btnChatDis;
    Ref<Text> txtChat;
    Ref<Button> btnSticker;
    Ref<Button> btnNewMsg;
    Ref<Node> redDot;
    Ref<Text> txtRedDot;
    Ref<Text> txtName;
    Ref<Image> imgAvatar;
    Ref<InputField> inputChat;

    Ref<Button> btnAskHeart;
    Ref<Node> btnAskHeartDis;
    Ref<Text> txtAskHeart;
    Ref<Text> txtAskHeartDis;
    Ref<Button> btnAskBoost;
    Ref<Node> btnAskBoostDis;
    Ref<Text> txtAskBoost;
    Ref<Text> txtAskBoostDis;
    Ref<Button> btnAskCoin;
    Ref<Node> btnAskCoinDis;
    Ref<Text> txtAskCoin;
    Ref<Text> txtAskCoinDis;
    Ref<Button> btnSpeedUpHeart;
    Ref<Button> btnSpeedUpCoin;
    Ref<Text> txtSpeedUpHeart;
    Ref<Text> txtSpeedUpCoin;

    std::vector<std::shared_ptr<MessageData>> messageDatas;
    bool initScrollView = false;
    DateTime timeBlockSpamer;
    bool enableFilterWord = false;
    float elapsedFilterTime = 0;

    DateTime boostRequestTime;
    DateTime heartRequestTime;
    DateTime coinRequestTime;
    DateTime serverTime;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitOrReloadScrollView(bool resetPos);
    void ScrollToItem(int index, float offset = 0);
    void BuildRow(int index);
    Ref<MessageItemBase> ShownRowOf(int requestId) const;
    void OnEnableChat();
    void OnBlockChat();
    void Tip(const Ref<Button>& at, const std::string& term);
    void ShowAskButton(MESSAGE_TYPE kind, bool ask, bool disabled, bool speedUp);
    void RefreshWait(MESSAGE_TYPE kind);
    void StopRoutines();

    RoutineHandle blockRoutine_;
    RoutineHandle heartRoutine_;
    RoutineHandle coinRoutine_;
    RoutineHandle boostRoutine_;
};
