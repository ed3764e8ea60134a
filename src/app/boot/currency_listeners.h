#pragma once

#include "engine/engine.h"

// Adds the features' listeners to the currencies' events; they end with `owner`.
void AddCurrencyListeners(const Object* owner);
