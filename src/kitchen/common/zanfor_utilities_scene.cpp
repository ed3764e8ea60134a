/*
 * Measures placed nodes and returns their layouts as plain data, next to small helpers for input,
 * music volume and canvases. The measuring relies on how the node tree is arranged: a touch area
 * is the last child of its position, and a node that has one is itself a single position rather
 * than a container of several. Results are matched to positions and pieces by index, so child
 * order matters and gaps have to be kept.
 */
#include "engine/audio/audio_source.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/input/pointer_down_handler.h"
#include "foundation/scenes/scene_name.h"
#include "foundation/utilities/input.h"
#include "kitchen/common/zanfor_utilities.h"
#include "ui/audio/audio_constant.h"

namespace {

// Marks the pieces that an upgrade moves.
constexpr std::string_view kMovedPieceSign = "@";

// The node's last child, when that is a touch area.
Ref<Node> TouchAreaOf(Ref<Node> go) {
    const Ref<Node> last = go->ChildCount() > 0 ? go->Child(go->ChildCount() - 1) : nullptr;
    return last && ZanforUtilities::IsTouchAreaGo(*last) ? last : nullptr;
}

// The size node sits among the positions without being one; left in, it would add a layout that
// belongs to no position.
std::vector<Ref<Node>> PositionsIn(Ref<Node> item) {
    return Filter(item->Children(),
                  [](Ref<Node> child) { return child->Name() != ZanforUtilities::GO_NAME_SIZE_OF_SERVE_ITEM; });
}

// A collection with one position holds its pieces itself.
template <class Piece>
std::vector<ZanforUtilities::SparseLayouts> PiecesByPosition(Ref<Node> go, std::string_view filter) {
    // The first child alone decides: if it carries the piece component, the node itself is the one
    // position, otherwise its children are the positions.
    const bool isSingle = go->ChildCount() > 0 && go->Child(0)->GetComponent<Piece>();
    std::vector<ZanforUtilities::SparseLayouts> positions;
    for (const Ref<Node>& position : isSingle ? std::vector{go} : go->Children()) {
        positions.push_back(ZanforUtilities::GetAllRectsInsideExcludeTouchAreaGo(position, filter));
    }
    return positions;
}

// Wraps each layout in a list of one, so that plain items have the same shape as collections. A
// node that draws something itself counts as the one position.
std::vector<ZanforUtilities::SparseLayouts> OneLayoutByPosition(Ref<Node> go) {
    std::vector<ZanforUtilities::SparseLayouts> positions;
    for (const Ref<Node>& position : go->GetComponent<Graphic>() ? std::vector{go} : go->Children()) {
        positions.push_back({ZanforUtilities::GetRectTransformData(position)});
    }
    return positions;
}

}  // namespace

bool ZanforUtilities::IsInGameplay() {
    return DeveloperSeam::IsDebugRun() || Scenes::ActiveName() == SceneName::SCENE_BLANK;
}

void ZanforUtilities::SetIsEnableEventSystem(bool enabled) {
    Vostrel::Utilities::SetActiveEventSystem(enabled);
}

void ZanforUtilities::EffectChangeVolume(const std::string& goName, float to, float timeEffect) {
    const Ref<Node> go = Scenes::FindNode(goName);
    const Ref<AudioSource> source = go ? go->GetComponent<AudioSource>() : nullptr;
    if (!source) return;
    // A negative target stands for the music volume, while 0 still means silence. This comes
    // before the immediate case below, so that case gets the resolved volume too.
    if (to < 0) to = AudioConstant::GetVolumeMusic();
    if (timeEffect <= 0) return source->SetVolume(to);
    Tween::Value(source->Volume(), to, timeEffect, [source](float volume) { source->SetVolume(volume); })
        .SetEase(Ease::Linear)
        .SetTarget(source);
}

Ref<Canvas> ZanforUtilities::CreateCanvas(Ref<Node> rect, bool hasInteractions) {
    const Ref<Canvas> canvas = rect->GetOrAddComponent<Canvas>();
    // Also overwrites the setting of a canvas that was already on the node.
    canvas->takesTaps = hasInteractions;
    return canvas;
}

