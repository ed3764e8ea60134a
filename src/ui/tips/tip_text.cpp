/*
 * Create clones the tip template, places it, then passes the options to ShowText for the look and
 * to Drift for the movement. The tip owns its end: when the drift completes it destroys its own
 * node and calls onEnd. Nothing is returned, so a caller learns of the end through that callback.
 */
#include "ui/tips/tip_text.h"

#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(TipText, deltaPos, txtMsg, canvasRenderer);

namespace {

constexpr char kTemplate[] = "Prefabs/UI/Common/UITips";

Vec2 UnitStep(TipDirection direction) {
    switch (direction) {
        case TipDirection::Up:
            return {0, 1};
        case TipDirection::Down:
            return {0, -1};
        case TipDirection::Left:
            return {-1, 0};
        case TipDirection::Right:
            return {1, 0};
    }
    // A value outside the four directions gives a zero step, so the tip stays in place for its
    // time.
    return {};
}

}  // namespace

void TipText::Create(Ref<Node> worldPoint, TipDirection direction, const std::string& msg, const TipOptions& options) {
    // This needs a node to search under; a tip on the popup canvas leaves the others alone.
    if (options.destroyOtherBeforeCreateNew && worldPoint) {
        for (const Ref<TipText>& other : worldPoint->GetComponentsInChildren<TipText>()) Destroy(other->node());
    }
    // Without the template no tip appears and onEnd is not called.
    if (!Templates::Exists(kTemplate)) return;
    const Ref<TipText> original = Templates::Load(kTemplate)->GetComponent<TipText>();
    if (!original) return;

    const Ref<TipText> tip =
        Instantiate(original, worldPoint ? *worldPoint : PopupManager::Instance()->uiCanvas->node());
    // One above the popups' current order, so the tip draws over them.
    tip->canvasRenderer->sortingOrder = PopupManager::popupOrderInLayer + 1;
    UIUtils::Reset(tip->node());
    tip->node().SetLocalPosition(tip->node().Position() + Vec2{options.marginPosX, options.marginPosY});
    tip->ShowText(msg, options);
    tip->Drift(direction, options);
}

void TipText::ShowText(const std::string& msg, const TipOptions& options) {
    // Text that does not parse as a colour leaves the edge as it is.
    if (const std::optional<Color> edge = Color::Parse(options.outlineColor)) txtMsg->SetEdgeColor(*edge);
    I18nExtension::SetTextI18n(txtMsg, msg, options.textParams, options.disableBestFit);

    Vec2 size = txtMsg->node().Size();
    if (options.textWidth != -1) size.x = options.textWidth;
    if (options.textHeight != -1) size.y = options.textHeight;
    txtMsg->node().SetSize(size);
}

void TipText::Drift(TipDirection direction, const TipOptions& options) {
    // The move is relative to where the text stands: Left with a deltaPos of 40 shifts it by (-40,
    // 0). The callback keeps its own copy of onEnd, because `options` is a reference that need not
    // last as long as the tween.
    Tween::MoveAnchored(txtMsg->node(), UnitStep(direction) * deltaPos, options.timeFly)
        .SetRelative()
        .OnComplete(Bind([this, onEnd = options.onEnd] {
            Destroy(node());
            onEnd();
        }));
}
