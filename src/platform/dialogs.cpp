#include "platform/dialogs.h"

#include <deque>
#include <memory>
#include <optional>

#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace platform::Dialogs {
namespace {

using namespace engine;

struct Request {
    Dialog dialog;
    Reply onAnswer;
};

// The front of the queue is the dialog on the screen.
std::deque<Request> queue;
Presenter currentPresenter;
const FreshStart::Keep atLaunch{queue, currentPresenter};

Routine PresentQueue() {
    while (!queue.empty()) {
        while (!currentPresenter) co_await NextFrame();

        const Request request = queue.front();
        const auto answer = std::make_shared<std::optional<DialogAnswer>>();
        Guarded("dialog presenter", [&] {
            currentPresenter(request.dialog, [answer](const DialogAnswer& given) {
                if (!*answer) *answer = given;
            });
        });
        // Once nobody holds the reply, as when a scene change took the window away, no answer can come.
        do {
            co_await NextFrame();
        } while (!*answer && answer.use_count() > 1);

        Guarded("dialog answer", [&] { request.onAnswer(answer->value_or(DialogAnswer())); });
        queue.pop_front();
    }
}

}  // namespace

void Show(Dialog dialog, Reply onAnswer) {
    queue.push_back({std::move(dialog), std::move(onAnswer)});
    if (queue.size() == 1) Routines::Start(nullptr, PresentQueue());
}

void SetPresenter(Presenter presenter) {
    currentPresenter = std::move(presenter);
}

}  // namespace platform::Dialogs
