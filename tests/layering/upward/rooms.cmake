# A two-room tree whose lower room reaches up: the layering check must refuse it.
set(ROOMS game mainwindow)
set(ROOM_DEPS_game "")
set(ROOM_DEPS_mainwindow "game")
