#pragma once

// What nearly every game file wants of the engine. It is precompiled.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "engine/io/bundle.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/terms.h"

using namespace engine;
