#include "runner/openlaterwatcher.h"