bool ZanforUtilities::IsSpineItem(const Node& go) {
    // The skeleton may sit on the node or on its first child; deeper or later children are not
    // looked at.
    return go.GetComponent<Skeleton>() || (go.ChildCount() > 0 && go.Child(0)->GetComponent<Skeleton>());
}

bool ZanforUtilities::IsOverPositionCustomer(const Node& go) {
    return go.Name().ends_with(GO_NAME_CUSTOMERS_OVER_POSITION_SIGN);
}

bool ZanforUtilities::IsTouchAreaGo(const Node& go) {
    const Ref<Image> image = go.GetComponent<Image>();
    return (image && image->sprite.Name() == SPRITE_NAME_TOUCH_AREA) || go.GetComponent<Vostrel::PointerDownHandler>();
}

Vostrel::RectTransformData ZanforUtilities::GetRectTransformData(Ref<Node> go) {
    if (!go) throw Error("GO is null");
    Vostrel::RectTransformData layout;
    layout.localPosition = {go->LocalPosition().x, go->LocalPosition().y, go->LocalZ()};
    // Layouts are flat: depth is kept in the position, but the z scale is fixed at 1 and z is the
    // one rotation copied.
    layout.scale = {go->LocalScale().x, go->LocalScale().y, 1};
    layout.rotation.z = go->LocalRotation();
    layout.anchorMax.SetValue(go->AnchorMax());
    layout.anchorMin.SetValue(go->AnchorMin());
    layout.pivot.SetValue(go->Pivot());
    layout.size.SetValue(go->SizeDelta());
    return layout;
}

ZanforUtilities::Layouts ZanforUtilities::GetRectTransformDatas(Ref<Node> go) {
    // Without children, or with a touch area last, the node is its own single position. An item
    // holding three positions and a size node gives three layouts.
    if (go->ChildCount() == 0 || TouchAreaOf(go)) return {GetRectTransformData(go)};
    Layouts layouts;
    for (const Ref<Node>& position : PositionsIn(go)) layouts.push_back(GetRectTransformData(position));
    return layouts;
}

ZanforUtilities::Layouts ZanforUtilities::GetTouchAreas(Ref<Node> go) {
    Layouts areas;
    for (const Ref<Node>& position : TouchAreaOf(go) ? std::vector{go} : PositionsIn(go)) {
        const Ref<Node> area = TouchAreaOf(position);
        // Stops rather than skips, so that area i belongs to position i. If the second of three
        // positions has no area, the result holds just the first.
        if (!area) break;
        areas.push_back(GetRectTransformData(area));
    }
    return areas;
}

ZanforUtilities::SparseLayouts ZanforUtilities::GetAllRectsInsideExcludeTouchAreaGo(
    Ref<Node> t, std::string_view getOnlyChildNameContains) {
    SparseLayouts layouts;
    for (const Ref<Node>& child : t->Children()) {
        if (IsTouchAreaGo(*child)) continue;
        // The slot is added before the name is checked, so a child that does not match keeps its
        // index with an empty layout. Touch areas take no slot. With filter "@", the children "a"
        // and "b@" give an empty slot and then a layout; an empty filter matches every name.
        auto& layout = layouts.emplace_back();
        if (Strings::Contains(child->Name(), getOnlyChildNameContains)) layout = GetRectTransformData(child);
    }
    return layouts;
}

std::vector<ZanforUtilities::SparseLayouts> ZanforUtilities::GetRectsOfCollectionItem(Ref<Node> go) {
    return PiecesByPosition<Image>(go, {});
}

std::vector<std::vector<ZanforUtilities::SparseLayouts>> ZanforUtilities::GetRectsOfUpgradePositions(
    Ref<Node> firstUpgradeGo, bool isCollectionItem) {
    std::vector<std::vector<SparseLayouts>> upgrades;
    // Upgrade nodes are numbered from 1 without gaps, and the first missing name ends the search:
    // with "#1", "#2" and "#4" present, two upgrades are returned. Each round must add exactly one
    // entry, since the next number comes from the size.
    while (const Ref<Node> go = Scenes::FindNode(Format("{}#{}", firstUpgradeGo->Name(), upgrades.size() + 1))) {
        upgrades.push_back(isCollectionItem ? PiecesByPosition<Graphic>(go, kMovedPieceSign) : OneLayoutByPosition(go));
    }
    return upgrades;
}
