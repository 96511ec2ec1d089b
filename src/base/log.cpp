#include "base/log.h"

Q_LOGGING_CATEGORY(lcShell, "brenvoke.shell")
