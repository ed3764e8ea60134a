/*
 * Names, for each packer component, the field that holds its records.
 */
#include "level/tutorial/tutorial_packers.h"

namespace Gameplay {

COMPONENT_FIELDS(TutorialStepPacker, levels);
COMPONENT_FIELDS(TutorialStepStandalone, step);
COMPONENT_FIELDS(TutorialBubblePacker, bubbles);

}  // namespace Gameplay
