#pragma once

#include "engine/engine.h"

// The kinds of mail.
ENUM(EMAIL_TYPE, NORMAL, GIFT, IMPORTANT, FORCESET, FORCESET_NO_CONFIRM, INVITE);
