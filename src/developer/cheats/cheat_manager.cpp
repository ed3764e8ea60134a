/*
 * Keeps a table of cheats by tag, filled from a JSON file on debug devices and changed at run time
 * by the setters. Load runs at Start and completes the table with inactive entries. Getters and
 * most setters first ask IsActive, and use the caller's own value or action when the cheat is off.
 * The activated flag is separate from the single cheats and controls the on-screen mark.
 */
#include "developer/cheats/cheat_manager.h"

#include "engine/io/files.h"
#include "foundation/utilities/device.h"

COMPONENT_FIELDS(CheatManager);

namespace {

constexpr const char* kMarkTemplate = "Overlays/DeveloperMark";

}  // namespace

void CheatManager::Awake() {
    Base::Awake();
    // On a screen 1920 wide the two points below are (1885, -70) and (1985, 30).
    const Vec2 screen = Screen::Size();
    // Near the bottom right corner, as the mark's box is measured from the top left.
    POS = {{screen.x - 35, 30 - 100}, {screen.x - 35 + 100, 30}};
}

void CheatManager::Start() {
    Base::Start();
    Load();
}

void CheatManager::Update() {
    // The mark is created once, when cheats are first activated and its template exists; after
    // that it is just shown or hidden.
    if (activated && !mark_ && Templates::Exists(kMarkTemplate)) mark_ = Templates::Instantiate(kMarkTemplate, node());
    if (mark_) mark_->SetActive(activated);
}

std::string CheatManager::GetFolderPath(bool withSeparator) {
    std::string folder = Files::DataFolder();
    if (withSeparator) folder += '/';
    return folder;
}

std::string CheatManager::Filepath() {
    return GetFolderPath(true) + CHEAT_FILE_NAME;
}

std::optional<std::string> CheatManager::ReadCheatFile() {
    if (!Vostrel::Utilities::IsDebugDevice()) return std::nullopt;
    return Files::TryRead(Filepath());
}

void CheatManager::Load() {
    if (const std::optional<std::string> text = ReadCheatFile()) {
        // A text that does not read whole gives nothing, not the part before the fault.
        std::vector<Cheat> cheats;
        try {
            const Json entries = Json::Parse(*text);
            for (const Json& entry : entries.Items()) {
                if (!entry.IsNull()) cheats.push_back(FromJson<Cheat>(entry));
            }
        } catch (const std::exception& error) {
            Log::Error(error.what());
            cheats.clear();
        }
        // When a tag appears twice in the file, the later entry wins.
        for (const Cheat& cheat : cheats) data[cheat.tag] = cheat.value;
        // Must come before the filling below, which would make the table non-empty and so activate
        // cheats every time.
        if (!data.empty()) activated = true;
    }
    for (int tag = 0; tag <= static_cast<int>(CHEAT_TAG::_COUNT); ++tag) {
        // try_emplace leaves entries that were already loaded or set untouched.
        data.try_emplace(static_cast<CHEAT_TAG>(tag), CheatValue{.active = false});
    }
}

bool CheatManager::IsActive(CHEAT_TAG tag) {
    // Outside the editor every cheat counts as off, whatever the table holds, so the getters
    // return their fallback.
    if (!kInEditor) return false;
    const auto found = data.find(tag);
    return found != data.end() && found->second.active;
}

int CheatManager::GetValue(CHEAT_TAG tag, int fallback) {
    // Numbers are kept as float and cut toward zero here: 2.9 gives 2. The lookup adds no entry,
    // as IsActive has just found the tag.
    return IsActive(tag) ? static_cast<int>(data[tag].floatValue) : fallback;
}

float CheatManager::GetValue(CHEAT_TAG tag, float fallback) {
    return IsActive(tag) ? data[tag].floatValue : fallback;
}

std::string CheatManager::GetValue(CHEAT_TAG tag, const std::string& fallback) {
    return IsActive(tag) ? data[tag].stringValue : fallback;
}

void CheatManager::SetValue(CHEAT_TAG tag, bool active) {
    data[tag].active = active;
    // Switching a cheat off does not clear this flag, so the mark stays.
    if (active) activated = true;
}

void CheatManager::ActiveAndSetValue(CHEAT_TAG tag, int value) {
    SetValue(tag, true);
    // Stored even where IsActive answers false; the getters then still give the fallback.
    data[tag].floatValue = static_cast<float>(value);
}

// Changes either the cheat's value or the caller's variable, never both.
void CheatManager::SetValue(CHEAT_TAG tag, int& fallback, int value) {
    if (IsActive(tag)) {
        data[tag].floatValue = static_cast<float>(value);
    } else {
        fallback = value;
    }
}

void CheatManager::SetValueAppend(CHEAT_TAG tag, int& fallback, int value) {
    if (IsActive(tag)) {
        // With the cheat active at 5, adding 3 makes it 8 and leaves the caller's variable as it
        // was.
        data[tag].floatValue += static_cast<float>(value);
    } else {
        fallback += value;
    }
}

void CheatManager::SetValueAppend(CHEAT_TAG tag, int value, Action onNotActive) {
    if (IsActive(tag)) {
        data[tag].floatValue += static_cast<float>(value);
    } else if (onNotActive) {
        onNotActive();
    }
}

void CheatManager::SetValue(CHEAT_TAG tag, int value, Action onNotActive) {
    if (IsActive(tag)) {
        data[tag].floatValue = static_cast<float>(value);
    } else if (onNotActive) {
        onNotActive();
    }
}
