/*
 * Polls the keys each frame and raises one static event, for Back or for another key.
 */
#include "foundation/input/input_man.h"

namespace Vostrel {
namespace {

bool AnyKeyPressed() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::KeyPressed(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

COMPONENT_FIELDS(InputMan);

void InputMan::Update() {
    // Tested first because the scan in AnyKeyPressed covers Back too.
    if (Input::KeyPressed(Key::Back)) {
        DoOnKeyDown_Escape.Raise();
    } else if (AnyKeyPressed()) {
        DoOnAnyKeyDown.Raise();
    }
}

}  // namespace Vostrel
