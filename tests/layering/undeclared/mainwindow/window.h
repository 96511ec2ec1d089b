#pragma once
#include "game/model.h"
