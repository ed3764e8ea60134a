/*
 * Loads the tutorial bundle first, then shows one speech bubble with its OK button.
 */
#include "drive/sample.h"
#include "level/tutorial/tutorial_manager.h"

namespace {

using Gameplay::TutorialManager;

const drive::Sample kSpeech("Gameplay/Tutorial/UI Tutorial", [] {
    TutorialManager::LoadBundle();
    TutorialManager::ShowBubble({.content = "Tutorial/combo", .showOkBtn = true});
});

}  // namespace
