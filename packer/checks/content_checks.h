#pragma once

#include "packer/content/content.h"

namespace packer {

/// The checks that know what a feature needs of its content. They run once everything is read, and report through
/// `problems`, usually with DataFile::source.ErrorAbout.
void CheckContent(const Content& content, Problems& problems);

/// Stages and keys agree with the level files, so that no player can be stranded.
void CheckMapTable(const Content& content, Problems& problems);

/// The special event's restaurant has the levels, sounds, coin and name that the party plays with.
void CheckSpecialEvent(const Content& content, Problems& problems);

}  // namespace packer
