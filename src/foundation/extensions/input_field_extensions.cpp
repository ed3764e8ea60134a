/*
 * Supplies the COMPONENT_FIELDS entries of both input fields, naming no fields.
 */
#include "foundation/extensions/input_field_extensions.h"

COMPONENT_FIELDS(PlainInputFieldExtension);
COMPONENT_FIELDS(RichInputFieldExtension);
