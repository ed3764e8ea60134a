/*
 * Two bulk editing tools for the art records that ResourceFiles components carry: one resets the
 * records under a kitchen from a number on the clipboard, the other swaps bundle names in all
 * scene roots.
 */
#include "kitchen/item/resource_files.h"

#include "foundation/utilities/console.h"
#include "platform/device.h"

COMPONENT_FIELDS(ResourceFiles, data);
COMPONENT_FIELDS(ReplaceResource, atlasNameFrom, upgradeNameFrom, atlasNameReplace, upgradeNameReplace);

void ResourceFiles::SetAllFromClipboard() {
    // -1 marks text that is not a number, so a clipboard holding -1 is refused as well.
    const int rest = Strings::TryParseInt(platform::Device::Get().Clipboard()).value_or(-1);
    if (rest == -1) {
        Log::Error("fail parse rest from clipboard");
        return;
    }
    // The kitchen is taken to be two levels above this node, so the component has to sit at that
    // depth.
    const Ref<Node> kitchen = node().Parent()->Parent();
    for (const Ref<ResourceFiles>& item : kitchen->GetComponentsInChildren<ResourceFiles>(/*includeInactive=*/true)) {
        item->data.ForceSetAltasBundle(rest, item->node());
    }
    Vostrel::Utilities::WarningDone(Strings::ToString(rest));
}

void ReplaceResource::Replace() {
    if (atlasNameFrom.empty() || upgradeNameFrom.empty() || atlasNameReplace.empty() || upgradeNameReplace.empty()) {
        Log::Error("dung de truong bi trong the ban oi");
        return;
    }
    for (const Shared<Node>& root : Scenes::Roots()) {
        for (const Ref<ResourceFiles>& item : root->GetComponentsInChildren<ResourceFiles>()) {
            ResourceFilesData& record = item->data;
            if (record.atlasName == atlasNameFrom) record.atlasName = atlasNameReplace;
            if (record.spineBundleName == atlasNameFrom) record.spineBundleName = atlasNameReplace;
            if (record.atlasName == upgradeNameFrom) record.atlasName = upgradeNameReplace;
        }
    }
    Log::Error("replace done");
}
