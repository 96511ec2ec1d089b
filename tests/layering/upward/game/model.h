#pragma once
// A deliberate upward include: the game may not know the main window.
#include "mainwindow/window.h"
