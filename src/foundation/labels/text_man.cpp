/*
 * Looks up a fixed text by id and language. The static Get first makes sure the manager exists,
 * then scans the table for an entry whose id hash matches and returns its text at LangIndex. A
 * missing manager, id or translation throws instead of giving a fallback.
 */
#include "foundation/labels/text_man.h"

#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/collections.h"

namespace Vostrel {
namespace {

int HashOf(std::string_view id) {
    return static_cast<int>(std::hash<std::string_view>()(id));
}

}  // namespace

COMPONENT_FIELDS(TextMan, data);

// The hash is taken from the member id because textId has been moved from by then; id is declared
// before hash, so it is ready in time.
TextMan::Text::Text(std::string textId, std::vector<std::string> translations)
    : id(std::move(textId)), texts(std::move(translations)), hash(HashOf(id)) {
    if (id.empty() || texts.empty()) {
        throw ExceptionMan::GetException("ID / texts is null!", id, Utilities::Get(texts, 0, "null"));
    }
}

bool TextMan::Text::Equals(int otherHash) {
    // A default-built entry still has hash 0, so it is filled in at the first comparison, which is
    // why this method is not const.
    if (hash == 0) hash = HashOf(id);
    if (hash == 0) throw ExceptionMan::GetException("Hash == 0", id);
    return hash == otherHash;
}

const std::string& TextMan::Text::Get() const {
    if (IsIndexIn(texts, LangIndex)) return texts[LangIndex];
    throw ExceptionMan::GetException(Format("LangIndex is out of index: {}", LangIndex), id,
                                     Utilities::Get(texts, 0, "null"));
}

const std::string& TextMan::Data::Get(std::string_view id) {
    if (id.empty()) throw ExceptionMan::GetException("TextMan.Data.Get() param is null.");
    if (texts.empty()) throw ExceptionMan::GetException("TextMan.Data.texts is null", id);
    const int hash = HashOf(id);
    for (Text& text : texts) {
        if (text.Equals(hash)) return text.Get();
    }
    throw ExceptionMan::GetException(Format("TextMan.Data not found ID: {}", id));
}

std::string TextMan::Get(std::string_view id) {
    CheckInit();
    return Instance()->data.Get(id);
}

void Utilities::SetLocalText(Ref<Text> label, std::string_view idText) {
    label->SetText(TextMan::Get(idText));
}

}  // namespace Vostrel
