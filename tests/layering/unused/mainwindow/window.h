#pragma once
// Declares the game room but uses nothing of it.
#include "mainwindow/frame.h"
