#pragma once

#include "engine/core/date_time.h"
#include "social/chat/message_type.h"
#include "ui/popups/ui_pop_windows.h"

// A window that shortens or ends the wait before the next request for lives or coins. A watched advert shortens the
// wait (or, in the reset windows, ends it); gems end it at once in the plain windows.
class UISpeedUpRequestBase : public UIPopWindows {
    COMPONENT(UISpeedUpRequestBase, UIPopWindows);

    // Stores the wait's end and starts the countdown, which closes the window when the wait is over.
    using UIPopWindows::Init;
    void Init(DateTime expiry);
    void OnGetRequestTimeEvent(DateTime boost, DateTime heart, DateTime coin, DateTime server);
    // Whole seconds to gems: at least one, and each started block of `timeSecs` costs `rate`, in single precision.
    static int CalculateSpeedUpCost(int totalSecs, int timeSecs, int rate);

    DateTime timeExpried = DateTime::MinValue();
    Ref<Button> btnWatchAd;
    Ref<Image> btnWatchImg;
    Sprite watchAdsSprite_Active, watchAdsSprite_Inactive;
    Ref<Image> btnWatchIconImg;
    Sprite watchAdsIconSprite_Active, watchAdsIconSprite_Inactive;
    Color watchAdsTextOutline_Active = Color::White();
    Color watchAdsTextOutline_Inactive = Color::White();
    Ref<Text> txtContent;
    int fakeAvailableAdsEditor = 0;

    // The plain windows only.
    Ref<Button> btnGem;
    Ref<Text> txtGem;
    Ref<Text> txtSpeedUp;
    int geemNeedBuySpeedUp = 1;

protected:
    // What differs between the four windows.
    struct Kind {
        MESSAGE_TYPE request;
        bool reset;
        const char* intro;
        const char* content;
        const char* adLocation;
        const char* afterAdEvent;
        const char* gemLabel;
    };
    virtual Kind Describe() const;
    virtual int SpeedUpSeconds() const { return 0; }
    virtual int CostTimeSecs() const { return 1; }
    virtual int CostRate() const { return 1; }

    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Tick();
    void OnClickWatchAd();
    void OnClickGem();
    void SpeedUp();

    RoutineHandle countdown_;
    Tween pendingStep_;
    bool paying_ = false;
};

class UISpeedUpRequest : public UISpeedUpRequestBase {
    COMPONENT(UISpeedUpRequest, UISpeedUpRequestBase);

protected:
    Kind Describe() const override;
    int SpeedUpSeconds() const override;
    int CostTimeSecs() const override;
    int CostRate() const override;
};

class UISpeedUpRequestHeart : public UISpeedUpRequestBase {
    COMPONENT(UISpeedUpRequestHeart, UISpeedUpRequestBase);

protected:
    Kind Describe() const override;
    int SpeedUpSeconds() const override;
    int CostTimeSecs() const override;
    int CostRate() const override;
};

class UISpeedUpRequestCoinReset : public UISpeedUpRequestBase {
    COMPONENT(UISpeedUpRequestCoinReset, UISpeedUpRequestBase);

protected:
    Kind Describe() const override;
};

class UISpeedUpRequestHeartReset : public UISpeedUpRequestBase {
    COMPONENT(UISpeedUpRequestHeartReset, UISpeedUpRequestBase);

protected:
    Kind Describe() const override;
};
