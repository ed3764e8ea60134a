/*
 * Opens a window template for a script, with sample content where some is registered. Sample and
 * Opener objects fill the two function-local statics, and Open then runs the template's prepare,
 * the current opener and the template's fill, in that order.
 */
#include "engine/render/canvas.h"
#include "tools/drive/player.h"
#include "tools/drive/script.h"

namespace drive {
namespace {

constexpr float kOpeningSeconds = 1;

struct SampleEntry {
    std::function<void(Node&)> fill;
    std::function<void()> prepare;
};

// Built on first use, because Sample objects in other files register during static initialisation,
// whose order between files is not fixed. CurrentOpener is a function for the same reason.
std::map<std::string, SampleEntry>& Samples() {
    static std::map<std::string, SampleEntry> samples;
    return samples;
}

Node& OpenOnOwnCanvas(const std::string& templatePath) {
    const Ref<Node> canvas = Node::Create("Opened");
    canvas->AddComponent<Canvas>()->SetSorting("UITop", 0);
    const Ref<Node> window = Templates::Instantiate(templatePath, canvas);
    window->SetActive(true);
    return *window;
}

std::function<Node&(const std::string&)>& CurrentOpener() {
    static std::function<Node&(const std::string&)> opener = OpenOnOwnCanvas;
    return opener;
}

const Step kOpen("open", "TEMPLATE", [](const Arguments& args) {
    Open(args.Word(0));
    // Gives the window time to finish opening before the script's next step.
    RunFor(kOpeningSeconds);
});

}  // namespace

Sample::Sample(std::string templatePath, std::function<void(Node&)> fill, std::function<void()> prepare) {
    // A second sample for the same path replaces the first.
    Samples()[std::move(templatePath)] = {std::move(fill), std::move(prepare)};
}

Opener::Opener(std::function<Node&(const std::string&)> open) {
    CurrentOpener() = std::move(open);
}

Node& Open(const std::string& templatePath) {
    if (!Templates::Exists(templatePath)) throw Failure(Format("there is no template {}", templatePath));
    // For a template without a sample this adds an entry with two empty functions, which the
    // checks below skip.
    const SampleEntry& sample = Samples()[templatePath];
    if (sample.prepare) sample.prepare();
    const Ref<Node> window = CurrentOpener()(templatePath);
    if (sample.fill) sample.fill(*window);
    return *window;
}

}  // namespace drive
