// A stored save as the game finds it in its data folder: the file of the preferences, then each stored value.
#include <unistd.h>

#include "engine/core/json.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/temporary_folder.h"

namespace {

struct Record {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    FIELDS(ints, texts);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    static const bool ready = (engine::Files::SetDataFolder(folder.Path()), true);
    (void)ready;
    const std::string file = engine::Files::DataPath("prefs.db");
    for (const std::string& name : engine::Files::List(folder.Path())) engine::Files::Delete(name);
    engine::Files::Write(file, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Prefs::Open();
    for (const std::string& key : engine::Prefs::Keys()) {
        // What DataUtils::TryParseStored does, without the crash report that it files.
        Record record;
        try {
            ReadField(Json::Parse(engine::Prefs::Describe(key)), record);
        } catch (const std::exception&) {
        }
    }
    engine::Prefs::Close();
    return 0;
}
