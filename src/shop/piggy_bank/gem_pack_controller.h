#pragma once

#include "engine/engine.h"
#include "shop/piggy_bank/table_piggy_bank.h"
#include "ui/popups/ui_pop_windows.h"

class UIProgressBar;
struct GameRewards;
struct IAPData;
enum class POPUP_SHOW_TYPE;
enum class PurchaseFailureReason;

// A number on the piggy bank's bar.
class GemPackProgress : public Component {
    COMPONENT(GemPackProgress, Component);

    void SetText(int number) { txtNum->SetText(Strings::ToString(number)); }

    Ref<Text> txtNum;
};

// The piggy bank's window: its gems, how far it is from buyable and from full, the countdown, and the sale.
class GemPackController : public UIPopWindows {
    COMPONENT(GemPackController, UIPopWindows);

    void OnShow() override;
    void Setup();
    void SetPopupShowType(POPUP_SHOW_TYPE type) { popup_show_type = type; }
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override {}
    void CloseByPurchasing();
    void OnHide(Action onHideDone = {}) override;

    // The full price struck through beside the sale price; empty where no sensible one exists.
    static std::string StruckPrice(const PiggyBankData& row, const IAPData& price);

    Color colorOutLineNormal{1, 1, 1, 1};
    Color colorOutLineUnlock{1, 1, 1, 1};
    Ref<UIProgressBar> progressBar;
    Ref<Text> txtProgress;
    Ref<Node> imgUnlock;
    Ref<Button> btnBuy;
    Ref<Node> btnBuyDisable;
    Ref<Node> imgDiscount;
    Ref<Text> txtDiscount;
    Ref<Text> txtPrice, txtPrice2;
    Ref<Text> txtSalePrice, txtSalePrice2;
    Ref<Text> txtGemPackQty;
    Ref<Node> timerBar;
    Ref<Text> txtTime;
    Ref<Text> txtMsg;
    Ref<GemPackProgress> progress0, progress1, progress2;
    Ref<Skeleton> skeleton;

    bool needCheckColor = false;
    std::optional<PiggyBankData> currentPiggyBankData;
    bool isBuy = false;
    POPUP_SHOW_TYPE popup_show_type{};

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Refresh();
    void ShowProgress(int amount, int unlock, int max);
    void OnBuySuccess(Vec2 from, const GameRewards& rewards, const Json& gift);
    void OnBuyFailure(PurchaseFailureReason reason);
    void Track(std::string_view event, Json extra = {}) const;

    bool closing = false;
    RoutineHandle refresh;
};
