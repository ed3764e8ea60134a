#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"

class CheatRestaurantManager;
enum class BOOST_TYPE;

namespace Gameplay {

// The developer panel over the map or a level: currency and key cheats, diagnostics to the clipboard, the server
// switch, an instant end of the level, and the canvas on which bad level data is shown. Only a developer build has the
// panel; in any build a level-data error still stops the operation that met it.
class ZanforCheatManager : public SingletonPersistent<ZanforCheatManager> {
    COMPONENT(ZanforCheatManager, SingletonPersistent<ZanforCheatManager>);

public:
    static constexpr const char* kChangeType = "CHEAT_BUTTON";

    // Throws the text, headed by the time and the level, and shows it on the panel where there is one.
    [[noreturn]] static void ShowErrMsgCanvas(const std::string& log);
    static void ClearErrMsgCanvas();
    static void CopyOrdersLog();

    // Whether the panel shows; showing it makes it when there is none.
    static bool IsShowing();
    static void SetIsShowing(bool show);
    static std::optional<std::string> InputFieldText();
    static void SetInputFieldText(const std::string& text);
    static BOOST_TYPE BoostFromIndex(int index);
    // The first parts of the report that CopyLogs copies.
    static std::string DiagnosticReport();
    // The next API address after `current`, between the development server's two.
    static std::string NextServerUrl(const std::string& current);

    void OnApply() { ApplyCoinGem(); }
    void ApplyCoinGem();
    void OnSetup() { Setups_Boost(); }
    void Setups_Boost();
    void InverseActive();
    void ApplyKey();
    void AddKey();
    void InstanceLock();
    void ClearDataCommon();
    void AddWorldTourCup();
    void GameplayCompleted();
    void GameplayCompleted(bool win);
    void CopyLogs();
    void CopyAllDatas();
    void LogGO();
    void LogGoWithInfo();
    void CopyDebugStringBuilder();
    void RestorePref();
    void SpineInfo();
    void ChangeServerUrl();
    void CopyErrMsgCanvas();
    void ExitErrMsgCanvas();

    bool forceShow = false;
    Ref<Node> cheatCanvas, cheatCanvas2;
    Ref<CheatRestaurantManager> cheatRes;
    Ref<Button> cheatButton, cheatButton2, applyButton;
    Ref<Text> debugText;
    Ref<InputField> inputField;
    Ref<Node> boostFather;
    Ref<InputField> fieldCoin, fieldGem, fieldKey, fieldRestId, fieldWorldTourCup;
    Ref<Node> errMsgCanvas;
    Ref<Text> errMsgCanvasText;

    static std::string today();
    static inline std::string debugBuilder;
    static inline const engine::FreshStart::Keep atLaunch{debugBuilder};

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void WireButtons();
};

}  // namespace Gameplay

using Gameplay::ZanforCheatManager;
