#include "game/log.h"

Q_LOGGING_CATEGORY(lcGame, "brenvoke.game")
