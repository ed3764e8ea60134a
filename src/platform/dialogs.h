#pragma once

#include <string>

#include "engine/core/callback.h"

namespace platform {

// An alert of the operating system or, with `asksForText`, a prompt. Texts are shown as they stand.
struct Dialog {
    std::string title;
    std::string message;
    std::string positive = "OK";
    // Empty for a dialog of one button.
    std::string negative;
    // Whether the back key dismisses it.
    bool cancelable = true;
    bool asksForText = false;
    std::string initialText;
    // Up to two more buttons, after those two.
    std::string third;
    std::string fourth;
};

struct DialogAnswer {
    enum class Button { Positive, Negative, Dismissed, Third, Fourth };

    Button button = Button::Dismissed;
    std::string text;

    bool Accepted() const { return button == Button::Positive; }
};

// Shows dialogs one at a time, in order, through a presenter: the game installs one that opens a window, and a test
// one that answers. Dialogs wait until there is a presenter.
namespace Dialogs {

using Reply = engine::Callback<const DialogAnswer&>;
// A presenter calls the reply when the player has answered. Dropping the reply uncalled dismisses the dialog.
using Presenter = engine::Callback<const Dialog&, Reply>;

void Show(Dialog dialog, Reply onAnswer = {});
void SetPresenter(Presenter presenter);

}  // namespace Dialogs
}  // namespace platform
