/*
 * Declares a console whose text and showing flag are static, so that they can be set without an
 * instance. The instance owns the nodes and brings them into line with that state in Update.
 */
#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent_static.h"

namespace Vostrel {

// A console on the screen that opens on every error or exception, with copy, clear and close. Its text keeps only the
// newest part.
class ScreenTextMan : public SingletonPersistentStatic<ScreenTextMan> {
    COMPONENT(ScreenTextMan, SingletonPersistentStatic<ScreenTextMan>);

public:
    static constexpr const char* kTemplate = "Overlays/ScreenText";
    static constexpr float percentHeightScrollView = 95.0f;
    static constexpr int numButton = 3;

    static const std::string& Text() { return text_; }
    static void SetText(std::string text);
    static void AppendNewLine(const std::string& line);
    static bool IsShowing() { return showing_; }
    static void SetIsShowing(bool showing) { showing_ = showing; }

    void OnClickCopy();
    void OnClickClear();
    void OnClickClose();

    // Read once, in Start; a later change neither adds nor removes the log handler.
    bool registerLogMessages = true;
    Vec2 scrollPosition;
    Rect rect_Copy, rect_Clear, rect_Close;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Layout();

    static inline std::string text_;
    static inline bool showing_ = false;
    static inline const engine::FreshStart::Keep atLaunch{text_, showing_};
    // Null when the template does not exist.
    Ref<Node> console_;
    Ref<engine::Text> label_;
    // The text last given to the label, kept to tell whether text_ has changed since.
    std::string shownText_;
    // True once Start has added the log handler, which OnDestroy must then take off.
    bool listening_ = false;
};

}  // namespace Vostrel
