#include "display/log.h"

Q_LOGGING_CATEGORY(lcDisplay, "brenvoke.display")
