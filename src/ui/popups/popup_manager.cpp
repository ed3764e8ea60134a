/*
 * Opens windows from bundles, shows pooled ones again, and hides or destroys them, with
 * `uiPopupPool` as the record of what there is. An opening goes from `OpenPopupWindows` to
 * `ShowAgain` when its key is in the pool, or else through a bundle load to `ShowNew`. Both raise
 * the shared sorting order, initialise and show the window, call the opener's `onLoaded` and only
 * then pool the window. A window can be released while its entry remains, so opening and close
 * reporting sweep out dead entries first.
 */
#include "ui/popups/popup_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_support.h"
#include "data/rules/game_utils.h"
#include "foundation/diagnostics/logger.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/loading_params.h"

COMPONENT_FIELDS(PopupManager, uiCanvas, uiCanvasNew);

// One opening, held by value so that it can outlive the call that asked for it while a bundle is
// still loading. `path` chooses the template and the analytics name; `key`, which has the suffix
// as well, is for the pool alone.
struct PopupManager::Request {
    std::string path;
    std::string key;
    WindowArgs args;
    OnLoaded onLoaded;
    Action onShow;
    Action onHide;
};

namespace {

// "Prefabs/UI/Map/UIStore" gives "UIStore". Without a slash `rfind` gives npos, which wraps to 0
// when 1 is added, so the whole string comes back.
std::string ShortName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

void TrackOpenPopup(const std::string& path) {
    if (path != UIConstants::UILoadingTime) GameAnalyticManager::TrackPopup(ShortName(path));
}

void TrackPopupCode(const std::string& path) {
    const auto entry = AssetBundleSupport::GetAssetModelUI(ShortName(path));
    if (entry && !entry->key_code.empty()) GameAnalyticManager::TrackPosition(entry->key_code);
}

const char* ScenePositionCode() {
    if (GameUtils::InSceneDownloadData()) return "S1";
    return GameUtils::InSceneMap() ? "S2" : "S3";
}

}  // namespace

void PopupManager::OpenPopupWindows(const std::string& path, OnLoaded onLoaded, const WindowArgs& args,
                                    Action onShowCallBack, Action onHideCallBack, const std::string& suffix,
                                    const std::optional<OwnBundle>& ownBundle) {
    Logger::Instance()->Debug("PopupManager", "OpenPopupWindows popupName = {0}", {path});
    opening.Raise(path);
    const Request request{path, path + suffix, args, onLoaded, onShowCallBack, onHideCallBack};
    // Must come before the lookup, or a released window still in the pool would be shown again
    // instead of a new one being made.
    ForgetDestroyedWindows();
    // Showing a window again ends the opening here, so it is not reported to analytics.
    if (const Ref<UIPopWindows> window = GetActiveUIPopup(request.key)) return ShowAgain(*window, request);

    if (ownBundle) {
        LoadEventPopup(request, *ownBundle);
        GameAnalyticManager::TrackPopup(ownBundle->trackedAs);
    } else if (!LoadInBundles(request)) {
        return;
    }
    TrackOpenPopup(path);
    TrackPopupCode(path);
}

// The callback writes to a local by reference. That holds because no bundle of its own is passed
// on, and the ordinary loader answers before it returns.
Ref<UIPopWindows> PopupManager::OpenNow(const std::string& path, const WindowArgs& args, Action onHideCallBack) {
    Ref<UIPopWindows> opened;
    OpenPopupWindows(path, [&opened](Ref<UIPopWindows> window) { opened = window; }, args, {}, onHideCallBack);
    return opened;
}

void PopupManager::ShowAgain(UIPopWindows& window, const Request& request) {
    UIUtils::Reset(window.node());
    // `OnShow` takes the counter's value as the window's order, so the counter has to rise first:
    // from 5 it goes to 6, and the window is sorted at 6.
    IncreasePopupOrder(1);
    window.Init(request.key, request.args, request.onShow, request.onHide);
    window.OnShow();
    IncreasePopupOrder(window.OrderInLayer());
    request.onLoaded(window);
    AddUIPopup(request.key, window);
}

