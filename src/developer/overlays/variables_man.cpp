/*
 * Keeps named numbers that a developer can change while the program runs. A variable joins the
 * shared list through Init and takes over the value stored under its key; Show fills the canvas
 * rows from the list, and SaveFromCanvas reads them back and writes the file. The list is loaded
 * on first use, so each method that reads it calls CheckAndLoadFromFile first. EditorDataMan is a
 * separate list of keys and values with a file of its own.
 */
#include "developer/overlays/variables_man.h"

#include <filesystem>

#include "engine/io/files.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/device.h"
#include "foundation/utilities/files.h"

namespace Vostrel {

// --- ReferenceVariable ---

void ReferenceVariable::Init(const std::string& key) {
    _Key = key;
    // Must come before GetData, which may call Set on this object, and Set throws while this is
    // false.
    inited = true;
    // An object that no shared_ptr owns gives null here: it counts as inited and keeps its value,
    // but does not join the list.
    if (const std::shared_ptr<ReferenceVariable> self = weak_from_this().lock()) VariablesMan::GetData(self);
}

void ReferenceVariable::CheckInited() const {
    if (!inited) throw ExceptionMan::GetException("not inited yet, key: " + _Key);
}

int ReferenceVariable::GetInt() const {
    CheckInited();
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(_Value);
}

float ReferenceVariable::GetFloat() const {
    CheckInited();
    return _Value;
}

void ReferenceVariable::Set(float value) {
    CheckInited();
    _Value = value;
}

// --- VariablesMan ---

std::string VariablesMan::Filepath() {
    return Utilities::GetRuntimeDataFolderPath(true) + "Variables.txt";
}

std::string VariablesMan::Filepath_Resource_FullIO() {
    return Files::Join(Utilities::GetResourcesPath(false), "RuntimeData/Variables.txt");
}

void VariablesMan::Forget() {
    // The next use loads the file again. Variables that had joined live on with their owners, but
    // are not in the new list until they call Init again.
    fileVariables.reset();
}

void VariablesMan::CheckAndLoadFromFile() {
    if (fileVariables) return;
    // Set before reading, so that a missing or broken file counts as loaded and is not tried again
    // until Forget.
    fileVariables.emplace();
    std::optional<std::string> text = Files::TryRead(Filepath());
    // The built-in text serves only when the file in the runtime folder cannot be read.
    if (!text) text = Resources::LoadText(Filepath_Resource);
    if (!text) return;
    try {
        const Json entries = Json::Parse(*text);
        for (const Json& entry : entries.Items()) {
            auto variable = std::make_shared<ReferenceVariable>(FromJson<ReferenceVariable>(entry));
            if (!variable->_Key.empty()) fileVariables->push_back(std::move(variable));
        }
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // One bad entry discards the whole list, including the good entries read before it.
        fileVariables->clear();
    }
}

// Puts the variable in the list in place of another entry with its key, and returns that entry, or
// null if there was none. If the file holds 3 for the key, the variable becomes 3 and later saves
// read the variable itself. When two variables share a key, the later one takes the value and the
// place.
std::shared_ptr<ReferenceVariable> VariablesMan::GetData(const std::shared_ptr<ReferenceVariable>& variable) {
    CheckAndLoadFromFile();
    std::shared_ptr<ReferenceVariable> found;
    const auto entry = std::ranges::find_if(
        *fileVariables, [&](const auto& kept) { return kept != variable && kept->_Key == variable->GetKey(); });
    if (entry != fileVariables->end()) {
        found = *entry;
        variable->Set(found->GetFloat_Force());
        fileVariables->erase(entry);
    }
    fileVariables->push_back(variable);
    return found;
}

void VariablesMan::Show() {
    CheckAndLoadFromFile();
    if (!canvas) return;
    const Ref<Node> rows = canvas->FindDeep("variables");
    int index = 0;
    // The canvas has a fixed set of rows: spare ones are hidden, and variables beyond the last row
    // are not shown, though they are still saved.
    for (const Ref<Node>& row : rows->Children()) {
        const Ref<CanvasGroup> group = row->GetComponent<CanvasGroup>();
        const bool used = index < static_cast<int>(fileVariables->size());
        if (group) {
            // SaveFromCanvas reads this alpha to tell which rows are in use.
            group->alpha = used ? 1.f : 0.f;
            group->interactable = used;
        }
        if (used) {
            const ReferenceVariable& variable = *(*fileVariables)[index];
            row->FindDeep("Text")->GetComponent<Text>()->SetText(variable.GetKey());
            // An entry of the file that no code has taken yet is shown by its raw value.
            row->FindDeep("InputField")->GetComponent<InputField>()->SetText(Format("{}", variable.GetFloat_Force()));
        }
        ++index;
    }
    canvas->SetActive(true);
}

void VariablesMan::SaveFromCanvas() {
    CheckAndLoadFromFile();
    if (!canvas) return;
    for (const Ref<Node>& row : canvas->FindDeep("variables")->Children()) {
        const Ref<CanvasGroup> group = row->GetComponent<CanvasGroup>();
        if (group && group->alpha < 1) continue;
        const std::string key = row->FindDeep("Text")->GetComponent<Text>()->GetText();
        for (const auto& variable : *fileVariables) {
            if (variable->_Key != key) continue;
            const std::string typed = row->FindDeep("InputField")->GetComponent<InputField>()->GetText();
            // Text that is not a number leaves the old value. The field is written directly
            // because Set would throw for an entry that has not been inited.
            variable->_Value = Strings::TryParseFloat(typed).value_or(variable->_Value);
            break;
        }
    }
    // An empty list writes nothing and leaves an existing file as it is.
    if (!fileVariables->empty()) {
        Json list = Json::MakeArray();
        for (const auto& variable : *fileVariables) list.Append(ToJson(*variable));
        const std::string text = list.Write(true);
        Utilities::CheckAndCreateDirectory(Utilities::GetRuntimeDataFolderPath(false));
        Files::Write(Filepath(), text);
        Utilities::SetClipboard(text);
    }
    canvas->SetActive(false);
}

// --- EditorDataMan ---

COMPONENT_FIELDS(EditorDataMan, list);

std::string EditorDataMan::PATH() {
    return Files::Join(std::filesystem::current_path().string(), "EditorData/EditorData.txt");
}

bool EditorDataMan::Data::BoolValue() const {
    // Only a whole number other than 0 is true: "1" is, while "0" and "true" are not.
    return Strings::TryParseInt(value).value_or(0) != 0;
}

void EditorDataMan::Read() {
    if (dataFromFile) return;
    // Set before reading, so the file is tried once, and a failure leaves an empty list.
    dataFromFile.emplace();
    const std::optional<std::string> text = Files::TryRead(PATH());
    if (!text) return;
    try {
        const Json entries = Json::Parse(*text);
        for (const Json& entry : entries.Items()) dataFromFile->push_back(FromJson<Data>(entry));
    } catch (const std::exception&) {
        dataFromFile->clear();
    }
}

void EditorDataMan::Write() const {
    // Saves the component's own list, while Get answers from dataFromFile.
    if (list.empty()) return;
    Json entries = Json::MakeArray();
    for (const Data& entry : list) entries.Append(ToJson(entry));
    Utilities::CheckAndCreateDirectory(std::filesystem::path(PATH()).parent_path().string());
    Files::Write(PATH(), entries.Write(true));
    Utilities::WarningDone("Write Editor Data");
}

// The first entry with the key wins. The pointer leads into dataFromFile and is valid only while
// that list stays unchanged; null means no such key.
const EditorDataMan::Data* EditorDataMan::Get(const std::string& key) {
    Read();
    for (const Data& entry : *dataFromFile) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

bool EditorDataMan::IsTrue(const std::string& key) {
    const Data* entry = Get(key);
    return entry && entry->BoolValue();
}

}  // namespace Vostrel
