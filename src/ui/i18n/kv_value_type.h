#pragma once

#include "engine/engine.h"

// What the text of a KeyValueObj stands for.
ENUM(KVValueType, INT, FLOAT, STRING);
