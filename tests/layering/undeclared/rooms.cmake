# The upper room uses a lower room it does not declare: the check must refuse it.
set(ROOMS game mainwindow)
set(ROOM_DEPS_game "")
set(ROOM_DEPS_mainwindow "")
