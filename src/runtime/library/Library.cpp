#include "runtime/library/Library.h"
