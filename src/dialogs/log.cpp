#include "dialogs/log.h"

Q_LOGGING_CATEGORY(lcDialogs, "brenvoke.dialogs")
