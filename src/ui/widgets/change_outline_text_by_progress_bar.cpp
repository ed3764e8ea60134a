/*
 * Replaces the base's painting but keeps its threshold logic; either label may be left unset.
 */
#include "ui/widgets/change_outline_text_by_progress_bar.h"

COMPONENT_FIELDS(ChangeOutlineTextByProgressBar, Optional(shadows), Optional(outlines));

void ChangeOutlineTextByProgressBar::Paint(Color color) {
    if (shadows) shadows->shadowColor = color;
    if (outlines) outlines->outlineColor = color;
}
