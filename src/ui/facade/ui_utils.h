#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/facade/store_type.h"
#include "ui/facade/upgrade_tab.h"
#include "ui/message_box/message_box_data.h"
#include "ui/message_box/native_popup_data.h"
#include "ui/popups/popup_show_type.h"

class GameRewardController;
class MsgBoxTextureController;
class UIPopWindows;
enum class REWARD_TYPE;
enum class SOCIAL_TAB;
struct GameRewardItem;
struct GiftBoxArgs;
struct LevelConfigure;
struct SocialTabData;

// The windows that the whole game opens, and the small functions that every window needs. Each section names the file
// of its bodies; those of the nodes, the colours and the counting are in ui_utils.cpp, and a window of a feature opens
// from a body in the feature's folder, so that this floor includes no feature.
class UIUtils {
public:
    // --- Message boxes and notices (ui_utils_notices.cpp; the event's lock notices in ui_utils_event_notices.cpp) ---

    static void ShowMsgBox(const MessageBoxData& data, const std::string& suffix = {}, Action onShow = {},
                           Action onHide = {});
    static void ShowMsgBoxWithTexture(const MessageBoxData& data);
    // Opens an address in the browser when it is a web address; any other is ignored.
    static void OpenWebLink(const std::string& address);
    static void NoInternetNotice(Action callBack = {}, bool topUILayer = false,
                                 const std::optional<std::string>& title = {},
                                 const std::optional<std::string>& content = {});
    static void UnexpectErrorNotice(Action callBack = {});
    static void NoAdsAvailable(Action callBack = {});
    // Without a callback, "OK" opens the store.
    static void VisitShopNotice(Action callBack = {}, bool needCoin = false);
    static void ConnectFaceBookErrorNotice();
    static void FailedToPurchase();
    // An event's lock notices.
    static void ShowPopupUnLockToPlayEvent(int restId, int level);
    // The caller sets the picture in `onLoaded`.
    static void ShowMsgUnlockEvent(const LevelConfigure& unlock, const std::string& eventNameTerm,
                                   Callback<Ref<MsgBoxTextureController>> onLoaded = {});
    static void NativePopup(const NativePopupData& data);

    // --- Common windows. A restaurant of -1 is the one being played. ---
    // The loading indicator and OpenSocialPopup are in ui_utils_windows.cpp; the others open a
    // feature's window, and each names the folder of its body.

    // The store's opening on its bundle tab, for the notice that sends the player there; the start of the game hands it
    // down (app/start_game.cpp).
    static inline Action openStore;
    static inline const engine::FreshStart::Keep atLaunch{openStore};
    // A store that is open already only changes its tab, and `onCloseCb` then runs at once. Its body lives with the
    // store (shop/store/ui_utils_store.cpp).
    static void OpenStoreTab(int mapId = -1, STORE_TYPE tab = STORE_TYPE::BUNDLE, Action onCloseCb = {},
                             bool showAll = false, POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::AUTO_POP);
    // Opens nothing, and calls nothing, when the restaurant has no upgrade data. Its body lives above the upgrades'
    // window and the restaurant's loader, whose atlases it opens on (app/restaurant_loader/ui_utils_upgrade.cpp).
    static void OpenUpgrade(int resId, Action onHideCallback = {}, UpgradeTab tab = UpgradeTab::Invalid,
                            bool playFullEffect = false, Callback<Ref<UIPopWindows>> onLoaded = {},
                            POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::CLICK_OPEN, int currentLevel = -1,
                            int currentTier = -1);
    // The two OpenSocial bodies live with the teams (social/teams/ui_utils_social.cpp); OpenSocialPopup's is in
    // ui_utils_windows.cpp.
    static void OpenSocial(SOCIAL_TAB tab);
    static void OpenSocial(const SocialTabData& data);
    static void OpenSocialPopup();
    // `onHidecallBack` runs only when the time runs out.
    static void ShowLoadIndicator(float time = 5, Action onHidecallBack = {}, Vec2 worldPosition = {},
                                  Action onShowCallBack = {}, bool hideCanvas = true, const std::string& suffix = {},
                                  bool enableTapClosed = false);
    static void HideLoadIndicator(const std::string& suffix = {});
    // For a player who is short of gems: opens the offer that ends soonest, or else the store. Its body lives with the
    // store (shop/store/ui_utils_store.cpp).
    static void OpenSmallIAP(int gemsNeeded, int restId = -1);
    // The heart purchase window, whose offer is reported as shown by `popupShowType`. Its body lives with the hearts
    // (shop/hearts/ui_utils_hearts.cpp).
    static void OpenBuyHeart(POPUP_SHOW_TYPE popupShowType = POPUP_SHOW_TYPE::CLICK_OPEN);

