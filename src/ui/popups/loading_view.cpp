/*
 * Hands out the loading view that Find returns, and throws when there is none.
 */
#include "ui/popups/loading_view.h"

LoadingView& LoadingView::Get() {
    if (LoadingView* view = Find()) return *view;
    throw Error("Followed an empty reference (LoadingController*)");
}
