/*
 * Sets up the developer's managers at start, each on a node of its own unless it already exists,
 * and answers for the cheat panel whether it is wanted and whether the back key closed one of its
 * pages.
 */
#include "developer/developer_tools.h"

#include "account/ui_delete_about.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/overlays/measure_displayer.h"
#include "developer/overlays/screen_text_man.h"
#include "developer/panel/zanfor_cheat_manager.h"
#include "engine/engine.h"
#include "engine/io/settings.h"

namespace DeveloperTools {
namespace {

template <class Manager>
void Add(const char* name) {
    if (Manager::IsInstanced()) return;
    Node::Create(name)->AddComponent<Manager>();
}

}  // namespace

bool PanelWanted() {
    return tester && !UIDeleteAbout::PressedDisableCheat();
}

bool CloseByBackKey() {
    if (!ZanforCheatManager::IsInstanced()) return false;
    const Ref<ZanforCheatManager> panel = ZanforCheatManager::Instance();
    // The order is the order of closing, one page per press: with the message and cheatCanvas both
    // open, the first press closes the message.
    for (const Ref<Node>& page : {panel->errMsgCanvas, panel->cheatCanvas2, panel->cheatCanvas}) {
        if (page && page->IsActiveSelf()) {
            page->SetActive(false);
            return true;
        }
    }
    return false;
}

void Start() {
    Add<CheatManager>("CheatManager");
    Add<MeasureDisplayer>("MeasureDisplayer");
    if (!Vostrel::ScreenTextMan::IsInstanced()) {
        const Ref<Vostrel::ScreenTextMan> console =
            Node::Create("ScreenTextMan")->AddComponent<Vostrel::ScreenTextMan>();
        // Must be set before ScreenTextMan::Start, which reads it once to decide whether to
        // listen.
        console->registerLogMessages = Settings::GetBool("developer_console");
    }
}

}  // namespace DeveloperTools
