#pragma once

#include "engine/core/fresh_start.h"
#include "ui/popups/ui_base.h"

// The base of every window: it pops in over a dimmed backdrop, sorts above the windows before it, and closes by its
// close button or a tap outside. docs/architecture.md shows how to add one.
//
// Opening runs Awake, OnEnable (which calls InitBtnEvents and UpdateUI), Init and OnShow, so `args` is there from Init
// on. A template with active="false" gets Init first, and wakes inside OnShow. An override calls its base.
class UIPopWindows : public UIBase {
    COMPONENT(UIPopWindows, UIBase);

    virtual void Init(const std::string& name, const WindowArgs& record, Action onShow, Action onHide);
    virtual void OnShow();
    // Closes from code, without a sound.
    virtual void OnHide(Action onHideDone = {});
    virtual void OnClickBtnClose();
    virtual void OnClickBtnOutSide();
    virtual void OnCloseClick() { OnClickBtnClose(); }
    virtual void OnOutSideClick() { OnClickBtnOutSide(); }

    virtual void InitBtnEvents() {}
    virtual void UpdateUI() {}
    virtual void RemoveBtnListeners();

    virtual void OnShowAnimation();
    virtual void OnFadeBlurShow();
    virtual void OnFadeBlurHide() {}
    // The closing itself, which every way of closing ends in.
    virtual void OnHideAnimation(Action onHideDone = {});
    virtual void HideAnimationSound();
    virtual void HideAnimator();

    // Hides the window now and destroys it at the end of the frame, without any of its callbacks.
    virtual void Release();
    bool IsReleased() const { return released_; }

    // A pooled window is only hidden when it closes, and is shown again by the next open.
    virtual bool PoolUI() const { return m_PoolUI; }
    virtual bool IsPoolUI() const { return PoolUI(); }
    // The alpha that the backdrop fades to.
    virtual float FadeBlur() const { return m_FadeBlur; }
    // How many sorting orders the window needs above its own.
    virtual int OrderInLayer() const { return 0; }

    // The sorting order of the last show.
    int orderInLayer = 0;
    // Survives PopupManager::ClearAllPopWindows.
    bool IsPersistent = false;
    bool m_PoolUI = false;
    float m_FadeBlur = 0.7f;
    // Keeps its template's sorting: the support desk's screens stand for an outside service, over the game's later
    // windows.
    bool m_KeepsOrder = false;

    // The map's buttons hide while a window is open and show again when the last one closes. The map sets both as it
    // wakes; before that there are no buttons to hide.
    static inline Action hideMapButtons;
    static inline Action showMapButtons;
    // A window that the map's chain of automatic popups waits for takes the chain up again as it closes. The map sets
    // both as it is made; each asks the map when it is called, so that without a map the first is false and the second
    // does nothing.
    static inline std::function<bool()> mapIsThere;
    static inline Action resumeMapChain;
    static inline const engine::FreshStart::Keep atLaunch{hideMapButtons, showMapButtons, mapIsThere, resumeMapChain};
    static bool MapIsThere() { return mapIsThere && mapIsThere(); }
    static void ResumeMapChain() {
        if (resumeMapChain) resumeMapChain();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseByTap();
    void PlayPop();
    bool IsDataChoice() const;

    Tween pop_;
    Tween fade_;
    bool released_ = false;
};
