/*
 * Defines the Qt logging category lcEngine, whose messages can be switched on or off by its
 * category name.
 */
#include "engine/log.h"

Q_LOGGING_CATEGORY(lcEngine, "brenvoke.engine")
