#include "runner/init.h"
