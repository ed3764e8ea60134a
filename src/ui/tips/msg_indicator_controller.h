#pragma once

#include "engine/engine.h"
#include "ui/i18n/i18n_params.h"

// A speech bubble that shows for a few seconds at a time.
class MsgIndicatorController : public Component {
    COMPONENT(MsgIndicatorController, Component);

    using OnLoaded = Callback<Ref<MsgIndicatorController>>;

    // The first shows `msg` as it stands, the second as a term.
    static void Create(const std::string& msg, Action onClickCb, Action onHideCb, OnLoaded onLoadCb, Ref<Node> parent);
    static void CreateWithMulti(const std::string& msg, const I18nParams& dic_multi, Action onClickCb, Action onHideCb,
                                OnLoaded onLoadCb, Ref<Node> parent);
    void Init(const std::string& msg, Action onClickCb = {}, Action onHideCb = {});
    void InitMulti(const std::string& msg, const I18nParams& dic_multi = {}, Action onClickCb = {},
                   Action onHideCb = {});

    void OnShow(float time = 3);
    void OnHide();
    void OnClickBtnClick() { onClick(); }
    void Dispose() { Destroy(node()); }

    void SetRectTransform(float x, float y) { node().SetAnchoredPosition({x, y}); }
    void SetPosition(Vec2 worldPoint) { node().SetPosition(worldPoint); }
    // Makes the bubble as high as its text needs, growing upwards.
    void AutoSize();

    Ref<Text> txtMsg;
    Ref<Button> btnClick;
    Ref<Image> imgBubble;
    Action onClick;
    Action onHide;

protected:
    void Start() override;
};
