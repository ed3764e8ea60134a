#include "tools/drive/player.h"
#include "tools/drive/sample.h"
#include "tools/drive/script.h"

namespace drive {
namespace {

// A scene by its name, such as a developer's test scene, over a boot cut short.
const Step kScene("scene", "NAME", [](const Arguments& args) {
    SkipBoot();
    Scenes::Load(args.Word(0));
    RunFrames();
});

}  // namespace
}  // namespace drive
