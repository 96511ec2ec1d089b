/*
 * Defines the session's logging category for Qt's categorized logging macros.
 */
#include "session/log.h"

Q_LOGGING_CATEGORY(lcSession, "brenvoke.session")
