/*
 * Hands out a view of the generated settings text, copying nothing.
 */
#include "app/built_in_settings.h"

#include "generated/built_in_settings.h"

std::string_view BuiltInSettings() {
    return kBuiltInSettings;
}
