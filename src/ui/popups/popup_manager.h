#pragma once

#include "engine/core/fresh_start.h"
#include "foundation/singletons/singleton_persistent.h"
#include "ui/popups/ui_constants.h"
#include "ui/popups/ui_pop_windows.h"

struct LoadingParams;

// Opens, keeps and closes every window. A window is known by its key: its template's path followed by a suffix, which
// lets several copies of one template be open at once.
class PopupManager : public SingletonPersistent<PopupManager> {
    COMPONENT(PopupManager, SingletonPersistent<PopupManager>);

    using OnLoaded = Callback<Ref<UIPopWindows>>;
    // A window whose template comes in a bundle of its own, downloaded into `folder` under the name `file`.
    struct OwnBundle {
        std::string folder;
        std::string file;
        // What the opening is tracked as.
        std::string trackedAs;
    };

    static constexpr const char* UI_LAYER = "UIManager";

    // The short way to open a window. The result is empty when its template cannot be loaded.
    //     PopupManager::Open(UIConstants::UIStore, StoreArgs{.mapId = 4}, onClosed);
    //     if (const auto offer = PopupManager::Open<UIFlavorPack>(UIConstants::UIFlavorPack)) offer->SetOpenType(type);
    template <class Window = UIPopWindows>
    static Ref<Window> Open(const std::string& path, const WindowArgs& args = {}, Action onHideCallBack = {}) {
        return Instance()->OpenNow(path, args, onHideCallBack).As<Window>();
    }

    // Shows the window of that key, which is made unless it is open or pooled. `onLoaded` runs before this returns,
    // except for an event popup that comes in a bundle of its own.
    void OpenPopupWindows(const std::string& path, OnLoaded onLoaded = {}, const WindowArgs& args = {},
                          Action onShowCallBack = {}, Action onHideCallBack = {}, const std::string& suffix = {},
                          const std::optional<OwnBundle>& ownBundle = std::nullopt);
    // Hears the path of each window as it begins to open, before anything is made, so that the opening can be timed.
    static inline Event<std::string> opening;

    void AddUIPopup(const std::string& key, Ref<UIPopWindows> window);
    // Hides a pooled window and destroys any other. Windows call it; to close one, call its OnHide.
    void ClosePopupWindows(const std::string& key, Ref<UIPopWindows> window);
    void HidePopupWindows(const std::string& key);
    // These run none of the windows' callbacks, and only the second is reported to analytics.
    void DestroyUIPopup(const std::string& key);
    void DestroyUIPopup(const std::string& key, Ref<UIPopWindows> window);
    void ClearAllPopWindows();

    bool IsActivePopup(const std::string& key) const;
    bool IsNoActivePopup() const;
    // The shown window that is drawn above the others; empty when none shows.
    Ref<UIPopWindows> TopWindow() const;
    // Also gives a pooled window that is closed.
    Ref<UIPopWindows> GetActiveUIPopup(const std::string& key) const { return uiPopupPool.GetOr(key); }
    Ref<UIPopWindows> GetUIUpgradeOrUIUpgradeIphoneX() const { return GetActiveUIPopup(UIConstants::UIUpgrade); }

    // Takes sorting orders above everything shown so far, and returns the highest.
    static int IncreasePopupOrder(int count) { return popupOrderInLayer += count; }
    Ref<Node> GetParentObjectTransform(const std::string& path) const;
    // A copy of a built-in template on the main canvas; empty when there is no such template.
    Ref<Node> LoadInResources(const std::string& path) const;

    // --- Loading screens, which are not pooled ---
    // These drive the loading controllers, so their bodies live beside them in app/loading/, which also hands down
    // `startLoadingTime`, the indicator's start.

    void CreatLoadingScene(const std::string& sceneName, Action onHideLoadingCallBack = {},
                           bool isAllowActiveScene = true, bool showTips = false);
    // Leaves the tips as the template has them.
    void CreateLoadingScene1(const std::string& sceneName, Action onHideLoadingCallBack = {},
                             bool isAllowActiveScene = true);
    void CreateLoadingScene2(const std::string& sceneName, Action onHideLoadingCallBack = {},
                             bool isAllowActiveScene = true);
    void CreatLoadingGamePlay(Action onLoaded = {}, Action onHideLoadingCallBack = {});

    // --- The waiting indicator ---

    void CreateLoadingTime(float time, Action onComplete, Vec2 worldPosition, Action onShowCallBack,
                           const LoadingParams& params, const std::string& suffix = {}, bool enableTapClosed = false);
    // Starts the indicator's wait in its window as the window opens; one that was not handed down starts nothing.
    static inline std::function<void(const Ref<UIPopWindows>& window, float time, Action onComplete, Vec2 worldPosition,
                                     bool enableTapClosed)>
        startLoadingTime;
    void HideLoadingTime(const std::string& suffix = {});

    // The sorting order given out last. It only grows.
    static inline int popupOrderInLayer = 1;
    static inline const engine::FreshStart::Keep atLaunch{opening, startLoadingTime, popupOrderInLayer};

    Ref<Canvas> uiCanvas;
    // For the windows whose template says new_canvas="1".
    Ref<Canvas> uiCanvasNew;
    // In the order of opening.
    OrderedMap<std::string, Ref<UIPopWindows>> uiPopupPool;

private:
    struct Request;

    Ref<UIPopWindows> OpenNow(const std::string& path, const WindowArgs& args, Action onHideCallBack);
    void ShowAgain(UIPopWindows& window, const Request& request);
    void ShowNew(const Node& original, Node& parent, const Request& request);
    bool LoadInBundles(const Request& request);
    void LoadEventPopup(const Request& request, const OwnBundle& bundle);
    Ref<Node> CreateLoadingScreen(const std::string& path) const;
    void ForgetDestroyedWindows();
    void TrackClosePopup(const std::string& key);
};
