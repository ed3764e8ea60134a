/*
 * Turns lists and vectors into text and decodes colour codes, keeping the decoded colour in its
 * record.
 */
#include "foundation/values/value_records.h"

#include "foundation/utilities/console.h"
#include "foundation/utilities/formatting.h"

namespace Vostrel {

std::string StringArray::ToString() const {
    return Utilities::CreateLogContent_List(items, true);
}

Color ColorAsString::Value() const {
    // The flag is needed because a decoded colour may itself equal the default one.
    if (!isDecoded) value = Utilities::HexToColor(code);
    isDecoded = true;
    return value;
}

std::string Vector2Custom::ToString() const {
    return Format("x = {}, y = {}", Strings::ToString(x), Strings::ToString(y));
}

}  // namespace Vostrel