// A template without a `UIPopWindows` still leaves its copy under `parent`, but `onLoaded` then
// gets an empty reference and nothing is pooled.
void PopupManager::ShowNew(const Node& original, Node& parent, const Request& request) {
    const Ref<Node> copy = Instantiate(original, parent);
    UIUtils::Reset(copy);
    const Ref<UIPopWindows> window = copy->GetComponent<UIPopWindows>();
    IncreasePopupOrder(1);
    if (window) {
        window->Init(request.key, request.args, request.onShow, request.onHide);
        window->OnShow();
    }
    request.onLoaded(window);
    AddUIPopup(request.key, window);
}

// False when the bundle is unreadable: that open is not reported. One that the content does not list is reported as
// asked for, though nothing opens. The loader answers before it returns.
bool PopupManager::LoadInBundles(const Request& request) {
    bool readable = true;
    const bool listed = AssetBundleSupport::GetAssetModelUI(ShortName(request.path)) != nullptr;
    AssetBundleLoader::Instance()->LoadUIBundle(request.path, [&](Ref<Node> original) {
        readable = original != nullptr || !listed;
        if (original) ShowNew(*original, *GetParentObjectTransform(request.path), request);
    });
    return readable;
}

void PopupManager::LoadEventPopup(const Request& request, const OwnBundle& bundle) {
    Logger::Instance()->Debug("PopupManager", "LoadEventPopup bundleName = {0}", {request.path});
    // The request is captured by copy, since this can run after `OpenPopupWindows` has returned
    // and its own request is gone.
    const auto show = Bind([this, request](Ref<Node> original) {
        // It may have been asked for twice while it was loading.
        if (const Ref<UIPopWindows> window = GetActiveUIPopup(request.key)) return ShowAgain(*window, request);
        if (original) ShowNew(*original, uiCanvas->node(), request);
    });
    AssetBundleLoader::Instance()->LoadAssetBundleCustom(bundle.folder, bundle.file, request.path, show);
}

Ref<Node> PopupManager::GetParentObjectTransform(const std::string& path) const {
    return (AssetBundleSupport::IsNewCanvas(path) ? uiCanvasNew : uiCanvas)->node();
}

Ref<Node> PopupManager::LoadInResources(const std::string& path) const {
    if (!Templates::Exists(path)) return nullptr;
    const Ref<Node> copy = Templates::Instantiate(path, uiCanvas->node());
    UIUtils::Reset(copy);
    return copy;
}

void PopupManager::AddUIPopup(const std::string& key, Ref<UIPopWindows> window) {
    // A window may close itself while it is being shown.
    if (!window || window->IsReleased()) return;
    uiPopupPool[key] = window;
    window->node().Stretch();
}

void PopupManager::ClosePopupWindows(const std::string& key, Ref<UIPopWindows> window) {
    // A pooled window keeps its entry, so the next opening of its key goes through `ShowAgain`.
    // This way out also skips the analytics report.
    if (window && window->IsPoolUI()) return window->SetActive(false);
    DestroyUIPopup(key, window);
}

void PopupManager::HidePopupWindows(const std::string& key) {
    if (const Ref<UIPopWindows> window = GetActiveUIPopup(key)) window->SetActive(false);
}

void PopupManager::DestroyUIPopup(const std::string& key) {
    if (const Ref<UIPopWindows> window = GetActiveUIPopup(key)) window->Release();
    uiPopupPool.erase(key);
}

void PopupManager::DestroyUIPopup(const std::string& key, Ref<UIPopWindows> window) {
    // The pool's window is preferred to the one passed in. The latter is released directly when
    // the key has no entry, as when a window closes itself during its first showing, before
    // `AddUIPopup`.
    if (uiPopupPool.contains(key)) {
        DestroyUIPopup(key);
    } else if (window) {
        window->Release();
    }
    TrackClosePopup(key);
}

