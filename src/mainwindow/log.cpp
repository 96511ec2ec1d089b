#include "mainwindow/log.h"

Q_LOGGING_CATEGORY(lcMainWindow, "brenvoke.mainwindow")
