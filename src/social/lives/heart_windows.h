/*
 * Declares three popups through which friends ask for, send and take lives, each with the
 * component for one row of its list. A window owns the vector of entries and the RecycledList,
 * while a row holds its own entry and a Ref back to the window. The ask and send windows take a
 * row through OnSelect and UnSelect and keep a vector of ids, whereas the accept window is handed
 * one request at a time. Answers of the social platform reach the windows as SocialResult
 * callbacks.
 */
#pragma once

#include "server/social_platform/fb_app_request_data.h"
#include "social/teams/member_data.h"
#include "ui/popups/ui_pop_windows.h"

namespace platform {
// Declared only, because the callbacks take it by const reference; a source file that reads its
// members needs the full definition.
struct SocialResult;
}

// The rows below hold a Ref to a window class that is defined after them, so the names have to be
// known first.
class AskHeartController;
class SendHeartController;
class AcceptHeartController;

// A friend who can be asked for a life.
class FriendAskItemController : public Component {
    COMPONENT(FriendAskItemController, Component);

public:
    // The caller passes the selection in along with the friend, so a row object given another
    // friend need not rely on its former IsSelect.
    void Init(Ref<AskHeartController> window, const std::shared_ptr<MemberData>& member, bool selected);
    void OnClickBtn();
    void OnSelect();
    void UnSelect();

    Ref<Button> btnComponent;
    Ref<Text> txtName, txtStars;
    Ref<Image> imgAvatar;
    Ref<Node> imgMark;
    Ref<AskHeartController> controller;
    // Shared ownership: the record stays alive for this row even after the window's memberDatas is
    // refilled.
    std::shared_ptr<MemberData> data;
    bool IsSelect = false;

protected:
    void Awake() override;
};

// Asks friends for lives, each once a server day.
class AskHeartController : public UIPopWindows {
    COMPONENT(AskHeartController, UIPopWindows);

public:
    using UIPopWindows::Init;
    // Without the using-declaration above, this overload would hide the base class's Init from
    // callers that hold an AskHeartController.
    void Init();
    void SetData();
    bool NeedShowComeBackMsg() const;
    void ShowComeBackMsg();
    void HideComeBackMsg();
    void OnEnableBtnAsk();
    void OnDisableBtnAsk();
    void OnClickBtnSelectAll();
    void OnClickBtnAsk();
    void AskHeartRequestCallBack(const platform::SocialResult& result);
    // The row comes in as const, so the window can read its data but cannot change its mark
    // through this reference.
    void OnSelect(const FriendAskItemController& row);
    void UnSelect(const FriendAskItemController& row);
    void UpdateScrollViewData();
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int index);
    void OnShow() override;

    // The day of an ask, in the form the records keep.
    static std::string Today();

    Ref<RecycledList> scrollRect;
    Ref<Text> txtComeBack;
    Ref<Button> btnAsk;
    Ref<Node> btnAskDis;
    Ref<Button> btnSelectAll;
    Ref<Node> imgMarkAll;
    std::vector<std::shared_ptr<MemberData>> memberDatas;
    std::vector<std::string> friendIds;
    bool initScrollView = false;

protected:
    void Awake() override;
};

// A friend who asked for a life.
class SendHeartItemController : public Component {
    COMPONENT(SendHeartItemController, Component);

public:
    void Init(Ref<SendHeartController> window, const FBAppRequestData& request, bool selected);
    void OnClickBtn();
    void OnSelect();
    void UnSelect();

    Ref<Button> btnComponent;
    Ref<Text> txtName;
    Ref<Image> imgAvatar;
    Ref<Node> imgMark;
    Ref<SendHeartController> controller;
    // A copy, unlike the shared record of the ask row, so it stays valid when the window's vector
    // is refilled or reallocated.
    FBAppRequestData data;
    bool IsSelect = false;

protected:
    void Awake() override;
};

// Answers friends' asks with lives.
class SendHeartController : public UIPopWindows {
    COMPONENT(SendHeartController, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init();
    void GetAppRequestsCallBack(const platform::SocialResult& result);
    void CheckInitScrollView();
    void HasFriendRequests();
    void NoFriendRequests();
    void OnEnableSendBtn();
    void OnDisableSendBtn();
    void OnClickBtnSelectAll();
    void OnClickBtnSend();
    void SendHeartRequestCallBack(const platform::SocialResult& result);
    // The recipients are only borrowed for the call, so code that needs them after it returns must
    // copy them; onFinish comes by value and can be kept.
    void RemovePrevRequest(const std::vector<std::string>& recipients, Action onFinish);
    void OnSelect(const SendHeartItemController& row);
    void UnSelect(const SendHeartItemController& row);
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int index);
    void OnShow() override;

    Ref<RecycledList> scrollRect;
    Ref<Node> noRequests;
    Ref<Button> btnSend;
    Ref<Node> btnSendDis;
    Ref<Button> btnSelectAll;
    Ref<Node> imgMarkAll;
    std::vector<FBAppRequestData> fBAppRequestDatas;
    std::vector<std::string> friendIds;
    bool initScrollView = false;

protected:
    void Awake() override;
};

// A life that a friend sent.
class AcceptHeartItemController : public Component {
    COMPONENT(AcceptHeartItemController, Component);

public:
    // No selection is passed here, since this row has an accept button of its own and its window
    // keeps no chosen ids.
    void Init(Ref<AcceptHeartController> window, const FBAppRequestData& request);
    void OnClickBtnAccept();

    Ref<Text> txtName;
    Ref<Image> imgAvatar;
    Ref<Button> btnAccept;
    Ref<AcceptHeartController> controller;
    FBAppRequestData data;

protected:
    void Awake() override;
};

// Takes the lives that friends sent, one a row.
class AcceptHeartController : public UIPopWindows {
    COMPONENT(AcceptHeartController, UIPopWindows);

public:
    using UIPopWindows::Init;
    void Init();
    void GetAppRequestsCallBack(const platform::SocialResult& result);
    void CheckAcceptRequest();
    void HasAcceptRequests();
    void NoHeartAcceptRequests();
    // The request is borrowed: it must not be read once the object that holds it, such as an
    // element of fBAppRequestDatas, has been erased or overwritten.
    void OnAcceptHeart(const FBAppRequestData& request);
    void InitOrReloadScrollView();
    void OnGetItemByIndex(int index);
    void OnShow() override;

    Ref<RecycledList> scrollRect;
    Ref<Node> noAcceptRequests;
    std::vector<FBAppRequestData> fBAppRequestDatas;
    bool initScrollView = false;

protected:
    void Awake() override;
};
