#include "shell/mainwindow/log.h"

Q_LOGGING_CATEGORY(lcMainWindow, "brenvoke.mainwindow")
