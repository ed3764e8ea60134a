#pragma once

// The everyday helpers. Each topic also stands alone, for a file that needs only one.
#include "foundation/utilities/animations.h"
#include "foundation/utilities/collections.h"
#include "foundation/utilities/console.h"
#include "foundation/utilities/device.h"
#include "foundation/utilities/downloads.h"
#include "foundation/utilities/files.h"
#include "foundation/utilities/formatting.h"
#include "foundation/utilities/input.h"
#include "foundation/utilities/json.h"
#include "foundation/utilities/nodes.h"
#include "foundation/utilities/parsing.h"
#include "foundation/utilities/pref_flags.h"
#include "foundation/utilities/textures.h"
#include "foundation/values/bool_extra.h"

namespace Utilities = Vostrel::Utilities;
