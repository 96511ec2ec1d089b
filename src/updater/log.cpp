#include "updater/log.h"

Q_LOGGING_CATEGORY(lcUpdater, "brenvoke.updater")
