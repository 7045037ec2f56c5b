#include "runner/programarguments.h"
