/*
 * Packs four fonts from the system's font folder, not from the source tree, each named by its file
 * name without the extension.
 */
#include "engine/io/files.h"
#include "packer/content/content.h"

namespace packer {

using namespace engine;

void AddFonts(const Workshop& shop) {
    for (const char* file : {"opentype/dosis/Dosis-ExtraBold.otf", "opentype/dosis/Dosis-Bold.otf",
                             "truetype/noto/NotoSans-Bold.ttf", "truetype/noto/NotoSansSymbols2-Regular.ttf"}) {
        const std::string path = Files::Join("/usr/share/fonts", file);
        // Thrown outside an Attempt, so the first missing font ends this step.
        if (!Files::Exists(path)) throw IoError(path + " is missing: install the packages of packages.txt");
        const std::string name = Files::FileNameWithoutExtension(path);
        shop.content.items.push_back({AssetKind::Font, name, Files::Read(path), "fonts/" + name});
    }
}

}  // namespace packer
