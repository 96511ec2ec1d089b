# The upper room declares a lower room that none of its files includes: the check must
# refuse the stale declaration.
set(ROOMS game mainwindow)
set(ROOM_DEPS_game "")
set(ROOM_DEPS_mainwindow "game")
