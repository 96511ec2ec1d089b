#include "shell/log.h"

Q_LOGGING_CATEGORY(lcShell, "brenvoke.shell")
