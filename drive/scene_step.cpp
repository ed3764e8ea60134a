#include "drive/player.h"
#include "drive/sample.h"
#include "drive/script.h"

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
