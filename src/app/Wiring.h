#pragma once

#include "ui/Screens.h"

/// Introduces the folders' screens to each other.
Screens wireScreens();
