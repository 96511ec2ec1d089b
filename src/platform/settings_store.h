#pragma once
// The interface lives with the settings code of the shell, which uses Qt Core only.
#include "shell/settings_store.h"