    // --- Gift boxes (ui_utils_gift_boxes.cpp; the arguments in gift_box_args.h). Each gives an empty Ref when the
    // box's template cannot be loaded. ---

    static Ref<GameRewardController> CreateGiftBox(const GiftBoxArgs& args);
    static Ref<GameRewardController> CreateChest(const GiftBoxArgs& args);
    static Ref<GameRewardController> CreateGiftBoxIAP(const GiftBoxArgs& args);
    // Prepares the box that PlayGiftBox starts. A second one takes the place of the first.
    static Ref<GameRewardController> CreateGiftBoxNoneActive(const GiftBoxArgs& args);
    static void PlayGiftBox();
    static void ClearAllGiftBox();
    static bool AnyGiftBoxActive();
    static void RemoveGiftBox(Ref<GameRewardController> box);
    static std::string GetPrefixTextItem(REWARD_TYPE type);
    static std::string GetFormatRewardText(const GameRewardItem& item);

    static constexpr const char* PREFIX_TEXT_ITEM = "";
    static constexpr const char* PREFIX_HEART_ITEM = "";
    static constexpr const char* PREFIX_BOOST_ITEM = "x";
    static constexpr const char* PREFIX_ALLBOOST_ITEM = "x";

    // --- Nodes ---

    // Scale one, no turn, and at its parent's pivot.
    static void Reset(Ref<Node> node);
    static void StretchRectTransformParent(Ref<Node> node);
    static void SetAndStretchToParentSize(Ref<Node> node, Ref<Node> parent);
    static Ref<Node> CreateChildObject(std::string name, Ref<Node> parent, Vec2 anchoredPosition);
    static int ChildCountActive(Ref<Node> parent);
    // Destroys the children, not the node.
    static void Destroy(Ref<Node> parent);

    template <class T>
    static Ref<T> GetOrAddComponent(Ref<Node> node) {
        return node->GetOrAddComponent<T>();
    }
    template <class T>
    static Ref<T> GetOrCreateComponent(Ref<Node> node) {
        return node ? node->GetOrAddComponent<T>() : nullptr;
    }
    template <class T>
    static Ref<T> SafeGetComponent(Ref<Node> node) {
        return node ? node->GetComponent<T>() : nullptr;
    }
    // A trigger that already has a click callback keeps that one.
    static void OnInitButton(Ref<PointerEvents> trigger, Action onClick);

    // --- Colours ---

    // "rrggbb", opaque.
    static Color HexToColor(std::string_view hex);
    static void SetAlphaImg(Ref<Image> image, float alpha = 0) { image->SetAlpha(alpha); }
    static void SetAlphaText(Ref<Text> label, float alpha = 0) { label->SetAlpha(alpha); }
    static void SetTextShadows(Ref<Text> label, std::string_view hex);

    // --- Counting and waiting, all in real time ---

    static void OnPlayCountAnimation(int from, int to, float duration, Ref<Text> label, const std::string& strAdd = {},
                                     Action callBack = {}, const std::string& strAddAfter = {});
    static Tween CountNumberAnim(int from, int to, float duration, Callback<int> onUpdate, Action onComplete = {});
    static Tween CountNumberAnim(float from, float to, float duration, Callback<float> onUpdate,
                                 Action onComplete = {});
    static Tween DelayCall(float seconds, Action action);
    static void SafeStopCoroutine(const RoutineHandle& routine, Ref<Component> host);
};