void PopupManager::ClearAllPopWindows() {
    // Goes over a copy, because `DestroyUIPopup` erases from the pool during the loop.
    for (const auto& [key, window] : std::vector(uiPopupPool.begin(), uiPopupPool.end())) {
        if (!window || !window->IsPersistent) DestroyUIPopup(key);
    }
}

void PopupManager::ForgetDestroyedWindows() {
    for (const auto& [key, window] : std::vector(uiPopupPool.begin(), uiPopupPool.end())) {
        if (!window || window->IsReleased()) uiPopupPool.erase(key);
    }
}

bool PopupManager::IsActivePopup(const std::string& key) const {
    const Ref<UIPopWindows> window = GetActiveUIPopup(key);
    return window && window->IsActiveSelf();
}

bool PopupManager::IsNoActivePopup() const {
    // True for an empty pool too; closed windows that stay pooled do not count.
    return !AnyOf(uiPopupPool, [this](const auto& entry) { return IsActivePopup(entry.first); });
}

Ref<UIPopWindows> PopupManager::TopWindow() const {
    Ref<UIPopWindows> top;
    std::pair<int, int> topRank;
    for (const auto& [key, window] : uiPopupPool) {
        if (!window || window->IsReleased() || !window->IsActiveInTree()) continue;
        const Canvas* canvas = window->uiCanvas ? &window->uiCanvas->SortingCanvas() : nullptr;
        // Pairs compare by layer first and by order second, so (2, 1) is above (1, 50). A window
        // without a canvas ranks as (0, 0).
        const std::pair rank{canvas ? SortingLayerRank(canvas->sortingLayer) : 0, canvas ? canvas->sortingOrder : 0};
        // Of equal ranks the one opened later is drawn later.
        if (!top || rank >= topRank) {
            top = window;
            topRank = rank;
        }
    }
    return top;
}

// Reports where the player is now: in the window opened last, or else in the scene.
void PopupManager::TrackClosePopup(const std::string& key) {
    ForgetDestroyedWindows();
    if (uiPopupPool.empty()) return GameAnalyticManager::TrackPosition(ScenePositionCode());
    const std::string& lastKey = uiPopupPool.back().first;
    if (key != UIConstants::UILoadingTime && !lastKey.empty()) GameAnalyticManager::TrackPopup(ShortName(lastKey));
}

// The copy never enters the pool, so `ClearAllPopWindows` does not reach it and the caller has to
// keep the reference.
Ref<Node> PopupManager::CreateLoadingScreen(const std::string& path) const {
    Ref<Node> screen;
    AssetBundleLoader::Instance()->LoadUIBundle(path, [&](Ref<Node> original) {
        if (!original) return;
        screen = Instantiate(original, uiCanvas->node());
        UIUtils::Reset(screen);
        screen->SetActive(true);
    });
    return screen;
}

void PopupManager::HideLoadingTime(const std::string& suffix) {
    // The suffix must be the one given to `CreateLoadingTime`, or the key finds nothing.
    DestroyUIPopup(UIConstants::UILoadingTime + suffix);
}

void PopupManager::CreateLoadingTime(float time, Action onComplete, Vec2 worldPosition, Action onShowCallBack,
                                     const LoadingParams& params, const std::string& suffix, bool enableTapClosed) {
    // Runs for an indicator that is already open as well, so asking again with the same suffix
    // starts the wait with the new time and callback.
    const auto startWaiting = [=](Ref<UIPopWindows> window) {
        if (startLoadingTime) startLoadingTime(window, time, onComplete, worldPosition, enableTapClosed);
    };
    OpenPopupWindows(UIConstants::UILoadingTime, startWaiting, params, onShowCallBack, {}, suffix);
}
