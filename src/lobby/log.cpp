#include "lobby/log.h"

Q_LOGGING_CATEGORY(lcLobby, "brenvoke.lobby")
