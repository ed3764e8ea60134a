/*
 * Plays the unlock effect of a map background on all the skeletons found under its root, then
 * hides it. Both roots are optional, so each use checks them first.
 */
#include "app/map/world_map_prefab_item.h"

COMPONENT_FIELDS(WorldMapPrefabItem, Optional(unlockFxRoot), Optional(unlockAnimRoot));

bool WorldMapPrefabItem::PlayAnimUnlock(const Action& onFinish) {
    if (!unlockFxRoot || !unlockAnimRoot) return false;
    unlockFxRoot->SetActive(true);
    unlockAnimRoot->SetActive(true);
    const std::vector<Ref<Skeleton>> views = unlockAnimRoot->GetComponentsInChildren<Skeleton>();
    if (views.empty()) return false;

    for (const Ref<Skeleton>& view : views) {
        view->animation = "balls2";
        view->loop = false;
        view->Initialize(true);
    }
    // Only the first skeleton is listened to, so `onFinish` is not called once for each of them.
    views.front()->completed.Add(this, [this, onFinish](TrackEntry&) {
        onFinish();
        HideAnim();
    });
    return true;
}

void WorldMapPrefabItem::HideAnim() {
    if (unlockFxRoot) unlockFxRoot->SetActive(false);
}

void WorldMapPrefabItem::PlayFlyAnimEditor() {
    if (!unlockAnimRoot) return;
    for (const Ref<Skeleton>& view : unlockAnimRoot->GetComponentsInChildren<Skeleton>(true)) {
        view->animation = "balls2";
        // A skeleton that already has a current track keeps it and is not started again.
        if (!view->Current()) view->Initialize();
    }
}
