#include "records/log.h"

Q_LOGGING_CATEGORY(lcRecords, "brenvoke.records")
